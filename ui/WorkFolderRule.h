#pragma once
// Where the program keeps its working files and where the player puts the
// codec tool: decided in WorkFolderRule.cpp and nowhere else.

#include "WorkFolder.h"

enum class WorkFolderRule {
    // The program's own folder (ProgramFolder()): the Windows zip and
    // tools/run.sh, where the program sits in a folder of its own.
    BesideProgram,
    // The player's data folder (QStandardPaths::AppLocalDataLocation,
    // ~/.local/share/Quellmark on Linux): the Debian package, whose program
    // lies in /usr/bin, where it must never write.
    PlayerDataFolder,
};

// The rule this program was built with (the CMake option QUELLMARK_PORTABLE).
WorkFolderRule BuiltWorkFolderRule();

// The work folder under rule. The player's data folder is made, with its
// parents, when it is missing, so that the player can put the codec tool
// there before the first load; one that cannot be made is returned all the
// same, and the first load then says that it cannot write there.
WorkFolder WorkFolderFor(WorkFolderRule rule);
