// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a frameless 798 x 531 window with a painted background,
// the sixteen setting controls, the load and save links, the work folder
// line under the load link, the undo link under the save link, the
// all-settings link, the help panel, the exit link and the language link
// beside it. Every control has an object name that says what it is
// ("loadLink", "cacheSizeEdit", "vsyncHelpMark"); a member that keeps a
// control is named the same with the m_ prefix. Tests find the controls by
// those names.
//
// The class is spread over files with one job each:
//   MainWindow.cpp         making the window, its first showing and its closing
//   MainWindowLayout.cpp   the controls, their places and their texts
//   MainWindowLinks.cpp    the links: one row each (place, text, help, action)
//   MainWindowEvents.cpp   routing Qt's events to the handlers below
//   MainWindowActions.cpp  the load and save links, run through the ActionRunner
//   MainWindowHelp.cpp     the help panel
//   MainWindowDrag.cpp     moving and closing the frameless window
//   MainWindowLanguage.cpp the language link: its menu, switching and remembering
//   MainWindowSafety.cpp   the undo link and the changes remembered through updates
//   MainWindowPlainFile.cpp the note that the loaded game file is plain text
//   MainWindowWorkFolder.cpp the work folder line: its tip, a click opens the folder
//   MainWindowLeaving.cpp  unsaved changes asked about before leaving or loading
//   MainWindowChangedElsewhere.cpp a save that found the game's file changed
//                          by another program: loading it again with the changes
//   MainWindowAllSettings.cpp the all-settings link: its window and the model
//                          both windows edit
// Everything a handler changes belongs to this window (`this`).

