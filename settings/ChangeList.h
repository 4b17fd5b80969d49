// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a save is about to change, as the player reads it before confirming:
// each setting whose control shows something else than the load put there
// (the same rule that decides what a save writes, SettingChanged), with the
// value the file holds and the value the save will write.

#include "DecodedSettings.h"
#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct SettingChange {
    const SettingRow* row = nullptr;  // nullptr: a key of the file the main window does not show
    QString before;   // the value in the file: as written, "on"/"off" for a flag, or a note that it is missing
    QString after;    // the value the save writes: as shown, "on"/"off" for a flag
    QString section;  // for a key without a caption: its section and key as the file spells them
    QString key;
};

using ChangeList = QList<SettingChange>;

// The settings changed since asLoaded, in the window's read order. decodedFile
// is the decoded file as the load left it, where the values "before" are read.
ChangeList ListChanges(const SettingControls& controls, const ShownSettings& asLoaded, const QByteArray& decodedFile);

// "Caption: before → after", the caption as the window shows it; for a key
// without one, "Section / Key: before → after".
QString ChangeLine(const SettingChange& change);

// A value as the list shows it, given as a file spells it: "on"/"off" for a
// flag (as IsFlagOn reads it), a missing or an empty value named.
QString ListedValue(const SettingRow& row, const std::optional<QString>& value);

// A value as the list shows it, whatever its kind: a missing or an empty
// value named (MissingValueWord, EmptyValueWord), any other as it stands.
QString ListedText(const std::optional<QString>& value);

// How a flag reads in the list: "on" or "off" in the player's language.
QString FlagWord(bool on);

// What the list shows for a setting the file does not hold.
QString MissingValueWord();

// What the list shows for an empty value.
QString EmptyValueWord();

// The whole list as the number prompt shows it: a heading line, then one
// line a change; empty for no change.
QString ChangeListText(const ChangeList& changes);
