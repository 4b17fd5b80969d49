// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the player chose with the window's language link, kept in
// the player's settings (PlayerSettings.h) as its code ("en", "ru") so that
// later runs start in it. Without one, the system's language decides
// (ProgramEnvironment()).

#include "Language.h"

#include <optional>

// Nothing when the player never chose one, or when the file names a
// language the program does not speak.
std::optional<Language> RememberedLanguage();

// Kept for later runs. A configuration that cannot be written only costs
// the player the choice in later runs, so a failure is not reported.
void RememberLanguage(Language language);
