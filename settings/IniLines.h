// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI file seen line by line, as the all-settings window lists it: each
// key line and comment line with the section it lies in, read by the same
// rules as IniDocument (IniDocument.h), and the file's text again with some
// key lines' values replaced, some lines removed and some added after
// others. Every line no edit touches comes out byte for byte; a changed or
// added line is "<key as spelled>=<value>" with the line ending of the line
// it replaces or follows.

#include "IniText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class IniLines {
public:
    enum class Kind { Key, Comment };

    struct Line {
        Kind kind = Kind::Key;
        int section = -1;         // index into sections(); -1 before the first
        QString key;              // as spelled; empty for a comment
        QString value;            // the text after '=', blanks around it removed; a comment's whole text
        bool readByGame = false;  // the line a read of this section and key gives (the first of both)
        int lineNumber = 0;       // 0-based, in the file
    };

    explicit IniLines(const QByteArray& bytes);

    const QList<Line>& lines() const { return m_lines; }
    const QStringList& sections() const { return m_sections; }
    IniEncoding encoding() const { return m_text.encoding(); }

    // One edit of a listed line (an index into lines()).
    struct Edit {
        int line = -1;
        std::optional<QString> value;  // the key line's new value
        bool removed = false;
        QStringList addedAfter;  // values of lines of the same key added right after it, in order
    };

    // The file's text with the edits made. A value must be one line
    // (IsOneLineValue); the caller checks.
    QByteArray withEdits(const QList<Edit>& edits) const;

private:
    struct Span {
        qsizetype start, contentEnd, end;
        qsizetype nameFrom = 0, nameTo = 0;
    };
    IniText m_text;
    QList<Line> m_lines;
    QList<Span> m_spans;  // one a listed line
    QStringList m_sections;
    QString m_lineEnd;  // the file's first line ending, CRLF when it has none
};

// True when value can stand after "key=" without ending the line.
bool IsOneLineValue(const QString& value);
