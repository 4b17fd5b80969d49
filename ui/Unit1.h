#pragma once
// The main window: a frameless 798 x 531 form with a painted background, the
// sixteen setting controls, the two action links, the help panel and the exit
// link. Controls keep their designer names, which are also their object names.
//
// Unit1.cpp builds the window, wires Qt events to the handlers below and runs
// the two actions; Unit1Hover.cpp holds the help-panel handlers; Unit1Drag.cpp
// holds moving and closing the window.

#include "ActionPrompts.h"
#include "ExchangeSession.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class Bevel;
class LabeledEdit;
class PictureBox;
class SettingControls;
class TransientNote;
class CodecProgress;
class CodecRunWatch;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Windowless controls, bottom of the stack first.
    PictureBox* Image1 = nullptr;
    QLabel* Label1 = nullptr;   // "1.Укажите папку с игрой..." (load link)
    QLabel* Label3 = nullptr;   // program folder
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
    // designer's controls).
    TransientNote* SaveNote = nullptr;

    // What the codec tool is doing during a long run, with its stop link
    // (not one of the designer's controls).
    CodecProgress* CodecProgressLine = nullptr;

    // True while a load or save runs (input blocked, busy cursor).
    bool actionRunning() const { return m_actionRunning; }

    // The sixteen setting controls, found by object name, as the settings
    // catalogue reads and writes them.
    SettingControls& settingControls() { return *m_settingControls; }

    // The prompts and the reporter the two actions use: the real dialogs
    // unless a test puts its own in place.
    void setFolderPrompt(std::unique_ptr<FolderPrompt> prompt);
    void setNumberPrompt(std::unique_ptr<NumberPrompt> prompt);
    void setActionReporter(std::unique_ptr<ActionReporter> reporter);

    // --- Handlers (Unit1.cpp) ---
    void FormShow();
    void Label1Click(QObject* Sender);   // load
    void Label9Click(QObject* Sender);   // save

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

    // Unit1.cpp
    void buildControls();
    void wireEvents();
    // Runs a load or save: input to the window blocked, busy cursor, close
    // requests held back until it ends.
    void runAction(const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action);
    bool linkEvent(QObject* watched, QEvent* event);
    bool hoverEvent(QObject* watched, QEvent* event);
    bool pictureEvent(QEvent* event);

    std::unique_ptr<FolderPrompt> m_folderPrompt;
    std::unique_ptr<NumberPrompt> m_numberPrompt;
    std::unique_ptr<ActionReporter> m_reporter;
    std::unique_ptr<SettingControls> m_settingControls;
    QObject* m_inputBlocker = nullptr;
    CodecRunWatch* m_runWatch = nullptr;
    QObject* m_pressedLink = nullptr;   // link under a left press, for clicks
    bool m_actionRunning = false;
    bool m_shownOnce = false;
    bool m_closeRequested = false;
};

// The one program-wide reference to the main window, set at start-up.
extern TForm1* Form1;

// What the load action keeps for the save action.
extern ExchangeSession ExchangeState;

// The help panel's resting text (Unit1Hover.cpp).
extern const QString WelcomeText;

// Drag state (Unit1Drag.cpp).
extern unsigned char Dragging;   // 1 while a drag is on
extern int DragOriginX;          // picture coordinates of the press
extern int DragOriginY;
