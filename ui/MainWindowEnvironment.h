// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window takes from the world it runs in. main() gathers it
// for the running program (ProgramEnvironment()); a test passes its own.

#include "Language.h"
#include "WorkFolder.h"

#include <QString>

#include <optional>

struct MainWindowEnvironment {
    // Where the two actions keep their working files and find the codec
    // tool, shown on the window's grey line.
    WorkFolder workFolder;
    // Where the first folder prompt starts: the game folder of the last
    // successful load of an earlier run; empty when there was none.
    QString rememberedGameFolder;
    // The language the window applies to the application as it is made;
    // none keeps the one the application speaks already.
    std::optional<Language> language;
};

// The running program's environment: the work folder of the rule the marker
// beside the program decides as it starts (WorkFolderRule.h), the game
// folder remembered in the player's configuration (RememberedGameFolder.h)
// and the language the player chose there (RememberedLanguage.h), else the
// system's.
MainWindowEnvironment ProgramEnvironment();
