// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFields.h"

#include <QCoreApplication>
#include <QRegularExpression>

const QList<const SettingRow*>& NumberFields()
{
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

// Russian players write a decimal comma; the game wants a point.
QString AsItShouldBeWritten(const SettingRow& field, const QString& value)
{
    if (field.number == NumberFormat::DecimalNumber) {
        QString withPoint = value.trimmed();
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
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
    return (whole ? QCoreApplication::translate("NumberFields",
                                                "The field “%1” holds “%2”, but the game reads only a whole number of "
                                                "megabytes here. Type, for example, “%3” and save again.")
                  : QCoreApplication::translate("NumberFields",
                                                "The field “%1” holds “%2”, but the game reads only a number with a "
                                                "point here. Type, for example, “%3” and save again."))
        .arg(caption, value, example);
}

}  // namespace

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
