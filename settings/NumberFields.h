#pragma once
// The three edit fields the game reads as numbers: the cache size (a whole
// number of megabytes), the terrain distance and the mip bias (decimal
// numbers with a point). A value the player typed is checked before a save,
// so the game never gets "12a" or "-0,5"; a value that came from the file
// unchanged, "none" included, goes back as it came.

#include "SettingsCatalogue.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class NumberFormat { WholeNumber, DecimalNumber };

struct NumberField {
    const char* control;   // object name of the edit field
    const char* caption;   // the caption the player sees above it
    NumberFormat format;
    const char* example;   // a value written as the game reads it
};

// The three fields, in the order the window shows them.
const QList<NumberField>& NumberFields();

// True when the game reads value (surrounding blanks aside) as a number of
// this format: digits only for a whole number; an optional sign, digits and
// at most one point for a decimal number.
bool IsReadableNumber(NumberFormat format, const QString& value);

// The three fields' texts as the controls hold them, in NumberFields() order.
QStringList NumberFieldTexts(const SettingControls& controls);

// A message for the player about the first field that was changed since the
// load (loadedTexts from NumberFieldTexts) and now holds a value the game
// cannot read; nothing when every changed field is readable. The message
// names the field and shows the value as it should be written: the player's
// own value with a point for a comma where that makes it readable, else the
// field's example.
std::optional<QString> UnreadableNumberField(const SettingControls& controls, const QStringList& loadedTexts);
