// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniDocument.h"

#include "WholeFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

bool IsBlank(char16_t c)
{
    // CR and LF are not blanks here, since they separate lines; trimming therefore can't run
    // across a line ending.
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// What a read gives for a stored value: without surrounding blanks, and
// without one pair of matching quotes around it.
QString AsRead(const QString& raw)
{
    qsizetype from = 0;
    qsizetype to = raw.size();
    while (from < to && IsBlank(raw.at(from).unicode()))
        ++from;
    while (to > from && IsBlank(raw.at(to - 1).unicode()))
        --to;
    // Two characters are needed, or a lone quote would match itself as both opener and closer.
    // Blanks inside the quotes survive, because trimming is already done: the raw text  " x "
    // reads as x with one space on each side.
    if (to - from >= 2) {
        const QChar first = raw.at(from);
        if ((first == u'"' || first == u'\'') && raw.at(to - 1) == first) {
            ++from;
            --to;
        }
    }
    return raw.mid(from, to - from);
}

// A value from an edit field may hold line breaks; written as they are they
// would end the key's line and start a line of their own.
QString AsOneLine(QString text)
{
    // CRLF goes first so that it becomes one space; replaced separately, its CR and LF would leave
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

// A path where nothing exists gives an empty document that still counts as readable, so a first
// save can build the file from nothing. A directory or a failed read also gives an empty text, but
// with readable false, which keeps the two cases apart.
std::unique_ptr<IniDocument> IniDocument::fromFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // exists() follows links, so a link whose target is gone reports false. The isSymLink() test
    // keeps such a path from passing as a plain missing file and sends it on to the read.
    if (!info.exists() && !info.isSymLink())
        return std::make_unique<IniDocument>(IniText());
    if (info.isDir())
        return std::make_unique<IniDocument>(IniText(), false);
    WholeFile file = ReadWholeFile(fileName);
    if (!file.ok())
        return std::make_unique<IniDocument>(IniText(), false);
    return std::make_unique<IniDocument>(IniText(std::move(file.bytes)));
}

IniDocument::IniDocument(IniText text, bool readable)
    : m_text(std::move(text))
    , m_readable(readable)
{
    // The one pass over the whole file: line endings and section lines.
    qsizetype pos = 0;
    while (pos < m_text.size()) {
        const Line line = lineAt(pos);
        // The first line ending found is the one used for added lines. Lines already in the file
        // keep their own, even where the file mixes styles.
        if (m_lineEnd.isEmpty() && line.contentEnd < line.end)
            m_lineEnd = m_text.decode(line.contentEnd, line.end);
        // Pushed in ascending order, which findSection relies on: the next entry marks where a
        // section's body ends.
        if (sectionName(line))
            m_headerStarts.push_back(line.start);
        pos = line.end;
    }
    if (m_lineEnd.isEmpty())
        m_lineEnd = QStringLiteral("\r\n");
}

bool IniDocument::isLineEnd(qsizetype i) const
{
    const char16_t c = m_text.at(i);
    return c == u'\r' || c == u'\n';
}

// Splits off one line from start. contentEnd stops before the line ending and end lies past it:
// for "a=1\r\n" at 0 they are 3 and 5. The last line may have no ending, and then both are equal.
// For a start inside the text, end is greater than start, so loops that step by it finish.
IniDocument::Line IniDocument::lineAt(qsizetype start) const
{
    const qsizetype n = m_text.size();
    qsizetype i = start;
    while (i < n && !isLineEnd(i))
        ++i;
    Line line{start, i, i};
    if (i < n)
        line.end = (m_text.at(i) == u'\r' && i + 1 < n && m_text.at(i + 1) == u'\n') ? i + 2 : i + 1;
    return line;
}

qsizetype IniDocument::skipBlanks(qsizetype from, qsizetype to) const
{
    while (from < to && IsBlank(m_text.at(from)))
        ++from;
    return from;
}

qsizetype IniDocument::trimEnd(qsizetype from, qsizetype to) const
{
    while (to > from && IsBlank(m_text.at(to - 1)))
        --to;
    return to;
}

// Gives the span of the name inside the brackets, without surrounding blanks, or nullopt for a
// line that is no header. "[ Video ] x" gives 2 to 7; text after the first bracket that closes is
// ignored, and "[]" is a header with an empty name.
std::optional<std::pair<qsizetype, qsizetype>> IniDocument::sectionName(const Line& line) const
{
    const qsizetype open = skipBlanks(line.start, line.contentEnd);
    if (open == line.contentEnd || m_text.at(open) != u'[')
        return std::nullopt;
    qsizetype close = open + 1;
    while (close < line.contentEnd && m_text.at(close) != u']')
        ++close;
    if (close == line.contentEnd)
        return std::nullopt;
    const qsizetype from = skipBlanks(open + 1, close);
    return std::make_pair(from, trimEnd(from, close));
}

// Returns an index into m_sections, or -1 when the file has no such section and none was added.
// Names match without regard to case, and of several headers with the same name the first one
// wins.
int IniDocument::findSection(const QString& name)
{
    const QString folded = name.toCaseFolded();
    const auto known = m_sectionByName.constFind(folded);
    if (known != m_sectionByName.constEnd())
        return *known;

    int found = -1;
    for (size_t h = 0; h < m_headerStarts.size(); ++h) {
        const Line line = lineAt(m_headerStarts[h]);
        const auto span = sectionName(line);
        // Each unit of a single-byte or UTF-16 file is one character, so a
        // length that differs rules the name out without decoding it.
        if (m_text.encoding() != IniEncoding::Utf8 && span->second - span->first != folded.size())
            continue;
        const QString candidate = m_text.decode(span->first, span->second);
        if (candidate.toCaseFolded() != folded)
            continue;
        Section section;
        section.name = candidate;
        section.inFile = true;
        section.bodyStart = line.end;
        // The body ends at the next header whatever its name, so keys under a repeated header are
        // not part of this section.
        section.bodyEnd = h + 1 < m_headerStarts.size() ? m_headerStarts[h + 1] : m_text.size();
        m_sections.push_back(std::move(section));
        found = int(m_sections.size()) - 1;
        break;
    }
    // A miss is remembered as -1 too, which spares a second scan of the headers. setValue
    // overwrites that entry when it adds the section.
    m_sectionByName.insert(folded, found);
    return found;
}

// Records offsets for each key of the body and finds the place for new keys. It runs once a
// section, on first use, so sections nobody asks for are not parsed.
void IniDocument::indexSection(Section& section)
{
    section.insertAt = section.bodyStart;
    qsizetype pos = section.bodyStart;
    while (pos < section.bodyEnd) {
        const Line line = lineAt(pos);
        pos = line.end;
        const qsizetype first = skipBlanks(line.start, line.contentEnd);
        if (first == line.contentEnd)
            continue;
        // Moves past every line that isn't blank, comments included. Added keys thus land after
        // the last of them and before the blank lines that separate this section from the next.
        section.insertAt = line.end;
        if (m_text.at(first) == u';')
            continue;
        // The first equals sign splits the line, so a value may hold more of them: "a = b=c" gives
        // the key a and the value b=c.
        qsizetype equals = first;
        while (equals < line.contentEnd && m_text.at(equals) != u'=')
            ++equals;
        if (equals == line.contentEnd)
            continue;
        KeyEntry entry;
        entry.lineStart = line.start;
        entry.contentEnd = line.contentEnd;
        entry.nameFrom = first;
        entry.nameTo = trimEnd(first, equals);
        entry.valueFrom = skipBlanks(equals + 1, line.contentEnd);
        entry.valueTo = trimEnd(entry.valueFrom, line.contentEnd);
        const QString folded = m_text.decode(entry.nameFrom, entry.nameTo).toCaseFolded();
        // The first of several lines with the same key is the one read and changed; later ones
        // stay in the file as they are.
        if (!section.keys.contains(folded))
            section.keys.insert(folded, std::move(entry));
    }
    section.indexed = true;
}

std::optional<QString> IniDocument::value(const QString& sectionName, const QString& key)
{
    const int index = findSection(sectionName);
    if (index < 0)
        return std::nullopt;
    Section& section = m_sections[size_t(index)];
    if (!section.indexed)
        indexSection(section);
    const auto it = section.keys.constFind(key.toCaseFolded());
    if (it == section.keys.constEnd())
        return std::nullopt;
    // A key has one of three sources: added in memory, changed in memory, or still as in the file.
    // All go through AsRead, so a value just set reads back as it would after a save and a reload.
    if (it->addedIndex >= 0)
        return AsRead(section.addedKeys.at(it->addedIndex).second);
    if (it->newValue)
        return AsRead(*it->newValue);
    return AsRead(m_text.decode(it->valueFrom, it->valueTo));
}

// Stores a change in memory and returns whether anything differs from before. m_pendingChanges
// counts differences from the file, not calls: a new section and its first key add two, and
// setting the same key again adds none.
bool IniDocument::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    const QString text = AsOneLine(value);
    int index = findSection(sectionName);
    if (index < 0) {
        Section added;
        added.name = AsOneLine(sectionName);
        // There is no body in the file to scan, so the section counts as indexed from the start.
        added.indexed = true;
        m_sections.push_back(std::move(added));
        index = int(m_sections.size()) - 1;
        m_sectionByName.insert(sectionName.toCaseFolded(), index);
        ++m_pendingChanges;
    }
    // The reference is taken after the possible push_back above, since growing the container could
    // move its elements.
    Section& section = m_sections[size_t(index)];
    if (!section.indexed)
        indexSection(section);

    const QString folded = key.toCaseFolded();
    const auto it = section.keys.find(folded);
    if (it == section.keys.end()) {
        section.addedKeys.append({AsOneLine(key), text});
        KeyEntry entry;
        entry.addedIndex = int(section.addedKeys.size()) - 1;
        section.keys.insert(folded, std::move(entry));
        ++m_pendingChanges;
        return true;
    }

    KeyEntry& entry = *it;
    // The key was counted when it was added, so a new value replaces the old one in place and
    // leaves the count alone.
    if (entry.addedIndex >= 0) {
        QString& stored = section.addedKeys[entry.addedIndex].second;
        if (stored == text)
            return false;
        stored = text;
        return true;
    }
    // The comparison uses the file's spelling, not what AsRead makes of it: where the line holds
    // "a" in quotes, setting a bare a is a change and rewrites the line without them.
    if (m_text.decode(entry.valueFrom, entry.valueTo) == text) {
        // Back to what the line holds: the line stays as it is.
        if (!entry.newValue)
            return false;
        entry.newValue.reset();
        --m_pendingChanges;
        return true;
    }
    if (entry.newValue == text)
        return false;
    if (!entry.newValue)
        ++m_pendingChanges;
    entry.newValue = text;
    return true;
}