#include "ActionPrompts.h"
#include "DecodedSettings.h"
#include "ExchangeSession.h"
#include "LoadAction.h"
#include "MainWindowEnvironment.h"
#include "RestoreAction.h"
#include "WorkFolder.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QUrl;
class AllSettingsModel;
class AllSettingsWindow;
class BoundSettings;
class QStyle;
class ActionRunner;
class CodecProgress;
class CodecRunWatch;
class FormSettingControls;
class LabeledEdit;
class PictureBox;
class SettingControls;
class TransientNote;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowEnvironment& environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    // True while a load or save runs (input blocked, busy cursor).
    bool actionRunning() const;

    // The sixteen setting controls as the settings catalogue reads and
    // writes them, bound to their widgets once when the window is made.
    SettingControls& settingControls();

    // Where the two actions keep their working files and find the codec
    // tool, shown on the window's grey line.
    const WorkFolder& workFolder() const { return m_workFolder; }

    // The prompts and the reporter the two actions use: the real dialogs
    // unless a test puts its own in place.
    void setFolderPrompt(std::unique_ptr<FolderPrompt> prompt);
    void setNumberPrompt(std::unique_ptr<NumberPrompt> prompt);
    void setActionReporter(std::unique_ptr<ActionReporter> reporter);

    // The two actions as their links start them (MainWindowActions.cpp).
    void startLoad();
    // True when the save wrote the game's file.
    bool startSave();

    // True when the controls show something a save would write: the same
    // changes the save lists (MainWindowLeaving.cpp).
    bool hasUnsavedChanges() const;

    // Undoing the last save, as the undo link starts it; it asks the real
    // box's question (MainWindowSafety.cpp).
    void startRestore();

    // True while a press on the background picture drags the window, and
    // the picture point that press was at (MainWindowDrag.cpp).
    bool isDragging() const { return m_dragging; }
    QPoint dragOrigin() const { return m_dragOrigin; }

    // What a click on the work folder line opens the folder with: the
    // system's file manager (QDesktopServices) unless a test puts its own in
    // place; false when the folder could not be opened
    // (MainWindowWorkFolder.cpp).
    using FolderOpener = std::function<bool(const QUrl&)>;
    static FolderOpener systemFolderOpener();
    void setFolderOpener(FolderOpener opener);

    // Opens the language menu below the language link, as a click on the
    // link does (MainWindowLanguage.cpp): the menu "languageMenu" offers
    // every language, one action "language_<code>" each, the current one
    // checked; a choice speaks it at once and remembers it for later runs.
    void switchLanguage();

    // The all-settings window, as its link opens it, and the one model of
    // the loaded file it shows (MainWindowAllSettings.cpp).
    void openAllSettings();
    AllSettingsModel& allSettingsModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFirstTime();  // MainWindow.cpp

    // --- Controls and their places (MainWindowLayout.cpp) ---
    void buildControls();
    void addWindowlessControls();
    QLabel* addLabel(const char* name, QPoint place, const QString& text, const QFont& font);
    QLabel* addMark(const char* name, QPoint place);
    QLabel* addHeading(const char* name, QPoint place);
    void addRule(const char* name, const QRect& place);
    void fixHelpPanelSize(QSize size);
    // The language link's text, and its width where the text needs more
    // (MainWindowLanguage.cpp).
    void showLanguageLinkText();
    // Sets every text of the window in the application's language: links,
    // headings, captions, tips and the help panel's current text.
    void retranslate();
    void addWindowedControls();
    QWidget* addEdit(const char* name, QPoint place);
    QWidget* addDetailList(const char* name, QPoint place);
    QWidget* addCheckBox(const char* name, QPoint place, int width, QStyle* style);
    void finishWindowedControls(const QList<QWidget*>& tabOrder, QStyle* style);
    void addSaveNote();

    // --- The links (MainWindowLinks.cpp) ---
    enum class LinkLook {
        Link,        // a link's colour and font
        FolderLine,  // the grey line of a path
    };
    struct WindowLink {
        const char* name;
        QPoint place;
        const char* drawnAbove;  // the windowless control right below it; nullptr: above them all
        QSize fixedSize;         // empty: the link follows its text
        Qt::Alignment alignment;
        QString (*text)(const MainWindow&);  // in the player's language
        QString (*help)();                   // what the help panel shows over it; nullptr: none
        QLabel* MainWindow::*member;         // where the window keeps it; nullptr: found by name
        void (*action)(MainWindow&);         // what a click does
        LinkLook look = LinkLook::Link;
        QString (*tip)() = nullptr;  // the tooltip; nullptr: none
    };
    static const std::vector<WindowLink>& windowLinks();
    static std::vector<WindowLink> loadAndSaveLinks();
    static std::vector<WindowLink> topLinks();
    static std::vector<WindowLink> undoAndAllSettingsLinks();
    void addLinks();
    void stackLinks(QWidget* firstWindowed);
    void retranslateLinks();
    QString linkHelp(const QObject* link) const;  // empty: the link has none
    void linkClicked(const QObject* link);

    // --- Event routing (MainWindowEvents.cpp) ---
    void wireEvents();
    bool linkEvent(QObject* watched, QEvent* event);
    bool hoverEvent(QObject* watched, QEvent* event);
    bool pictureEvent(QEvent* event);

    // --- The help panel (MainWindowHelp.cpp) ---
    void wireHelpSources();
    void showHelpFor(const QObject* source);
    void showRestingText();
    void setPanelText(const QString& text);  // changes and repaints only when different

    // --- The actions (MainWindowActions.cpp): runs one of them under the
    // link that started it (where the progress line shows). ---
    void runAction(QLabel* link, const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action);
    void wireNumberFields();  // a number of the file's value shows as the file spells it
    // Loads the folder prompt's answer and shows it: the values in the
    // controls, the folder on the load link (kept through a language
    // switch), remembered for later runs. Every load goes through here.
    LoadOutcome loadAndShowFolder(FolderPrompt& folderPrompt, ActionReporter& reporter);

    // --- Undo and the remembered changes (MainWindowSafety.cpp) ---
    void updateUndoLink();         // enabled only when there is something to restore
    QString undoLinkText() const;  // which of UndoLinkTexts a click does now
    // At the start: the undo an earlier run left for the remembered folder.
    void takeUpEarlierRestorePoint(const QString& rememberedGameFolder);
    void rememberSavedChanges(const ShownSettings& inFileBefore);
    void offerRememberedChanges();

    // --- A save that found the game's file changed by another program
    // (MainWindowChangedElsewhere.cpp) ---
    void loadAgainKeepingChanges();

    // --- The all-settings window (MainWindowAllSettings.cpp) ---
    void makeAllSettingsModel();

    // --- The plain-text note (MainWindowPlainFile.cpp) ---
    void addPlainFileNote();
    void showLoadedFileKind(bool plain);  // with the folder the load link shows
    void updatePlainFileNote();           // its text in the current language; shown for a plain file only
    // --- The work folder line (MainWindowWorkFolder.cpp) ---
    static QString WorkFolderTip();
    void openWorkFolder();
    // --- Unsaved changes when leaving or loading (MainWindowLeaving.cpp) ---
    enum class UnsavedMoment { Leaving, LoadingAnother };
    // Asks about unsaved changes, if there are any: true to go on (saved, or
    // dropped by the player's choice), false to stay.
    bool mayDropUnsavedChanges(UnsavedMoment moment);
    void wireSessionEnd();

    // --- Moving and closing (MainWindowDrag.cpp) ---
    void startDrag(Qt::MouseButton button, QPoint picturePoint);
    void dragTo(QPoint pointerOnScreen);
    void endDrag();
    void exitProgram();

    // The controls the window's own code uses; the others are found by name.
    PictureBox* m_backgroundPicture = nullptr;
    QLabel* m_loadLink = nullptr;
    QLabel* m_workFolderLine = nullptr;
    QLabel* m_saveLink = nullptr;
    QLabel* m_helpPanel = nullptr;
    QLabel* m_exitLink = nullptr;
    QLabel* m_languageLink = nullptr;
    LabeledEdit* m_cacheSizeEdit = nullptr;
    QLabel* m_undoLink = nullptr;
    QLabel* m_plainFileNote = nullptr;         // shown while the values of a plain-text game file are on screen
    TransientNote* m_saveNote = nullptr;       // confirms a save for a few seconds
    CodecProgress* m_codecProgress = nullptr;  // what the codec tool is doing, with its stop link

    // The links, each with its row of the link table.
    QHash<const QObject*, const WindowLink*> m_links;
    // The help marks, each with its row of the help table (MainWindowHelp.cpp).
    QHash<const QObject*, qsizetype> m_helpSources;
    // The help source under the pointer, whose help the panel shows; null
    // while the panel shows its resting text.
    const QObject* m_hoveredHelpSource = nullptr;
    // The game folder the load link shows instead of its caption once a load
    // has chosen one; empty before.
    QString m_shownGameFolder;
    // True when the file whose values are on screen is plain text, not encoded.
    bool m_shownFilePlain = false;

    WorkFolder m_workFolder;
    ExchangeSession m_session;  // what the load keeps for the save
    std::unique_ptr<FolderPrompt> m_folderPrompt;
    std::unique_ptr<NumberPrompt> m_numberPrompt;
    std::unique_ptr<ActionReporter> m_reporter;
    std::unique_ptr<RestorePrompt> m_restorePrompt;
    FolderOpener m_folderOpener = systemFolderOpener();
    std::unique_ptr<FormSettingControls> m_settingControls;
    std::unique_ptr<ActionRunner> m_actionRunner;
    std::unique_ptr<AllSettingsModel> m_allSettingsModel;
    std::unique_ptr<BoundSettings> m_boundSettings;
    QPointer<AllSettingsWindow> m_allSettingsWindow;
    CodecRunWatch* m_runWatch = nullptr;
    QObject* m_pressedLink = nullptr;  // link under a left press, for clicks
    bool m_dragging = false;
    QPoint m_dragOrigin;  // picture coordinates of the press
    bool m_shownOnce = false;
    // The game file an earlier run's undo copy belongs to, when the undo
    // link is greyed because that file has changed since; empty otherwise.
    QString m_undoUnavailable;
    // While the question about unsaved changes is open.
    bool m_askingAboutUnsaved = false;
    // What the controls showed when the player chose to leave without
    // saving as the session ended: the close that follows asks no more.
    std::optional<ShownSettings> m_leaveAllowedFor;
};

// The language link's text: the window's language, named in itself, and a
// sign that a menu opens (MainWindowLanguage.cpp).
QString LanguageLinkText();

// The undo link's texts: undo the last save, put back the saved version
// (MainWindowSafety.cpp).
QStringList UndoLinkTexts();

// The help panel's resting text in the player's language (MainWindowHelp.cpp).
QString WelcomeText();
