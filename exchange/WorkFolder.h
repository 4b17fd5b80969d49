// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder where the program keeps its working files and the player keeps
// the codec tool: the program's own folder or the player's data folder, as
// the window decides (ui/WorkFolderRule.cpp). The window gives it to the load
// and save actions, so that nothing in exchange/ looks it up for itself and
// a test simply gives a scratch folder.

#include "GameFile.h"

#include <QString>

// The working files. The copy of the game's file keeps the game's name; the
// codec tool names its output after its input, "dec-" + the input's name for
// a decode and "enc-" + it for an encode.
inline constexpr const char* kLocalIniName = kGameIniName;  // l2.ini
inline constexpr const char* kDecodedIniName = "dec-l2.ini";
inline constexpr const char* kEncodedIniName = "enc-dec-l2.ini";
inline constexpr const char* kDecodedBackIniName = "dec-enc-dec-l2.ini";  // the save's check of its result
inline constexpr const char* kCodecToolName = "l2encdec.exe";

class WorkFolder {
public:
    // folder with '/' separators and no trailing one, except for a root
    // folder ("/", "C:/"), which keeps it.
    explicit WorkFolder(const QString& folder);

    const QString& path() const { return m_path; }

    // A bare working-file name joined to the folder with exactly one
    // separator; empty when the folder is (there is then nowhere to put a
    // working file, and a bare name would land in the current folder).
    QString file(const QString& bareName) const;

    QString localCopy() const { return file(QString::fromLatin1(kLocalIniName)); }              // l2.ini
    QString decodedFile() const { return file(QString::fromLatin1(kDecodedIniName)); }          // dec-l2.ini
    QString encodedFile() const { return file(QString::fromLatin1(kEncodedIniName)); }          // enc-dec-l2.ini
    QString decodedBackFile() const { return file(QString::fromLatin1(kDecodedBackIniName)); }  // dec-enc-dec-l2.ini
    QString codecTool() const { return file(QString::fromLatin1(kCodecToolName)); }             // l2encdec.exe

private:
    QString m_path;
};
