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

// True when a and b are both numbers the game reads in this format and of
// the same value, however each is spelt: "-0.5" and "-0.500000", "8" and
// "8.0", "+1" and "1.", "0256" and "256". The values are compared digit by
// digit, never through a floating-point number, so two spellings count as
// the same only when every digit of their value agrees. False for a format
// of None and for anything the game cannot read as a number.
bool SameNumber(NumberFormat format, const QString& a, const QString& b);

// True when a control of row showing a and one showing b give the game the
// same value: the same text, or for a number field the same number.
bool SameSettingText(const SettingRow& row, const QString& a, const QString& b);

// Puts the file's spelling back into each number field whose text is the
// same number as the file's, spelt otherwise ("-0.5" becomes "-0.500000"
// again), so the window shows what the file holds; a field of another value
// is left as it is. With control, only that field.
void ShowFileSpellingOfSameNumbers(SettingControls& controls, const ShownSettings& asLoaded,
                                   const char* control = nullptr);

// A message for the player about the first number field that was changed
// since the load and now holds a value the game cannot read; nothing when
// every changed field is readable. The message names the field and shows the
// value as it should be written: the player's own value with a point for a
// comma where that makes it readable, else the field's example.
std::optional<QString> UnreadableNumberField(const SettingControls& controls, const ShownSettings& asLoaded);
