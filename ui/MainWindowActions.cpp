// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save links: load the game's settings, save them encoded. Both
// run through the ActionRunner, with the window's own work state. The
// folder of a successful load is kept for the folder prompt of later runs.

#include "MainWindow.h"

#include "ActionRunner.h"
#include "AllSettingsModel.h"
#include "CodecProgress.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "NumberFields.h"
#include "RememberedGameFolder.h"
#include "SaveAction.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::runAction(QLabel* link,
                           const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action)
{
    if (m_actionRunner->isRunning())
        return;
    m_pressedLink = nullptr;
    m_codecProgress->setAnchor(link);
    m_session.runWatch = m_runWatch;
    m_actionRunner->run(*m_folderPrompt, *m_numberPrompt, *m_reporter, action);
}

LoadOutcome MainWindow::loadAndShowFolder(FolderPrompt& folderPrompt, ActionReporter& reporter)
{
    const LoadOutcome outcome = RunLoadAction(m_workFolder, m_session, folderPrompt, reporter, *m_settingControls,
                                              [this](const QString& folder) {
                                                  m_shownGameFolder = folder;
                                                  retranslateLinks();
                                                  showLoadedFileKind(m_session.plainGameFile);
                                              });
    // A failed load moves only this run's next prompt (LoadAction.cpp),
    // never where later runs start.
    if (outcome == LoadOutcome::Loaded)
        RememberGameFolder(m_session.lastChosenFolder);
    // The all-settings window lists what is loaded now (a failed load leaves nothing).
    if (outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Failed)
        m_allSettingsModel->load(m_session.decodedBase);
    return outcome;
}

void MainWindow::startLoad()
{
    // Another folder's values would replace changes not saved yet.
    if (actionRunning() || !mayDropUnsavedChanges(UnsavedMoment::LoadingAnother))
        return;
    bool loaded = false;
    runAction(m_loadLink, [this, &loaded](FolderPrompt& folderPrompt, NumberPrompt&, ActionReporter& reporter) {
        loaded = loadAndShowFolder(folderPrompt, reporter) == LoadOutcome::Loaded;
    });
    // Once the load is over: the window takes input again for the question.
    if (loaded)
        offerRememberedChanges();
}

// A number field the player leaves holding the file's value spelt otherwise
// ("-0.5" for "-0.500000") shows the file's spelling again: that value is no
// change (SettingChanged), and the window shows what the file holds.
void MainWindow::wireNumberFields()
{
    for (const SettingRow* field : NumberFields()) {
        auto* edit = findChild<QLineEdit*>(QLatin1String(field->control), Qt::FindDirectChildrenOnly);
        connect(edit, &QLineEdit::editingFinished, this, [this, field] {
            ShowFileSpellingOfSameNumbers(*m_settingControls, ShownInGameFile(m_session), field->control);
        });
    }
}

bool MainWindow::startSave()
{
    SaveOutcome outcome = SaveOutcome::Cancelled;
    runAction(m_saveLink, [this, &outcome](FolderPrompt&, NumberPrompt& numberPrompt, ActionReporter& reporter) {
        // Every field, also the one that still has the focus.
        ShowFileSpellingOfSameNumbers(*m_settingControls, ShownInGameFile(m_session));
        const ShownSettings inFileBefore = ShownInGameFile(m_session);
        outcome = RunSaveAction(m_workFolder, m_session, numberPrompt, reporter, *m_settingControls);
        if (outcome == SaveOutcome::Saved)
            rememberSavedChanges(inFileBefore);
    });
    // Once the save is over: the window takes input again for the question.
    if (outcome == SaveOutcome::ChangedElsewhere)
        loadAgainKeepingChanges();
    updateUndoLink();
    return outcome == SaveOutcome::Saved;
}
