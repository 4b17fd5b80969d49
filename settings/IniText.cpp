#include "IniText.h"

#include <QStringDecoder>
#include <array>

namespace {

// Code page 1251 maps every byte to exactly one character. The tables are
// built once from Qt's converter so that decoding a span costs no converter
// state and encoding can fall back to '?' as Windows does.
struct Cp1251Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<uchar, 65536> fromUnicode{};   // 0 = no such character (except for U+0000)

    Cp1251Tables()
    {
        QStringDecoder decoder("windows-1251");
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            const QString s = decoder.isValid() ? decoder.decode(QByteArrayView(&c, 1)) : QString();
            // Without a converter, fall back to Latin-1 so that bytes still round-trip.
            const char16_t u = s.size() == 1 ? s.at(0).unicode() : char16_t(byte);
            toUnicode[byte] = u;
            if (fromUnicode[u] == 0)
                fromUnicode[u] = uchar(byte);
        }
    }
};

const Cp1251Tables& Cp1251()
{
    static const Cp1251Tables tables;
    return tables;
}

} // namespace

IniText::IniText() = default;

IniText::IniText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    if (m_bytes.startsWith("\xFF\xFE")) {
        m_encoding = IniEncoding::Utf16Le;
        m_bomSize = 2;
        m_width = 2;
    } else if (m_bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = IniEncoding::Utf8;
        m_bomSize = 3;
    }
    m_units = (m_bytes.size() - m_bomSize) / m_width;
}

QString IniText::decode(qsizetype from, qsizetype to) const
{
    const qsizetype n = to - from;
    const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + m_bomSize + from * m_width;
    switch (m_encoding) {
    case IniEncoding::Utf8:
        return QString::fromUtf8(reinterpret_cast<const char*>(p), n);
    case IniEncoding::Utf16Le: {
        QString s(n, Qt::Uninitialized);
        QChar* out = s.data();
        for (qsizetype i = 0; i < n; ++i)
            out[i] = QChar(char16_t(p[2 * i] | (p[2 * i + 1] << 8)));
        return s;
    }
    case IniEncoding::Ansi1251:
        break;
    }
    const auto& table = Cp1251().toUnicode;
    QString s(n, Qt::Uninitialized);
    QChar* out = s.data();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = QChar(table[p[i]]);
    return s;
}

QByteArray IniText::encode(QStringView text) const
{
    switch (m_encoding) {
    case IniEncoding::Utf8:
        return text.toUtf8();
    case IniEncoding::Utf16Le: {
        QByteArray out(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text.at(i).unicode();
            out[2 * i] = char(u & 0xFF);
            out[2 * i + 1] = char(u >> 8);
        }
        return out;
    }
    case IniEncoding::Ansi1251:
        break;
    }
    const auto& table = Cp1251().fromUnicode;
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');   // one replacement per character, not per half
            ++i;
            continue;
        }
        const uchar byte = table[c.unicode()];
        out.append(byte != 0 || c.unicode() == 0 ? char(byte) : '?');
    }
    return out;
}
