// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing the last save from the window, and the changes the player saved
// kept through a game update: the undo link under the save link, the
// restore it runs (then the restored file loaded again), the remembered
// changes written after each save and offered again after a load whose file
// no longer holds them.

#include "MainWindow.h"

#include "AllSettingsModel.h"
#include "Controls.h"
#include "FixedFolderPrompt.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "NativePath.h"
#include "RememberedChanges.h"
#include "SafetyDialogs.h"

#include <QCoreApplication>
#include <QLabel>

QStringList UndoLinkTexts()
{
    return {QCoreApplication::translate("RestoreAction", "Undo the last save"),
            QCoreApplication::translate("RestoreAction", "Put back the saved version")};
}

// The link says what a click does now: undo the last save, or, after an
// undo, put back what that save wrote.
QString MainWindow::undoLinkText() const
{
    return UndoLinkTexts().at(m_session.restoreRedoesSave ? 1 : 0);
}

// Greyed, the link's tip says why not.
void MainWindow::updateUndoLink()
{
    m_undoLink->setText(undoLinkText());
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
        FixedFolderPrompt folder(m_session.lastChosenFolder);
        loadAndShowFolder(folder, reporter);
    });
    updateUndoLink();
}

void MainWindow::rememberSavedChanges(const ShownSettings& inFileBefore)
{
    const QString gameFile = m_session.GameIniPath;
    const RememberedRead before = ReadRememberedChanges(gameFile);
    m_undoUnavailable.clear();
    RememberSavedValues(gameFile,
                        WithSavedKeys(WithSavedValues(before.values, *m_settingControls, inFileBefore),
                                      m_allSettingsModel->savedByLastSave(), m_allSettingsModel->removedByLastSave()));
}

void MainWindow::offerRememberedChanges()
{
    const QString gameFile = m_session.GameIniPath;
    const RememberedRead read = ReadRememberedChanges(gameFile);
    if (read.ignored) {
        m_reporter->showSuccess(RememberedChangesIgnoredNote());
        return;
    }
    ChangeList lost = LostChanges(read.values, *m_settingControls, m_session.decodedBase);
    lost.append(LostKeys(read.values, *m_allSettingsModel));
    if (lost.isEmpty())
        return;
    switch (AskAboutLostChanges(this, lost)) {
    case RememberedAnswer::SetAgain:
        SetAgain(lost, read.values, *m_settingControls);
        SetKeysAgain(lost, read.values, *m_allSettingsModel);
        break;
    case RememberedAnswer::Forget:
        WriteRememberedChanges(gameFile, {});
        break;
    case RememberedAnswer::NotNow:
        break;
    }
}
