// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its working files and where the player puts the
// codec tool: decided in WorkFolderRule.cpp and nowhere else.

#include "WorkFolder.h"

#include <QString>

enum class WorkFolderRule {
    // The program's own folder (ProgramFolder()): a portable copy, which
    // carries the marker file beside its program (the Windows zip, the build
    // folders, `cmake --install` of a portable copy).
    BesideProgram,
    // The player's data folder (QStandardPaths::AppLocalDataLocation:
    // ~/.local/share/Quellmark on Linux, %LOCALAPPDATA%\Quellmark on
    // Windows): an installed program, which has no marker (the Debian
    // package, the Windows installer), and must never write beside itself.
    PlayerDataFolder,
};

// The name of the marker file that makes a copy portable.
inline constexpr char kPortableMarkerName[] = "quellmark-portable.txt";

// The rule of a program whose folder is programFolder: BesideProgram when a
// file named kPortableMarkerName lies there (whatever it holds, even when it
// cannot be read), PlayerDataFolder otherwise (also when a folder has that
// name: a folder is not the marker).
WorkFolderRule WorkFolderRuleOf(const QString& programFolder);

// The rule of the running program, decided at run time by the marker beside
// it (WorkFolderRuleOf(ProgramFolder())): one program file serves the
// portable copy and the installed one.
WorkFolderRule RunTimeWorkFolderRule();

// The work folder under rule. The player's data folder is made, with its
// parents, when it is missing, so that the player can put the codec tool
// there before the first load; one that cannot be made is returned all the
// same, and the first load then says that it cannot write there.
WorkFolder WorkFolderFor(WorkFolderRule rule);
