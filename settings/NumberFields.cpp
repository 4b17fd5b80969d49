// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFields.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>

// Picks the rows with a number format out of SettingsCatalogue, then tests, compares and explains
// the text their controls hold. IsReadableNumber is the base of the rest: DigitsOf reduces only
// text it accepts, SameNumber compares two such reductions, and UnreadableNumberField turns the
// first changed field it refuses into a message. Only ShowFileSpellingOfSameNumbers writes to the
// controls.
const QList<const SettingRow*>& NumberFields()
{
    // Built once, on the first call. The list stores addresses, so the loop has to bind row by
    // reference: pointers to a copy would dangle.
    static const QList<const SettingRow*> fields = [] {
        QList<const SettingRow*> rows;
        for (const SettingRow& row : SettingsCatalogue) {
            if (row.number != NumberFormat::None)
                rows << &row;
        }
        return rows;
    }();
    return fields;
}

bool IsReadableNumber(NumberFormat format, const QString& value)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    // The two alternatives demand a digit on at least one side of the point: "5", "5." and ".5"
    // match, "." and "" do not.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = value.trimmed();
    switch (format) {
    case NumberFormat::WholeNumber:
        return whole.match(trimmed).hasMatch();
    case NumberFormat::DecimalNumber:
        return decimal.match(trimmed).hasMatch();
    case NumberFormat::None:
        break;
    }
    return true;
}

namespace {

// A readable number's value as its digits: the sign, the whole part without
// leading zeros and the fraction without trailing zeros. Zero has no sign.
struct NumberDigits {
    bool negative = false;
    QString whole;
    QString fraction;
    bool operator==(const NumberDigits&) const = default;
};

// "-0.500000" and "-.5" both end as negative, whole "" and fraction "5", so the defaulted
// comparison finds them equal.
std::optional<NumberDigits> DigitsOf(NumberFormat format, const QString& value)
{
    // None has to be turned away here, because IsReadableNumber accepts any text for it.
    if (format == NumberFormat::None || !IsReadableNumber(format, value))
        return std::nullopt;
    QString text = value.trimmed();
    NumberDigits digits;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        digits.negative = text.front() == QLatin1Char('-');
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    digits.whole = point < 0 ? text : text.left(point);
    digits.fraction = point < 0 ? QString() : text.mid(point + 1);
    // Zeros are cut only where they carry no value: "0256" becomes "256", while "0.05" keeps the
    // fraction "05" and so differs from "0.5".
    while (digits.whole.startsWith(QLatin1Char('0')))
        digits.whole.remove(0, 1);
    while (digits.fraction.endsWith(QLatin1Char('0')))
        digits.fraction.chop(1);
    if (digits.whole.isEmpty() && digits.fraction.isEmpty())
        digits.negative = false;  // "-0.0" is zero
    return digits;
}

// Russian players write a decimal comma; the game wants a point.
QString AsItShouldBeWritten(const SettingRow& field, const QString& value)
{
    if (field.number == NumberFormat::DecimalNumber) {
        QString withPoint = value.trimmed();
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        // "-0,5" becomes "-0.5" and is offered back, but "1,000.5" becomes "1.000.5" with two
        // points, so the field's example is shown instead.
        if (IsReadableNumber(field.number, withPoint))
            return withPoint;
    }
    return QString::fromUtf8(field.example);
}

// What the player reads about field holding value, which the game cannot
// read: whole sentences, one for each kind of number, empty or not.
QString UnreadableNumberMessage(const SettingRow& field, const QString& value)
{
    const QString caption = CaptionOf(field);
    const QString example = AsItShouldBeWritten(field, value);
    const bool whole = field.number == NumberFormat::WholeNumber;
    if (value.isEmpty()) {
        return (whole ? QCoreApplication::translate("NumberFields",
                                                    "The field “%1” is empty, but the game reads only a whole number "
                                                    "of megabytes here. Type, for example, “%2” and save again.")
                      : QCoreApplication::translate("NumberFields",
                                                    "The field “%1” is empty, but the game reads only a number with a "
                                                    "point here. Type, for example, “%2” and save again."))
            .arg(caption, example);
    }
    // One arg call fills all the places in a single pass, so a "%3" typed by the player is shown
    // as typed. Chained calls would take it for a placeholder.
    return (whole ? QCoreApplication::translate("NumberFields",
                                                "The field “%1” holds “%2”, but the game reads only a whole number of "
                                                "megabytes here. Type, for example, “%3” and save again.")
                  : QCoreApplication::translate("NumberFields",
                                                "The field “%1” holds “%2”, but the game reads only a number with a "
                                                "point here. Type, for example, “%3” and save again."))
        .arg(caption, value, example);
}

}  // namespace

bool SameNumber(NumberFormat format, const QString& a, const QString& b)
{
    const std::optional<NumberDigits> first = DigitsOf(format, a);
    // Testing first keeps two unreadable texts from counting as the same number: both give
    // nullopt, and two empty optionals compare equal.
    return first && first == DigitsOf(format, b);
}

bool SameSettingText(const SettingRow& row, const QString& a, const QString& b)
{
    // The plain comparison comes first because SameNumber is false for rows without a number
    // format and for unreadable text such as "none", even when both sides are identical.
    return a == b || SameNumber(row.number, a, b);
}

void ShowFileSpellingOfSameNumbers(SettingControls& controls, const ShownSettings& asLoaded, const char* control)
{
    for (const SettingRow* field : NumberFields()) {
        if (control && std::strcmp(control, field->control) != 0)
            continue;
        const QString name = QString::fromLatin1(field->control);
        // readOrder counts from 1 and asLoaded from 0, so the row with readOrder 1 is element 0.
        const QString inFile = asLoaded[static_cast<std::size_t>(field->readOrder - 1)].text;
        const QString shown = controls.text(name);
        if (shown != inFile && SameNumber(field->number, shown, inFile))
            controls.setText(name, inFile);
    }
}

std::optional<QString> UnreadableNumberField(const SettingControls& controls, const ShownSettings& asLoaded)
{
    for (const SettingRow* field : NumberFields()) {
        if (!SettingChanged(*field, controls, asLoaded))
            continue;  // not written at all
        const QString value = controls.text(QString::fromLatin1(field->control));
        if (IsReadableNumber(field->number, value))
            continue;
        return UnreadableNumberMessage(*field, value);
    }
    return std::nullopt;
}
