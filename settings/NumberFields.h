// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text settings the game reads as numbers (the catalogue rows with a
// number format): the cache size (a whole number of megabytes), the terrain
// distance and the mip bias (decimal numbers with a point). A value the
// player changed is checked before a save, so the game never gets "12a" or
// "-0,5"; a value the player left alone, "none" included, is not written at
// all (DecodedSettings.h).

#include "DecodedSettings.h"
#include "SettingsCatalogue.h"

#include <QList>
#include <QString>

#include <optional>

// The rows with a number format, in catalogue order.
const QList<const SettingRow*>& NumberFields();

// True when the game reads value (surrounding blanks aside) as a number of
// this format: digits only for a whole number; an optional sign, digits and
// at most one point for a decimal number.
bool IsReadableNumber(NumberFormat format, const QString& value);

// A message for the player about the first number field that was changed
// since the load and now holds a value the game cannot read; nothing when
// every changed field is readable. The message names the field and shows the
// value as it should be written: the player's own value with a point for a
// comma where that makes it readable, else the field's example.
std::optional<QString> UnreadableNumberField(const SettingControls& controls, const ShownSettings& asLoaded);
