// SPDX-License-Identifier: GPL-3.0-or-later
// A save that found the game's file written by another program since the
// load (an updater, the game itself) writes nothing: the player chooses to
// load the file again with their changes set on it again, the way changes
// are set again after an update, or to leave everything as it is. Either
// way the other program's change stays.

#include "MainWindow.h"

#include "AllSettingsModel.h"
#include "FixedFolderPrompt.h"
#include "FormSettingControls.h"
#include "LoadAction.h"
#include "RememberedValues.h"
#include "SafetyDialogs.h"
#include "SaveAction.h"

namespace {

// The same edit: the same setting (or section and key) given the same value.
bool SameEdit(const SettingChange& one, const SettingChange& other)
{
    if (one.row || other.row)
        return one.row == other.row && one.after == other.after;
    return one.section.compare(other.section, Qt::CaseInsensitive) == 0
           && one.key.compare(other.key, Qt::CaseInsensitive) == 0 && one.after == other.after;
}

// The edits of before that now does not hold.
ChangeList EditsMissing(const ChangeList& before, const ChangeList& now)
{
    ChangeList missing;
    for (const SettingChange& change : before) {
        if (std::none_of(now.begin(), now.end(), [&](const SettingChange& kept) { return SameEdit(change, kept); }))
            missing.append(change);
    }
    return missing;
}

}  // namespace

void MainWindow::loadAgainKeepingChanges()
{
    const ChangeList yours = ChangesToSave(m_session, *m_settingControls);
    if (!AskLoadAgainAfterChangeElsewhere(this, m_session.GameIniPath, yours))
        return;
    // The player's edits, as a save would remember them.
    const RememberedValues edits = WithSavedKeys(WithSavedValues({}, *m_settingControls, ShownInGameFile(m_session)),
                                                 m_allSettingsModel->unsavedKeys(), {});
    const QString gameFile = m_session.GameIniPath;
    bool loaded = false;
    runAction(m_loadLink, [this, &loaded](FolderPrompt&, NumberPrompt&, ActionReporter& reporter) {
        FixedFolderPrompt sameFolder(m_shownGameFolder);
        loaded = loadAndShowFolder(sameFolder, reporter) == LoadOutcome::Loaded;
    });
    if (!loaded)
        return;
    ChangeList setAgain = LostChanges(edits, *m_settingControls, m_session.decodedBase);
    setAgain.append(LostKeys(edits, *m_allSettingsModel));
    SetAgain(setAgain, edits, *m_settingControls);
    SetKeysAgain(setAgain, edits, *m_allSettingsModel);
    m_reporter->showHint(LoadedAgainNote(gameFile, EditsMissing(yours, ChangesToSave(m_session, *m_settingControls))));
}
