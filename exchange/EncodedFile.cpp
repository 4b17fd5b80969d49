// SPDX-License-Identifier: GPL-3.0-or-later
#include "EncodedFile.h"

#include "IniTextCheck.h"

#include <QFile>

bool IsEncodingNumber(const QString& number)
{
    if (number.size() != kHeaderDigits)
        return false;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<QString> EncodedNumber(const QByteArray& bytes)
{
    const int protocol = ProtocolOfHeader(bytes);
    if (protocol < 0)
        return std::nullopt;
    return QString::number(protocol).rightJustified(kHeaderDigits, QLatin1Char('0'));
}

bool LooksEncoded(const QByteArray& bytes)
{
    return EncodedNumber(bytes).has_value();
}

bool LooksDecoded(const QByteArray& bytes)
{
    // Dropping the zero bytes makes the ASCII of UTF-16 text (either byte
    // order) readable as single bytes; brackets and the header are ASCII.
    QByteArray ascii = bytes;
    ascii.removeIf([](char c) { return c == '\0'; });
    if (ascii.startsWith("\xFF\xFE") || ascii.startsWith("\xFE\xFF"))
        ascii.remove(0, 2);
    else if (ascii.startsWith("\xEF\xBB\xBF"))
        ascii.remove(0, 3);
    if (ascii.startsWith(kHeaderMagic))
        return false;           // the encoded form, not the decoded text
    ascii.replace('\r', '\n');  // a line may end at CR alone, as the INI reader takes it

    for (const QByteArray& line : ascii.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.size() > 2 && trimmed.startsWith('[') && trimmed.endsWith(']'))
            return true;
    }
    return false;
}

bool IsPlainGameFile(const QByteArray& bytes)
{
    return !LooksEncoded(bytes) && ReadsAsIniText(bytes);
}

QByteArray ReadEncodedHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kHeaderSize);
}

QString EncodingNumberOf(const QString& path)
{
    return EncodedNumber(ReadEncodedHeader(path)).value_or(QString::fromLatin1(kDefaultEncodingNumber));
}
