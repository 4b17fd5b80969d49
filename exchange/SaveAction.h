// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save action: ask for the format number, write the sixteen values
// into the loaded file, have the codec encode it (the player's tool or the
// own codec, CodecChoice.h), and put the result in place of the game's
// settings file without ever losing that file. A game file loaded as plain
// text (ExchangeSession::plainGameFile) is saved as plain text: the player
// confirms the list of changes instead of a number, and no codec runs.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"

class SettingControls;

// Unchanged: no setting differs from what the load showed; the player is
// told so and nothing is asked or written.
// ChangedElsewhere: another program (an updater, the game itself) wrote the
// game's file since this load read it or its last save wrote it; nothing is
// written, nothing is reported, and the caller asks the player what to do
// (GameFileChangedElsewhere).
enum class SaveOutcome { Saved, Cancelled, Refused, Failed, Stopped, Unchanged, ChangedElsewhere };

// work is where the working files and the player's codec tool, if any, are.
// Every failure is shown through reporter and ends in SaveOutcome::Failed, a
// decoded file that cannot be written too: no EIniFileException leaves the
// save, and the player reads the INI file's own words, "Unable to write to
// <path>.". The number prompt shows the list of changes (ChangeList.h); a
// successful save keeps the game's file as it was before it as the restore
// copy (RestoreAction.h).
SaveOutcome RunSaveAction(const WorkFolder& work, ExchangeSession& session, NumberPrompt& prompt,
                          ActionReporter& reporter, const SettingControls& controls);

// What the game's file holds now, as the change list compares with it: the
// controls as this load's last save left them and the decoded file it wrote,
// or, before any save of this load, as the load left them.
const ShownSettings& ShownInGameFile(const ExchangeSession& session);
const QByteArray& DecodedInGameFile(const ExchangeSession& session);

// True when the game's file holds other bytes than this load read or its
// last save wrote: saving over it would take back what another program
// wrote. A file that cannot be read at all is not judged here; the save
// reports what stops it.
bool GameFileChangedElsewhere(const ExchangeSession& session);

// What a save would write now: the main window's settings the player
// changed and the all-settings window's edits, in the change list's order.
ChangeList ChangesToSave(const ExchangeSession& session, const SettingControls& controls);
