// The two action links: load the game's settings, save them encoded. Both
// run through the ActionRunner, with the window's own work state. The
// folder of a successful load is kept for the folder prompt of later runs.

#include "Unit1.h"

#include "ActionRunner.h"
#include "CodecProgress.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "NativePath.h"
#include "RememberedGameFolder.h"
#include "SaveAction.h"

#include <QLabel>

void TForm1::runAction(QLabel* link,
                       const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action)
{
    if (m_actionRunner->isRunning())
        return;
    m_pressedLink = nullptr;
    m_codecProgressLine->setAnchor(link);
    ExchangeState.runWatch = m_runWatch;
    m_actionRunner->run(*m_folderPrompt, *m_numberPrompt, *m_reporter, action);
}

void TForm1::Label1Click(QObject*)
{
    runAction(Label1, [this](FolderPrompt& folderPrompt, NumberPrompt&, ActionReporter& reporter) {
        const LoadOutcome outcome =
            RunLoadAction(m_workFolder, ExchangeState, folderPrompt, reporter, *m_settingControls,
                          [this](const QString& folder) { Label1->setText(NativePath(folder)); });
        // A failed load moves only this run's next prompt (LoadAction.cpp),
        // never where later runs start.
        if (outcome == LoadOutcome::Loaded)
            RememberGameFolder(ExchangeState.lastChosenFolder);
    });
}

void TForm1::Label9Click(QObject*)
{
    runAction(Label9, [this](FolderPrompt&, NumberPrompt& numberPrompt, ActionReporter& reporter) {
        RunSaveAction(m_workFolder, ExchangeState, numberPrompt, reporter, *m_settingControls);
    });
}
