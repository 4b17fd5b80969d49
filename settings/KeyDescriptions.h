// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line descriptions of the keys of the game's file a player is likely
// to meet, in the player's language: the table is in KeyDescriptions.cpp.

#include <QString>

// The description of the key in that section (letter case aside), else
// nothing.
QString KeyDescription(const QString& section, const QString& key);
