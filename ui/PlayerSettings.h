// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings: a small INI file in the player's configuration
// folder that keeps what the window remembers between runs (the game folder
// of the last successful load, the language the player chose).

#include <QSettings>

// ~/.config/Quellmark/Quellmark.ini on Linux, %APPDATA%\Quellmark\Quellmark.ini
// on Windows. Never the registry: the program keeps nothing of its own
// there, and the Windows program is a portable folder. Named here rather
// than taken from the application object, so that the place does not depend
// on how the program was started.
QSettings PlayerSettings();
