// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a player saved, kept so that a later load can tell when the
// game's file no longer holds them (an updater put the server's file back).
// Each is named by the game's section and key and holds the value as the
// save wrote it ("True"/"False" for a flag). Where they are kept is the
// window's business (ui/RememberedChanges.cpp); this is what they mean.

#include "ChangeList.h"
#include "DecodedSettings.h"
#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

class AllSettingsModel;

struct RememberedValue {
    QString section;
    QString key;
    QString value;
    bool operator==(const RememberedValue&) const = default;
};

using RememberedValues = QList<RememberedValue>;

// The catalogue row of a remembered value; nullptr when no setting has that
// section and key, or a flag's value is not "True" or "False" (then the
// entry was not written by this program).
const SettingRow* RowOfRemembered(const RememberedValue& remembered);

// Whether an entry can have been written by this program: a setting of the
// main window (RowOfRemembered), or any other key of the file with a value
// of one line.
bool IsRememberable(const RememberedValue& remembered);

// remembered with the settings a save just changed put over it: every
// setting whose control shows something else than inFileBefore (what the
// game's file held before that save), with the value the save wrote; a
// setting put back as the file had it at the load is remembered so too.
// Others stay as they were remembered.
RememberedValues WithSavedValues(RememberedValues remembered, const SettingControls& controls,
                                 const ShownSettings& inFileBefore);

// The remembered values the controls (just filled by a load) do not show,
// each with the value the loaded file holds and the remembered one, in
// read order. decodedFile is the loaded decoded file.
ChangeList LostChanges(const RememberedValues& remembered, const SettingControls& controls,
                       const QByteArray& decodedFile);

// Puts the remembered values of these changes into the controls; a save then
// writes them as any change of the player's.
void SetAgain(const ChangeList& lost, const RememberedValues& remembered, SettingControls& controls);

// The same for the keys of the all-settings window: remembered with saved
// (AllSettingsModel::savedByLastSave()) put over it, and the keys the save
// took out of the file (AllSettingsModel::removedByLastSave()) forgotten, so
// no later load offers back a value the player removed.
RememberedValues WithSavedKeys(RememberedValues remembered, const RememberedValues& saved,
                               const RememberedValues& removed);

// The remembered values of keys other than the main window's that the model
// (just loaded) does not show, each with the value the loaded file holds
// and the remembered one, listed as "Section / Key". A key the loaded file
// no longer has is offered to be added again (its value in the file named
// missing); one it now writes as a list is left out.
ChangeList LostKeys(const RememberedValues& remembered, const AllSettingsModel& model);

// Puts the remembered values of these changes into the model, adding the
// keys the file lacks (AllSettingsModel::addKey); a save then writes them as
// any other edit.
void SetKeysAgain(const ChangeList& lost, const RememberedValues& remembered, AllSettingsModel& model);
