// The two action links: load the game's settings, save them encoded. Both
// run through the ActionRunner, with the window's own work state.

#include "Unit1.h"

#include "ActionRunner.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "NativePath.h"
#include "SaveAction.h"

#include <QLabel>

void TForm1::Label1Click(QObject*)
{
    m_pressedLink = nullptr;
    m_actionRunner->run(*m_folderPrompt, *m_numberPrompt, *m_reporter,
                        [this](FolderPrompt& folderPrompt, NumberPrompt&, ActionReporter& reporter) {
        RunLoadAction(m_workFolder, ExchangeState, folderPrompt, reporter, *m_settingControls,
                      [this](const QString& folder) { Label1->setText(NativePath(folder)); });
    });
}

void TForm1::Label9Click(QObject*)
{
    m_pressedLink = nullptr;
    m_actionRunner->run(*m_folderPrompt, *m_numberPrompt, *m_reporter,
                        [this](FolderPrompt&, NumberPrompt& numberPrompt, ActionReporter& reporter) {
        RunSaveAction(m_workFolder, ExchangeState, numberPrompt, reporter, *m_settingControls);
    });
}