// With an LF at the insertion point, the character just before it is the LF that ends the previous
// line, so the one at at - 2 tells CRLF from a plain LF. In "x\r[A]\r\n\n", inserting at 7 finds a
// CR at 5 and gives CRLF.
QString IniDocument::lineEndBefore(qsizetype at) const
{
    // A lone CR right before an LF of the file would read as one CRLF and
    // swallow the line that follows. An LF there ends the line before the
    // insertion point, and that line's ending (LF or CRLF) is safe to repeat.
    if (m_lineEnd == u"\r" && at < m_text.size() && m_text.at(at) == u'\n')
        return at >= 2 && m_text.at(at - 2) == u'\r' ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return m_lineEnd;
}

QByteArray IniDocument::encodedLine(const QString& text) const
{
    return m_text.encode(QString(text + m_lineEnd));
}

// One change to the text, with offsets into the original text, which itself is not altered. A
// replacement covers a line up to its ending but not the ending, so that is carried over
// unchanged.
struct IniDocument::Edit {
    qsizetype from;
    qsizetype to;                      // == from for an insertion
    QByteArray bytes;                  // the new line, for a replacement
    const Section* section = nullptr;  // whose added keys go here, for an insertion
};

std::vector<IniDocument::Edit> IniDocument::editsInFileOrder() const
{
    std::vector<Edit> edits;
    for (const Section& section : m_sections) {
        if (!section.inFile)
            continue;
        for (const KeyEntry& entry : section.keys) {
            if (entry.newValue) {
                // The key's own bytes are copied, which keeps its spelling, but indentation and
                // the blanks around the equals sign go: "  Width = 800" set to 1024 becomes
                // "Width=1024".
                QByteArray line = m_text.bytes(entry.nameFrom, entry.nameTo).toByteArray();
                line += m_text.encode(QString(u'=' + *entry.newValue));
                edits.push_back({entry.lineStart, entry.contentEnd, std::move(line)});
            }
        }
        if (!section.addedKeys.isEmpty())
            edits.push_back({section.insertAt, section.insertAt, {}, &section});
    }
    // m_sections is in the order of first lookup, not file order, and appendEditedText moves
    // through the text once from front to back, so the edits must be sorted by position.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.from != b.from ? a.from < b.from : a.to < b.to; });
    return edits;
}

