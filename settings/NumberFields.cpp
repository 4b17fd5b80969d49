#include "NumberFields.h"

#include <QRegularExpression>

const QList<NumberField>& NumberFields()
{
    static const QList<NumberField> fields = {
        {"LabeledEdit1", "Размер кеша(МБ)", NumberFormat::WholeNumber, "256"},
        {"LabeledEdit3", "DefaultTexMipBias", NumberFormat::DecimalNumber, "-0.5"},
        {"LabeledEdit2", "Terrain", NumberFormat::DecimalNumber, "6.0"},
    };
    return fields;
}

bool IsReadableNumber(NumberFormat format, const QString& value)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = value.trimmed();
    return (format == NumberFormat::WholeNumber ? whole : decimal).match(trimmed).hasMatch();
}

QStringList NumberFieldTexts(const SettingControls& controls)
{
    QStringList texts;
    for (const NumberField& field : NumberFields())
        texts << controls.text(QString::fromLatin1(field.control));
    return texts;
}

namespace {

// Russian players write a decimal comma; the game wants a point.
QString AsItShouldBeWritten(const NumberField& field, const QString& value)
{
    if (field.format == NumberFormat::DecimalNumber) {
        QString withPoint = value.trimmed();
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        if (IsReadableNumber(field.format, withPoint))
            return withPoint;
    }
    return QString::fromUtf8(field.example);
}

} // namespace

std::optional<QString> UnreadableNumberField(const SettingControls& controls, const QStringList& loadedTexts)
{
    const QList<NumberField>& fields = NumberFields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const NumberField& field = fields[i];
        const QString value = controls.text(QString::fromLatin1(field.control));
        if (i < loadedTexts.size() && value == loadedTexts[i])
            continue;  // as it came from the file
        if (IsReadableNumber(field.format, value))
            continue;
        const QString kind = field.format == NumberFormat::WholeNumber
            ? QStringLiteral("целое число мегабайт")
            : QStringLiteral("число с точкой");
        const QString shown = value.isEmpty() ? QStringLiteral("поле пустое")
                                              : QStringLiteral("стоит «%1»").arg(value);
        return QStringLiteral("В поле «%1» %2, а игра читает здесь только %3. Напишите, например, «%4» "
                              "и сохраните ещё раз.")
            .arg(QString::fromUtf8(field.caption), shown, kind, AsItShouldBeWritten(field, value));
    }
    return std::nullopt;
}
