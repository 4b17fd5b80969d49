// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a frameless 798 x 531 form with a painted background, the
// sixteen setting controls, the two action links, the help panel and the exit
// link. Controls keep their designer names, which are also their object names.
//
// The class is spread over files with one job each:
//   Unit1.cpp        making the window, its first showing and its closing
//   Unit1Layout.cpp  the controls and their places
//   Unit1Events.cpp  routing Qt's events to the handlers below
//   Unit1Actions.cpp the two action links, run through the ActionRunner
//   Unit1Hover.cpp   the help panel
//   Unit1Drag.cpp    moving and closing the frameless window
// Everything a handler changes belongs to this window (`this`).

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class ActionRunner;
class Bevel;
class CodecProgress;
class CodecRunWatch;
class FormSettingControls;
class LabeledEdit;
class PictureBox;
class SettingControls;
class TransientNote;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Windowless controls, bottom of the stack first.
    PictureBox* Image1 = nullptr;
    QLabel* Label1 = nullptr;   // "1.Укажите папку с игрой..." (load link)
    QLabel* Label3 = nullptr;   // the work folder
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    Bevel* Bevel1 = nullptr;
    Bevel* Bevel2 = nullptr;
    QLabel* Label9 = nullptr;   // "2.Сохранить и закодировать" (save link)
    QLabel* Label8 = nullptr;   // help panel
    QLabel* Label10 = nullptr;  // "?" marks: Label10 .. Label16
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;  // "Выход"
    QLabel* Label4 = nullptr;
    QLabel* Label18 = nullptr;  // heading "Качество текстур" (disabled)
    Bevel* Bevel3 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;  // heading "Настройки окна" (disabled)
    Bevel* Bevel4 = nullptr;
    QLabel* Label22 = nullptr;  // heading "Разное" (disabled)

    // Windowed controls, in tab order.
    LabeledEdit* LabeledEdit1 = nullptr;
    LabeledEdit* LabeledEdit2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    LabeledEdit* LabeledEdit3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;

    // The note that confirms a save for a few seconds (not one of the
    // designer's controls; its object name is "SaveNote").
    TransientNote* saveNote() const { return m_saveNote; }

    // What the codec tool is doing during a long run, with its stop link
    // (not one of the designer's controls).
    CodecProgress* codecProgressLine() const { return m_codecProgressLine; }

    // What the load action keeps for the save action.
    ExchangeSession ExchangeState;

    // Drag state (Unit1Drag.cpp).
    unsigned char Dragging = 0;   // 1 while a drag is on
    int DragOriginX = 0;          // picture coordinates of the press
    int DragOriginY = 0;

    // True while a load or save runs (input blocked, busy cursor).
    bool actionRunning() const;

    // The sixteen setting controls as the settings catalogue reads and
    // writes them, bound to their widgets once when the window is made.
    SettingControls& settingControls();

    // Where the two actions keep their working files and find the codec
    // tool, shown on the window's grey line: the folder of the rule the
    // marker beside the program decides (WorkFolderRule.h) unless a test
    // gives another.
    const WorkFolder& workFolder() const { return m_workFolder; }
    void setWorkFolder(const WorkFolder& folder) { m_workFolder = folder; }

    // The prompts and the reporter the two actions use: the real dialogs
    // unless a test puts its own in place.
    void setFolderPrompt(std::unique_ptr<FolderPrompt> prompt);
    void setNumberPrompt(std::unique_ptr<NumberPrompt> prompt);
    void setActionReporter(std::unique_ptr<ActionReporter> reporter);

    // --- Handlers ---
    void FormShow();                     // Unit1.cpp
    void Label1Click(QObject* Sender);   // load (Unit1Actions.cpp)
    void Label9Click(QObject* Sender);   // save (Unit1Actions.cpp)

    // --- Help panel (Unit1Hover.cpp) ---
    void Label1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label9MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label10MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label11MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label12MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label13MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label14MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label15MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label16MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Label10MouseLeave(QObject* Sender);  // bound to the nine sources and Label17

    // --- Moving and closing (Unit1Drag.cpp) ---
    // X, Y are picture coordinates (client + 2); GlobalPos is the pointer on
    // the screen, from which the new window position is computed.
    void Image1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y, const QPoint& GlobalPos);
    void Image1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y,
                         const QPoint& GlobalPos);
    void Image1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                       int X, int Y);
    void Label17Click(QObject* Sender);  // exit

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setPanelText(const QString& text);  // changes and repaints only when different

    void buildControls();   // Unit1Layout.cpp
    void wireEvents();      // Unit1Events.cpp
    bool linkEvent(QObject* watched, QEvent* event);
    bool hoverEvent(QObject* watched, QEvent* event);
    bool pictureEvent(QEvent* event);
    // Unit1Actions.cpp: runs one of the two actions under the link that
    // started it (where the progress line shows).
    void runAction(QLabel* link, const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action);

    WorkFolder m_workFolder;
    std::unique_ptr<FolderPrompt> m_folderPrompt;
    std::unique_ptr<NumberPrompt> m_numberPrompt;
    std::unique_ptr<ActionReporter> m_reporter;
    std::unique_ptr<FormSettingControls> m_settingControls;
    std::unique_ptr<ActionRunner> m_actionRunner;
    TransientNote* m_saveNote = nullptr;
    CodecRunWatch* m_runWatch = nullptr;
    CodecProgress* m_codecProgressLine = nullptr;
    QObject* m_pressedLink = nullptr;   // link under a left press, for clicks
    bool m_shownOnce = false;
};

// The help panel's resting text (Unit1Hover.cpp).
extern const QString WelcomeText;
