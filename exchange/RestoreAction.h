// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undoing the last save: the game's file put back as it was right before
// that save. Every save keeps that file, read from the disk just before it
// is replaced, in the work folder as "before-save-l2.ini" (the restore
// copy), and the session notes which game file it belongs to. The game's
// folder gets nothing new: it holds only the game's file and its backup, as
// the game and its updaters know them, and the copy is kept even when the
// program may write nothing else there. A restore replaces the game's file
// the way a save does (one rename, the current file kept as
// "l2.ini.bak"), and the file it replaced becomes the restore copy, so a
// restore can itself be undone. The copy of a game file kept as plain text
// is plain text too, and is put back as such.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"

#include <QByteArray>
#include <QString>

inline constexpr const char* kRestoreCopyName = "before-save-l2.ini";

// The restore copy in the work folder.
QString RestoreCopyFile(const WorkFolder& work);

// Keeps before (the game file's bytes right before a save or a restore
// replaced it) as the restore copy of session.GameIniPath, and notes the
// folder to load again after a restore. When the copy cannot be written the
// session has nothing to restore, and false is returned.
bool KeepRestorePoint(const WorkFolder& work, ExchangeSession& session, const QByteArray& before);

// True when a save or a restore of this run left something to put back.
bool HasRestorePoint(const ExchangeSession& session);

// Asks the player to confirm putting back the named game file.
class RestorePrompt {
public:
    virtual ~RestorePrompt() = default;
    virtual bool confirmRestore(const QString& gameIniPath) = 0;
};

enum class RestoreOutcome { Restored, Cancelled, NothingToRestore, Failed };

// Puts the restore copy in place of the game's file it belongs to, after the
// player confirms. Every refusal and failure is shown through reporter and
// leaves the game's file byte for byte as it was. After Restored the caller
// loads session.restoreFolder again, so the window shows what the file holds.
RestoreOutcome RunRestoreAction(const WorkFolder& work, ExchangeSession& session, RestorePrompt& prompt,
                                ActionReporter& reporter);

// What the player reads when there is nothing to restore.
QString NothingToRestoreMessage();
