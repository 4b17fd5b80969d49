// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An independent check that a save changed nothing but the lines it may
// change: lines whose key is one of a given set, and section lines appended
// at the end of the file. Everything else must come out byte for byte,
// in the same order. The only other difference allowed is the line ending
// that an unterminated last line gains when something is added after it.
//
// Deliberately simple: it knows line endings, byte-order marks, comments and
// "key=value" lines, but not which section a line is in.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include "SystemCodePage1251.h"
#include <string>
#include <vector>

namespace preserved {

struct Line {
    QByteArray content;
    QByteArray ending;
};

struct SplitFile {
    QByteArray bom;
    std::vector<Line> lines;
    QByteArray tail;     // the odd last byte of an odd-length UTF-16 file
    int width = 1;
    QStringDecoder::Encoding encoding = QStringDecoder::System;
    bool ansi = true;
};

inline SplitFile split(const QByteArray& bytes)
{
    SplitFile f;
    qsizetype begin = 0;
    if (bytes.startsWith("\xFF\xFE")) {
        f.bom = bytes.left(2);
        f.width = 2;
        f.ansi = false;
        f.encoding = QStringDecoder::Utf16LE;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        f.bom = bytes.left(3);
        f.ansi = false;
        f.encoding = QStringDecoder::Utf8;
    }
    begin = f.bom.size();
    const qsizetype units = (bytes.size() - begin) / f.width;
    const qsizetype end = begin + units * f.width;
    f.tail = bytes.mid(end);
    auto unit = [&](qsizetype at) {
        return f.width == 1 ? uchar(bytes[at]) : uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8);
    };
    qsizetype lineStart = begin;
    qsizetype at = begin;
    while (at < end) {
        const int u = unit(at);
        if (u != '\r' && u != '\n') {
            at += f.width;
            continue;
        }
        qsizetype after = at + f.width;
        if (u == '\r' && after < end && unit(after) == '\n')
            after += f.width;
        f.lines.push_back({bytes.mid(lineStart, at - lineStart), bytes.mid(at, after - at)});
        lineStart = at = after;
    }
    if (lineStart < end)
        f.lines.push_back({bytes.mid(lineStart, end - lineStart), {}});
    return f;
}

inline QString decoded(const SplitFile& f, const QByteArray& bytes)
{
    // One converter per encoding, reset before each line: opening one per
    // line would dominate the run time on files of many lines.
    if (f.ansi)
        return DecodeWithSystemCp1251(bytes);
    static QStringDecoder utf8(QStringDecoder::Utf8);
    static QStringDecoder utf16(QStringDecoder::Utf16LE);
    QStringDecoder& d = f.encoding == QStringDecoder::Utf8 ? utf8 : utf16;
    d.resetState();
    return d.decode(bytes);
}

inline QString trimmed(const QString& s)
{
    qsizetype a = 0, b = s.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return s.mid(a, b - a);
}

inline bool isKeyLineOf(const SplitFile& f, const Line& line, const QStringList& keys)
{
    const QString text = trimmed(decoded(f, line.content));
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'['))
        return false;
    const qsizetype equals = text.indexOf(u'=');
    return equals >= 0 && keys.contains(trimmed(text.left(equals)), Qt::CaseInsensitive);
}

// Empty when only allowed lines differ, else what went wrong.
inline std::string onlyTheseLinesChanged(const QByteArray& before, const QByteArray& after,
                                         const QStringList& keys, const QStringList& appendableSections)
{
    const SplitFile a = split(before);
    const SplitFile b = split(after);
    if (!before.isEmpty() && a.bom != b.bom)
        return "byte-order mark changed";
    if (a.tail != b.tail)
        return "odd last byte changed";
    std::vector<const Line*> kept;
    for (const Line& line : a.lines)
        if (!isKeyLineOf(a, line, keys))
            kept.push_back(&line);
    std::vector<const Line*> out;
    for (const Line& line : b.lines)
        if (!isKeyLineOf(b, line, keys))
            out.push_back(&line);

    if (out.size() < kept.size())
        return "lines went missing: " + std::to_string(kept.size()) + " kept, " + std::to_string(out.size()) + " out";
    for (size_t i = 0; i < kept.size(); ++i) {
        const Line& was = *kept[i];
        const Line& now = *out[i];
        const bool lastUnterminated = &was == &a.lines.back() && was.ending.isEmpty();
        if (was.content != now.content || (was.ending != now.ending && !lastUnterminated))
            return "line " + std::to_string(i) + " changed: '" + was.content.toStdString() + "' became '"
                   + now.content.toStdString() + "'";
    }
    for (size_t i = kept.size(); i < out.size(); ++i) {
        const QString text = decoded(b, out[i]->content);
        const bool header = text.startsWith(u'[') && text.endsWith(u']')
                            && appendableSections.contains(text.mid(1, text.size() - 2));
        if (!header || out[i]->ending.isEmpty())
            return "unexpected line added: '" + text.toStdString() + "'";
    }
    return {};
}

} // namespace preserved
