#pragma once
// The game's own settings file: finding it under a chosen folder, reading the
// encoding number from its header, and replacing it safely.

#include <QByteArray>
#include <QString>

// system/l2.ini under folder, whatever the letter case of "system" and
// "l2.ini" (the exact spelling first); when folder is itself a "system"
// folder holding l2.ini, that file. Empty when there is none.
QString FindGameIniFile(const QString& folder);

// The three digits after UTF-16LE "Lineage2Ver" in the first 28 bytes of the
// file, or "280" when the header is not there.
QString EncodingNumberOf(const QString& gameIniPath);

struct ReplaceResult {
    bool ok = false;
    QString message;   // for the player, in Russian; empty when ok
};

// Copies the current file to "<file>.bak", writes newContent to a temporary
// file in the same folder and renames it over the game's file. Any failure
// leaves the game's file as it was. A file without write permission bits is
// left alone with a message that it is read-only.
ReplaceResult ReplaceGameIniFile(const QString& gameIniPath, const QByteArray& newContent);
