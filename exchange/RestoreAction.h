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
//
// Beside the copy, "before-save-l2.json" notes which game file it belongs
// to, the folder loaded for it, whether it undoes a save or an undo, and the
// SHA-256 of what that save or undo left in the game's file: a later run
// offers the copy for the remembered game folder only while the game's file
// is still exactly that, and no restore puts a file back over one the game
// or an updater wrote since.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr const char* kRestoreCopyName = "before-save-l2.ini";
inline constexpr const char* kRestoreNoteName = "before-save-l2.json";

// The restore copy in the work folder, and the note beside it.
QString RestoreCopyFile(const WorkFolder& work);
QString RestoreNoteFile(const WorkFolder& work);

// What the restore copy takes back: a save, or an undo (then the copy is
// the file that save wrote).
enum class RestoreUndoes { Save, Restore };

// Keeps before (the game file's bytes right before a save or a restore
// replaced it) as the restore copy of session.GameIniPath, with its note
// (after: what the game's file holds now; undoes: what put it there), and
// notes the folder to load again after a restore. When the copy or the note
// cannot be written the session has nothing to restore, and false is
// returned.
bool KeepRestorePoint(const WorkFolder& work, ExchangeSession& session, const QByteArray& before,
                      const QByteArray& after, RestoreUndoes undoes);

// True when a save or a restore left something to put back.
bool HasRestorePoint(const ExchangeSession& session);

// At the start of a run: takes up the restore copy an earlier run left, when
// its note names the game file of gameFolder (the remembered game folder)
// and that file is still exactly what the save or undo left. Returns that
// game file when there is such a copy but the file has changed since (the
// player reads GameFileChangedSinceMessage), or nothing.
std::optional<QString> TakeUpRestorePoint(const WorkFolder& work, ExchangeSession& session, const QString& gameFolder);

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

// What the player reads when the game's file changed since the save or undo
// the restore copy would take back.
QString GameFileChangedSinceMessage(const QString& gameIniPath);
