// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own settings file: finding it under a chosen folder and
// replacing it safely. What its encoded content looks like is EncodedFile.h.

#include <QByteArray>
#include <QString>

#include <optional>

// Where the game keeps its settings file, under the game's folder, and what
// a save calls the file's backup beside it.
inline constexpr const char* kGameSystemFolderName = "system";
inline constexpr const char* kGameIniName = "l2.ini";
inline constexpr const char* kBackupSuffix = ".bak";

// "system/l2.ini": the game's file as the player finds it in the game's folder.
QString GameIniInGameFolder();

// "l2.ini.bak": the name of the backup beside the game's file.
QString BackupFileName();

// system/l2.ini under folder, whatever the letter case of "system" and
// "l2.ini" (the exact spelling first); when folder is itself a "system"
// folder holding l2.ini, that file. Empty when there is none.
QString FindGameIniFile(const QString& folder);

struct ReplaceResult {
    bool ok = false;
    QString message;  // for the player, in Russian; empty when ok
};

// Writes newContent to a temporary file in the same folder and renames it
// over the game's file. When backup is given it first goes to "<file>.bak"
// (the game's file as it was loaded, written at the first save after a load);
// without it the backup is left as it is, so later saves of the same load
// never replace the one good copy with a file that may already be edited.
// Any failure leaves the game's file as it was. A file without write
// permission bits is left alone with a message that it is read-only.
ReplaceResult ReplaceGameIniFile(const QString& gameIniPath, const QByteArray& newContent,
                                 const std::optional<QByteArray>& backup);
