// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniLines.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Parses an INI file in one pass and later writes it back with edits. The constructor walks the
// text unit by unit, finds where each line's content and ending lie, and lists key and comment
// lines in m_lines with their positions in m_spans. The two lists grow together, so one index
// serves both; section headers, blank lines and lines without '=' are in neither. withEdits uses
// those positions to copy the original bytes between edited lines, so whatever is not listed still
// reaches the output. Parsed values serve for display only and are not written back.
bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

}  // namespace

// A CR or LF would end the line early and turn the rest into a line of its own: "1\nB=2" written
// to key A would also set B. withEdits does not test for this, so its caller has to. An empty
// value passes and gives "Key=".
bool IsOneLineValue(const QString& value)
{
    return !value.contains(u'\r') && !value.contains(u'\n');
}

IniLines::IniLines(const QByteArray& bytes)
    : m_text(bytes)
{
    const qsizetype n = m_text.size();
    auto skipBlanks = [this](qsizetype from, qsizetype to) {
        while (from < to && IsBlank(m_text.at(from)))
            ++from;
        return from;
    };
    auto trimEnd = [this](qsizetype from, qsizetype to) {
        while (to > from && IsBlank(m_text.at(to - 1)))
            --to;
        return to;
    };
    QHash<QString, int> firstSection;  // folded name -> the first section of that name
    QSet<QString> keysRead;            // "section index / folded key" of the lines a read gives
    int section = -1;
    bool sectionRead = true;  // the keys before the first section are read as their own
    int lineNumber = 0;
    // The counter steps in the loop header, so lines skipped by a continue below are still counted
    // and lineNumber matches the place in the file.
    for (qsizetype pos = 0; pos < n; ++lineNumber) {
        Span span{pos, pos, pos};
        while (span.contentEnd < n && m_text.at(span.contentEnd) != u'\r' && m_text.at(span.contentEnd) != u'\n')
            ++span.contentEnd;
        span.end = span.contentEnd;
        // CRLF is taken as one ending of two units, a lone CR or LF as one. For "A=1\r\n"
        // contentEnd is 3 and end is 5; a last line without an ending keeps end equal to
        // contentEnd.
        if (span.end < n)
            span.end += (m_text.at(span.end) == u'\r' && span.end + 1 < n && m_text.at(span.end + 1) == u'\n') ? 2 : 1;
        if (m_lineEnd.isEmpty() && span.contentEnd < span.end)
            m_lineEnd = m_text.decode(span.contentEnd, span.end);
        // Has to come before the first continue, or a skipped line would be scanned forever.
        pos = span.end;

        const qsizetype first = skipBlanks(span.start, span.contentEnd);
        if (first == span.contentEnd)
            continue;
        const char16_t c = m_text.at(first);
        if (c == u'[') {
            qsizetype close = first + 1;
            while (close < span.contentEnd && m_text.at(close) != u']')
                ++close;
            // Without a closing ']' the line is no header and falls through to the key rules:
            // "[a=b" lists the key "[a".
            if (close < span.contentEnd) {
                const qsizetype from = skipBlanks(first + 1, close);
                const QString name = m_text.decode(from, trimEnd(from, close));
                m_sections.append(name);
                section = int(m_sections.size()) - 1;
                const QString folded = name.toCaseFolded();
                // A repeated section still gets its own entry and its keys are listed, but none of
                // them is marked as read, because only the first section of a name counts.
                sectionRead = !firstSection.contains(folded);
                if (sectionRead)
                    firstSection.insert(folded, section);
                continue;
            }
        }
        Line line;
        line.section = section;
        line.lineNumber = lineNumber;
        if (c == u';') {
            line.kind = Kind::Comment;
            line.value = m_text.decode(first, trimEnd(first, span.contentEnd));
        } else {
            qsizetype equals = first;
            while (equals < span.contentEnd && m_text.at(equals) != u'=')
                ++equals;
            if (equals == span.contentEnd)
                continue;  // kept in the file, but no key
            span.nameFrom = first;
            span.nameTo = trimEnd(first, equals);
            line.key = m_text.decode(span.nameFrom, span.nameTo);
            const qsizetype valueFrom = skipBlanks(equals + 1, span.contentEnd);
            line.value = m_text.decode(valueFrom, trimEnd(valueFrom, span.contentEnd));
            // The section number holds no '/', so the first '/' splits the id without doubt,
            // whatever the key contains. Folding the key makes "A=1" and "a=2" in one section
            // share an id, and only the first gets readByGame.
            const QString id = QString::number(section) + u'/' + line.key.toCaseFolded();
            line.readByGame = sectionRead && !keysRead.contains(id);
            keysRead.insert(id);
        }
        m_lines.append(line);
        m_spans.append(span);
    }
    if (m_lineEnd.isEmpty())
        m_lineEnd = QStringLiteral("\r\n");
}

// Each line may have at most one edit, since after the first the cursor already stands past that
// line's start. An edit whose index is out of range is skipped without notice. With no edits the
// result equals the input bytes.
QByteArray IniLines::withEdits(const QList<Edit>& edits) const
{
    QList<Edit> ordered = edits;
    std::sort(ordered.begin(), ordered.end(), [](const Edit& a, const Edit& b) { return a.line < b.line; });
    QByteArray out;
    out.append(m_text.bom());
    qsizetype cursor = 0;
    for (const Edit& edit : ordered) {
        if (edit.line < 0 || edit.line >= m_spans.size())
            continue;
        const Span& span = m_spans[edit.line];
        // Copies everything since the last edited line, including headers, blank lines and lines
        // that are no keys.
        out.append(m_text.bytes(cursor, span.start));
        const QByteArrayView name = m_text.bytes(span.nameFrom, span.nameTo);
        const bool hasEnding = span.contentEnd < span.end;
        // Lines added after the last line of a file that does not end its
        // last line get the file's line ending first.
        const QByteArray ending = hasEnding ? m_text.bytes(span.contentEnd, span.end).toByteArray()
                                            : m_text.encode(m_lineEnd);
        // Tells whether the output now ends at a line boundary, so an ending is put before an
        // added line only when one is due. "A=1\n" with "2" and "3" added gives "A=1\nA=2\nA=3\n";
        // an unended "A=1" with "2" added gives "A=1", CRLF, "A=2" when the file has no other
        // ending, and stays unended.
        bool endsLine = true;
        if (!edit.removed) {
            if (edit.value) {
                // The name's own bytes are copied instead of encoded again, which keeps its
                // spelling exact. Blanks around the name and the '=' are dropped: " Key = old"
                // becomes "Key=new".
                out.append(name);
                out.append(m_text.encode(QString(u'=' + *edit.value)));
            } else {
                out.append(m_text.bytes(span.start, span.contentEnd));
            }
            if (hasEnding)
                out.append(ending);
            endsLine = hasEnding;
        }
        for (const QString& added : edit.addedAfter) {
            if (!endsLine)
                out.append(ending);
            out.append(name);
            out.append(m_text.encode(QString(u'=' + added)));
            endsLine = false;
        }
        if (!endsLine && hasEnding)
            out.append(ending);
        cursor = span.end;
    }
    out.append(m_text.bytes(cursor, m_text.size()));
    out.append(m_text.tail());
    return out;
}