// Appends the file's text with every edit made; true when what it appended
// ends with a line ending.
bool IniDocument::appendEditedText(QByteArray& out) const
{
    const QByteArray lineEnd = m_text.encode(m_lineEnd);
    qsizetype cursor = 0;
    bool endsLine = true;  // whether what is out so far ends with a line ending
    // Copies the untouched bytes between edits as they are, without decoding them.
    auto copyUpTo = [&](qsizetype to) {
        if (to > cursor) {
            out.append(m_text.bytes(cursor, to));
            endsLine = isLineEnd(to - 1);
            cursor = to;
        }
    };
    for (const Edit& edit : editsInFileOrder()) {
        copyUpTo(edit.from);
        if (edit.section) {
            // Happens when the file's last line has no ending; without this the first added key
            // would be glued to that line.
            if (!endsLine)
                out.append(lineEnd);
            const QString ending = lineEndBefore(edit.from);
            for (const auto& [key, value] : edit.section->addedKeys)
                out.append(m_text.encode(QString(key + u'=' + value + ending)));
            endsLine = true;
        } else {
            out.append(edit.bytes);
            // The replaced line's ending still follows at the cursor, and the next copyUpTo brings
            // it over. At the end of the file there may be none, and then the flag stays false for
            // appendNewSections.
            endsLine = false;
            cursor = edit.to;
        }
    }
    copyUpTo(m_text.size());
    return endsLine;
}

// Sections that exist only in memory go after all of the file's text, in the order they were
// added. endsLine tells whether the text before them still needs a line ending.
void IniDocument::appendNewSections(QByteArray& out, bool endsLine) const
{
    const QByteArray lineEnd = m_text.encode(m_lineEnd);
    for (const Section& section : m_sections) {
        if (section.inFile)
            continue;
        if (!endsLine)
            out.append(lineEnd);
        out.append(encodedLine(u'[' + section.name + u']'));
        for (const auto& [key, value] : section.addedKeys)
            out.append(encodedLine(key + u'=' + value));
        endsLine = true;
    }
}

// Builds the output from the original text and the pending changes, altering neither, so it can be
// called again. Without changes the text is copied through as it was, between the same bom and
// tail.
QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    out.append(m_text.bom());
    const bool endsLine = appendEditedText(out);
    appendNewSections(out, endsLine);
    out.append(m_text.tail());
    return out;
}
