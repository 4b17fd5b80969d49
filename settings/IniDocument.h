// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One INI file held in memory, parsed once, edited in place and turned back
// into bytes. Lines that no write touches come out byte for byte as they
// went in; only replaced key lines and added lines are encoded anew, in the
// file's encoding and with the file's line ending.
//
// The rules follow the Windows private-profile functions:
// - A line ends at CR, LF or CRLF.
// - Blanks are space, tab, vertical tab and form feed.
// - A line whose first non-blank character is '[' and that has a ']' after
//   it opens a section; the name is the text between '[' and the first ']',
//   without surrounding blanks. A section runs to the next such line.
// - A line whose first non-blank character is ';' is a comment.
// - Any other line with an '=' is a key line: the key is the text before
//   the first '=', the value the text after it, both without surrounding
//   blanks. A value enclosed in a matching pair of " or ' reads without them.
//   Lines without '=' are kept but are no keys. Key lines before the first
//   section belong to no section.
// - Section and key names match without regard to letter case. When a
//   section name occurs twice only the first such section is used; when a
//   key occurs twice in it only the first line counts.
// - Replacing a value rewrites the line as "<key as spelled in the line>=<value>"
//   and keeps the line's ending. Writing the value the line already holds
//   leaves the line alone.
// - A missing key goes after the last non-blank line of its section; a
//   missing section goes at the end of the file, with no blank line before
//   it. A last line without a line ending gets one before anything follows it.
// - Added lines end with the file's first line ending (CRLF when it has
//   none), except that a lone CR is never put right before an LF of the
//   file: the two would read as one line ending. There the added lines end
//   as the line before them does.
// - A value is written as given, except that each CR, LF or CRLF in it
//   becomes one blank, so that a value can never break the file's lines.

#include "IniText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class IniDocument {
public:
    // A missing file gives an empty document; a file that exists but cannot
    // be read gives an unreadable one, which reads as empty and must never
    // be written over.
    static std::unique_ptr<IniDocument> fromFile(const QString& fileName);

    explicit IniDocument(IniText text, bool readable = true);

    bool isReadable() const { return m_readable; }
    IniEncoding encoding() const { return m_text.encoding(); }

    // The value as a read gives it, or nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key);

    // Returns true when the document changed.
    bool setValue(const QString& section, const QString& key, const QString& value);

    bool hasChanges() const { return m_pendingChanges > 0; }
    QByteArray toBytes() const;

private:
    struct Line {
        qsizetype start;
        qsizetype contentEnd;  // where the line ending begins
        qsizetype end;         // after the line ending
    };
    struct KeyEntry {
        qsizetype lineStart = -1;  // -1: the key was added by a write
        qsizetype contentEnd = 0;
        qsizetype nameFrom = 0, nameTo = 0;
        qsizetype valueFrom = 0, valueTo = 0;
        int addedIndex = -1;  // into Section::addedKeys
        std::optional<QString> newValue;
    };
    struct Section {
        QString name;
        bool inFile = false;
        qsizetype bodyStart = 0, bodyEnd = 0;
        bool indexed = false;
        qsizetype insertAt = 0;                        // where keys added to it go
        QHash<QString, KeyEntry> keys;                 // by folded name, first occurrence
        QList<std::pair<QString, QString>> addedKeys;  // key, value, in the order written
    };

    Line lineAt(qsizetype start) const;
    qsizetype skipBlanks(qsizetype from, qsizetype to) const;
    qsizetype trimEnd(qsizetype from, qsizetype to) const;
    bool isLineEnd(qsizetype i) const;
    std::optional<std::pair<qsizetype, qsizetype>> sectionName(const Line& line) const;
    int findSection(const QString& name);
    void indexSection(Section& section);
    QString lineEndBefore(qsizetype at) const;
    QByteArray encodedLine(const QString& text) const;

    // toBytes in three steps: the changes to lines of the file in file
    // order, the file's bytes with them made, the sections the file lacked.
    struct Edit;
    std::vector<Edit> editsInFileOrder() const;
    bool appendEditedText(QByteArray& out) const;
    void appendNewSections(QByteArray& out, bool endsLine) const;

    IniText m_text;
    bool m_readable = true;
    QString m_lineEnd;                      // the file's first line ending, CRLF when it has none
    std::vector<qsizetype> m_headerStarts;  // start of each section line, in file order
    std::vector<Section> m_sections;        // the sections looked up or added so far
    QHash<QString, int> m_sectionByName;    // folded name -> index in m_sections, -1 = not in the file
    int m_pendingChanges = 0;
};
