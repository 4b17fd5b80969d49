// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFields.h"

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

}  // namespace

std::optional<QString> UnreadableNumberField(const SettingControls& controls, const ShownSettings& asLoaded)
{
    for (const SettingRow* field : NumberFields()) {
        if (!SettingChanged(*field, controls, asLoaded))
            continue;  // not written at all
        const QString value = controls.text(QString::fromLatin1(field->control));
        if (IsReadableNumber(field->number, value))
            continue;
        const QString kind = field->number == NumberFormat::WholeNumber ? QStringLiteral("целое число мегабайт")
                                                                        : QStringLiteral("число с точкой");
        const QString shown = value.isEmpty() ? QStringLiteral("поле пустое") : QStringLiteral("стоит «%1»").arg(value);
        return QStringLiteral("В поле «%1» %2, а игра читает здесь только %3. Напишите, например, «%4» "
                              "и сохраните ещё раз.")
            .arg(QString::fromUtf8(field->caption), shown, kind, AsItShouldBeWritten(*field, value));
    }
    return std::nullopt;
}
