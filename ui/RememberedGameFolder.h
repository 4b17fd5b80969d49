// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game folder of the last successful load, kept in the player's
// configuration so that the folder prompt of a later run starts there.
// The window reads it once as it is made and stores it after each
// successful load; exchange/ knows nothing of it.

#include <QString>

// Empty when no load has succeeded yet. It may name a folder that has gone
// since; the prompt then starts where it always did (LoadAction.cpp).
QString RememberedGameFolder();

// Kept for later runs. A configuration that cannot be written only costs
// the player the shortcut, so a failure is not reported.
void RememberGameFolder(const QString& folder);
