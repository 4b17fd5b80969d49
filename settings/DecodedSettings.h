// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the settings between the decoded file and the window's controls,
// under one rule: a save changes only what the player changed.
//
// A load remembers what it put into each control (ShownSettings). A save
// writes a setting only when its control no longer shows that; every other
// setting stays in the file exactly as it was, byte for byte, and a key that
// was missing stays missing. So a flag the game reads as on but spelled
// "true", a number the window cannot check, or a missing key that shows as
// "none" all survive a save that leaves them alone.

#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QString>

#include <array>

// What one control shows: its text (an edit field or list), or whether it
// is checked (a check box).
struct ShownValue {
    QString text;
    bool checked = false;
    bool operator==(const ShownValue&) const = default;
};

// What the controls show, one value a catalogue row, in catalogue order.
using ShownSettings = std::array<ShownValue, kSettingCount>;

// What the controls show now.
ShownSettings TakeShownSettings(const SettingControls& controls);

// True when the setting's control no longer shows what it showed at asLoaded:
// a flag checked otherwise, a text that reads otherwise; a number field's
// text of the same value, spelt otherwise, is no change (SameNumber,
// NumberFields.h).
bool SettingChanged(const SettingRow& row, const SettingControls& controls, const ShownSettings& asLoaded);

// Fills every control from the decoded file and returns what they then show.
// Never fails: a missing file, section or key gives the kind's default.
ShownSettings ReadDecodedSettings(SettingControls& controls, const QString& decodedFile);
// The same from the decoded file's bytes, already read.
ShownSettings ReadDecodedSettings(SettingControls& controls, const QByteArray& decodedText);

// What a save writes for the setting as its control shows it now: a flag as
// FlagValue (SettingsCatalogue.h), a text as it stands.
QString WrittenValue(const SettingRow& row, const SettingControls& controls);

// Puts a value as a file spells it into the setting's control: a flag is on
// as IsFlagOn reads it, a text shows as it stands.
void ShowFileValue(const SettingRow& row, SettingControls& controls, const QString& value);

// Writes the settings changed since asLoaded into the decoded file, in write
// order, in one atomic replacement: a changed flag as "True" or "False", a
// changed text as it stands, a missing key added at the end of its section
// (or its section at the end of the file). Throws EIniFileException when the
// file cannot be written.
void WriteDecodedSettings(const SettingControls& controls, const QString& decodedFile, const ShownSettings& asLoaded);
// The same on a decoded file's bytes in memory: decodedText with the changed
// settings written, by the same rules.
QByteArray WriteDecodedSettings(const SettingControls& controls, const QByteArray& decodedText,
                                const ShownSettings& asLoaded);
