#pragma once
// The game's own settings file: finding it under a chosen folder, reading the
// encoding number from its header, and replacing it safely.

#include <QByteArray>
#include <QString>

#include <optional>

// system/l2.ini under folder, whatever the letter case of "system" and
// "l2.ini" (the exact spelling first); when folder is itself a "system"
// folder holding l2.ini, that file. Empty when there is none.
QString FindGameIniFile(const QString& folder);

// The three digits after UTF-16LE "Lineage2Ver" in the first 28 bytes of the
// file, or "280" when the header is not there.
QString EncodingNumberOf(const QString& gameIniPath);

// True when number is an encoding number the header can carry: three digits.
bool IsEncodingNumber(const QString& number);

// True when bytes begin with the encoded form's header: UTF-16LE
// "Lineage2Ver" followed by three digits.
bool HasEncodedHeader(const QByteArray& bytes);

// A cheap test of what the codec tool left as the decoded file: not the
// encoded form, and at least one "[Section]" line (UTF-16 with a byte-order
// mark or any 8-bit text). It cannot tell a file cut short after its first
// section from a whole one.
bool LooksLikeDecodedSettings(const QByteArray& bytes);

struct ReplaceResult {
    bool ok = false;
    QString message;   // for the player, in Russian; empty when ok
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
