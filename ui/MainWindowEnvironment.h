// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window takes from the world it runs in. main() gathers it
// for the running program (ProgramEnvironment()); a test passes its own.

#include "WorkFolder.h"

#include <QString>

struct MainWindowEnvironment {
    // Where the two actions keep their working files and find the codec
    // tool, shown on the window's grey line.
    WorkFolder workFolder;
    // Where the first folder prompt starts: the game folder of the last
    // successful load of an earlier run; empty when there was none.
    QString rememberedGameFolder;
};

// The running program's environment: the work folder of the rule the marker
// beside the program decides as it starts (WorkFolderRule.h) and the game
// folder remembered in the player's configuration (RememberedGameFolder.h).
MainWindowEnvironment ProgramEnvironment();
