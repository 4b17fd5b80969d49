#include "EncodedFile.h"

#include <QFile>

bool IsEncodingNumber(const QString& number)
{
    if (number.size() != 3)
        return false;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<QString> EncodedNumber(const QByteArray& bytes)
{
    // Built by hand: the header is little-endian whatever the host's byte
    // order.
    if (bytes.size() < kEncodedHeaderBytes)
        return std::nullopt;
    QString header;
    for (int i = 0; i < kEncodedHeaderBytes / 2; ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        header += QChar(static_cast<char16_t>(low | (high << 8)));
    }
    const QString text = QString::fromLatin1(kEncodedHeaderText);
    if (!header.startsWith(text))
        return std::nullopt;
    const QString digits = header.mid(text.size(), 3);
    if (!IsEncodingNumber(digits))
        return std::nullopt;
    return digits;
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
    if (ascii.startsWith(kEncodedHeaderText))
        return false;  // the encoded form, not the decoded text
    ascii.replace('\r', '\n');  // a line may end at CR alone, as the INI reader takes it

    for (const QByteArray& line : ascii.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.size() > 2 && trimmed.startsWith('[') && trimmed.endsWith(']'))
            return true;
    }
    return false;
}

QByteArray ReadEncodedHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kEncodedHeaderBytes);
}

QString EncodingNumberOf(const QString& path)
{
    return EncodedNumber(ReadEncodedHeader(path)).value_or(QString::fromLatin1(kDefaultEncodingNumber));
}
