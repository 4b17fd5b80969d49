#pragma once
// The program's own folder, where it keeps its working files and where the
// player keeps the codec tool.

#include <QString>

inline constexpr const char* kLocalIniName   = "l2.ini";
inline constexpr const char* kDecodedIniName = "dec-l2.ini";
inline constexpr const char* kEncodedIniName = "enc-dec-l2.ini";
inline constexpr const char* kCodecToolName  = "l2encdec.exe";

// The folder of the running executable (no trailing separator except for a
// root folder), or the folder given to SetProgramFolderOverride.
QString ProgramFolder();

// Tests and benchmarks point the program at a scratch folder; an empty text
// goes back to the executable's folder.
void SetProgramFolderOverride(const QString& folder);

// ProgramFolder() joined with a bare working-file name.
QString ProgramFile(const QString& bareName);
