// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniText.h"

#include <array>

namespace {

// Code page 1251, as Windows converts it. The lower half is ASCII; byte 0x98
// has no character of its own and stands for U+0098, as in Windows. Kept
// here rather than asked of a converter: Qt built without ICU (as for
// Windows) has no windows-1251 converter at all.
constexpr std::array<char16_t, 128> kCp1251UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0: Cyrillic capital A..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0: Cyrillic small a..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Every byte maps to exactly one character, so decoding a span needs no
// converter state, and encoding falls back to '?' as Windows does.
struct Cp1251Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<uchar, 65536> fromUnicode{};  // 0 = no such character (except for U+0000)

    Cp1251Tables()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t u = byte < 0x80 ? char16_t(byte) : kCp1251UpperHalf[byte - 0x80];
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

}  // namespace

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
            out.append('?');  // one replacement per character, not per half
            ++i;
            continue;
        }
        const uchar byte = table[c.unicode()];
        out.append(byte != 0 || c.unicode() == 0 ? char(byte) : '?');
    }
    return out;
}
