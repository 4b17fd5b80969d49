// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of an INI file seen as a run of text units in the file's own
// encoding, so that the parser can find lines, brackets and equals signs
// without decoding the whole file, and untouched bytes can be copied out
// exactly as they came in.
//
// Encodings: UTF-16LE when the file starts with FF FE, UTF-8 when it starts
// with EF BB BF, otherwise single bytes in code page 1251. A unit is one
// byte, or one 16-bit code unit for UTF-16. Every character the parser looks
// at (CR, LF, blanks, '[', ']', '=', ';', quotes) is ASCII, and in all three
// encodings an ASCII unit never occurs inside another character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

enum class IniEncoding { Ansi1251, Utf8, Utf16Le };

class IniText {
public:
    IniText();                           // an empty new file: ANSI, no byte-order mark
    explicit IniText(QByteArray bytes);  // detects the encoding from the byte-order mark

    IniEncoding encoding() const { return m_encoding; }
    qsizetype size() const { return m_units; }

    // The raw unit: a byte, or a UTF-16 code unit. Only meaningful as a
    // character when it is ASCII.
    char16_t at(qsizetype i) const
    {
        const uchar* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + m_bomSize + i * m_width;
        return m_width == 1 ? char16_t(p[0]) : char16_t(p[0] | (p[1] << 8));
    }

    QString decode(qsizetype from, qsizetype to) const;
    QByteArray encode(QStringView text) const;

    // Original bytes: the byte-order mark, a span of units, and the odd last
    // byte of a UTF-16 file whose length is odd (kept at the very end).
    QByteArrayView bom() const { return QByteArrayView(m_bytes).first(m_bomSize); }
    QByteArrayView bytes(qsizetype from, qsizetype to) const
    {
        return QByteArrayView(m_bytes).sliced(m_bomSize + from * m_width, (to - from) * m_width);
    }
    QByteArrayView tail() const { return QByteArrayView(m_bytes).sliced(m_bomSize + m_units * m_width); }

private:
    QByteArray m_bytes;
    IniEncoding m_encoding = IniEncoding::Ansi1251;
    qsizetype m_bomSize = 0;
    qsizetype m_width = 1;
    qsizetype m_units = 0;
};
