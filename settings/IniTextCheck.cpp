// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniTextCheck.h"

#include "IniText.h"

#include <QStringDecoder>

#include <optional>

namespace {

// The whole text, or nothing when some byte does not decode: broken UTF-8,
// half a UTF-16 unit at the end, a lone surrogate.
std::optional<QString> DecodedText(const QByteArray& bytes)
{
    const IniText text(bytes);
    if (!text.tail().isEmpty())
        return std::nullopt;
    if (text.encoding() == IniEncoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(QByteArrayView(bytes).sliced(text.bom().size()));
        if (utf8.hasError())
            return std::nullopt;
        return decoded;
    }
    QString decoded = text.decode(0, text.size());
    if (text.encoding() == IniEncoding::Utf16Le) {
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const QChar c = decoded.at(i);
            if (c.isHighSurrogate() && i + 1 < decoded.size() && decoded.at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                return std::nullopt;
        }
    }
    return decoded;
}

// Text files hold no control characters but their line breaks and the
// blanks the INI rules know (tab, vertical tab, form feed). Any other, NUL
// first of all, is what encoded or damaged bytes are full of.
bool HoldsOnlyTextCharacters(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool lineBreakOrBlank = u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
        if ((u < 0x20 && !lineBreakOrBlank) || (u >= 0x7F && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

// A line that opens a section ("[Name]") or sets a key ("Key=value"), as
// IniDocument.h reads them.
bool IsSectionOrKeyLine(QStringView line)
{
    const QStringView content = line.trimmed();
    if (content.startsWith(u'['))
        return content.indexOf(u']') > 1;
    if (content.startsWith(u';'))
        return false;
    const qsizetype equals = content.indexOf(u'=');
    return equals > 0 && !content.first(equals).trimmed().isEmpty();
}

}  // namespace

bool ReadsAsIniText(const QByteArray& bytes)
{
    const std::optional<QString> text = DecodedText(bytes);
    if (!text || !HoldsOnlyTextCharacters(*text))
        return false;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text->size(); ++i) {
        if (i < text->size() && text->at(i) != u'\r' && text->at(i) != u'\n')
            continue;
        if (IsSectionOrKeyLine(QStringView(*text).sliced(lineStart, i - lineStart)))
            return true;
        lineStart = i + 1;
    }
    return false;
}
