// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the player saved for each game folder, kept in the player's
// configuration beside the remembered game folder (RememberedGameFolder.h),
// never inside the game folder: after each save the window adds what that
// save wrote, and after a load it asks whether the game's file still holds
// them (settings/RememberedValues.h). exchange/ knows nothing of it.
//
// One entry a game file, keyed by its full path, so a game folder that was
// moved or renamed is simply a new one. Each entry carries a version number;
// an entry of another version, or one that is damaged, is ignored (and
// written afresh by the next save), never trusted. Beside the values, an
// entry may hold what was remembered before the last save or undo (the
// array "beforeLast"), which the next undo puts back; an entry without it
// has nothing to put back.

#include "RememberedValues.h"

#include <QString>

// The version this program writes and reads.
// Version 2: an entry may name any key of the file (the all-settings
// window's), not only the main window's sixteen.
inline constexpr int kRememberedChangesVersion = 2;

struct RememberedRead {
    RememberedValues values;
    bool ignored = false;  // an entry was there but of another version or damaged
};

// What is remembered for the game file gameIniPath; nothing when there is no
// entry or it was ignored.
RememberedRead ReadRememberedChanges(const QString& gameIniPath);

// Keeps values for gameIniPath in place of what was there; an empty list
// forgets the folder. A configuration that cannot be written is not
// reported: it costs the player only the offer after an update.
void WriteRememberedChanges(const QString& gameIniPath, const RememberedValues& values);

// After a save: keeps values (what is remembered with that save's changes)
// for gameIniPath, and what was remembered before it, for an undo.
void RememberSavedValues(const QString& gameIniPath, const RememberedValues& values);

// After an undo: what was remembered before the save or undo it took back
// is remembered again, and what it replaces is kept, so undoing the undo
// brings it back. Changes the player took back are no longer offered as
// taken by an update.
void SwapRememberedAfterUndo(const QString& gameIniPath);

// What the player reads when an entry was ignored.
QString RememberedChangesIgnoredNote();
