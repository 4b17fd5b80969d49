// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing the last save from the window, and the changes the player saved
// kept through a game update: the undo link under the save link, the
// restore it runs (then the restored file loaded again), the remembered
// changes written after each save and offered again after a load whose file
// no longer holds them.

#include "MainWindow.h"

#include "ActionRunner.h"
#include "Controls.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "NativePath.h"
#include "RememberedChanges.h"
#include "RememberedGameFolder.h"
#include "SafetyDialogs.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// Where the undo link lies: under the save link, in the same column.
constexpr QPoint kUndoLinkPlace{24, 500};
constexpr QRgb kDisabledLinkColour = 0xa0a0a0;

// Answers the load's folder prompt with the folder of the restored file.
class FolderOfRestoredFile : public FolderPrompt {
public:
    explicit FolderOfRestoredFile(QString folder)
        : m_folder(std::move(folder))
    {
    }
    std::optional<QString> askFolder(const QString&) override { return m_folder; }

private:
    QString m_folder;
};

}  // namespace

void MainWindow::addUndoLink()
{
    m_undoLink = addLink("undoLink", kUndoLinkPlace);  // its text: updateUndoLink
    QPalette palette = m_undoLink->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(kDisabledLinkColour));
    m_undoLink->setPalette(palette);
    // Among the windowless controls, below every windowed one.
    m_undoLink->stackUnder(m_cacheSizeEdit);
    // Clicked as the other links are (MainWindowEvents.cpp); a disabled
    // label takes no press. Its text follows the language in retranslate().
    m_undoLink->installEventFilter(this);
    m_restorePrompt = std::make_unique<RealRestorePrompt>(this);
    updateUndoLink();
}

QStringList UndoLinkTexts()
{
    return {QCoreApplication::translate("RestoreAction", "Undo the last save"),
            QCoreApplication::translate("RestoreAction", "Put back the saved version")};
}

// The link says what a click does now: undo the last save, or, after an
// undo, put back what that save wrote. Greyed, its tip says why not.
void MainWindow::updateUndoLink()
{
    m_undoLink->setText(UndoLinkTexts().at(m_session.restoreRedoesSave ? 1 : 0));
    AutoSize(m_undoLink);
    const bool restorable = HasRestorePoint(m_session);
    m_undoLink->setEnabled(restorable);
    const QString file = NativePath(m_session.restorableGameFile);
    if (!restorable)
        m_undoLink->setToolTip(m_undoUnavailable.isEmpty() ? NothingToRestoreMessage()
                                                           : GameFileChangedSinceMessage(m_undoUnavailable));
    else if (m_session.restoreRedoesSave)
        m_undoLink->setToolTip(
            QCoreApplication::translate("RestoreAction", "Puts back %1 as your last save wrote it.").arg(file));
    else
        m_undoLink->setToolTip(
            QCoreApplication::translate("RestoreAction", "Puts back %1 as it was before the last save.").arg(file));
}

void MainWindow::takeUpEarlierRestorePoint(const QString& rememberedGameFolder)
{
    m_undoUnavailable = TakeUpRestorePoint(m_workFolder, m_session, rememberedGameFolder).value_or(QString());
    updateUndoLink();
}

void MainWindow::setRestorePrompt(std::unique_ptr<RestorePrompt> prompt)
{
    m_restorePrompt = std::move(prompt);
}

void MainWindow::startRestore()
{
    runAction(m_undoLink, [this](FolderPrompt&, NumberPrompt&, ActionReporter& reporter) {
        if (RunRestoreAction(m_workFolder, m_session, *m_restorePrompt, reporter) != RestoreOutcome::Restored)
            return;
        // The changes the player just took back are no longer theirs to be
        // offered after an update; undoing this undo brings them back.
        m_undoUnavailable.clear();
        SwapRememberedAfterUndo(m_session.GameIniPath);
        // The window shows what the restored file holds.
        FolderOfRestoredFile folder(m_session.lastChosenFolder);
        const LoadOutcome outcome = RunLoadAction(m_workFolder, m_session, folder, reporter, *m_settingControls,
                                                  [this](const QString& loaded) {
                                                      m_loadLink->setText(NativePath(loaded));
                                                      showLoadedFileKind(m_session.plainGameFile);
                                                  });
        if (outcome == LoadOutcome::Loaded)
            RememberGameFolder(m_session.lastChosenFolder);
    });
    updateUndoLink();
}

void MainWindow::rememberSavedChanges(const ShownSettings& inFileBefore)
{
    const QString gameFile = m_session.GameIniPath;
    const RememberedRead before = ReadRememberedChanges(gameFile);
    m_undoUnavailable.clear();
    RememberSavedValues(gameFile, WithSavedValues(before.values, *m_settingControls, inFileBefore));
}

void MainWindow::offerRememberedChanges()
{
    const QString gameFile = m_session.GameIniPath;
    const RememberedRead read = ReadRememberedChanges(gameFile);
    if (read.ignored) {
        m_reporter->showSuccess(RememberedChangesIgnoredNote());
        return;
    }
    const ChangeList lost = LostChanges(read.values, *m_settingControls, m_session.decodedBase);
    if (lost.isEmpty())
        return;
    switch (AskAboutLostChanges(this, lost)) {
    case RememberedAnswer::SetAgain:
        SetAgain(lost, read.values, *m_settingControls);
        break;
    case RememberedAnswer::Forget:
        WriteRememberedChanges(gameFile, {});
        break;
    case RememberedAnswer::NotNow:
        break;
    }
}
