// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolOutput.h"

#include "WineLaunch.h"

#include <QStringList>

namespace {
constexpr int kOutputLines = 10;
constexpr qsizetype kOutputTailBytes = 8 * 1024;
constexpr qsizetype kOutputLineChars = 200;
}  // namespace

// Keeps memory bounded however much the tool prints: with 8000 bytes held, 500 more make 8500, and
// the oldest 308 go. The cut can fall inside a line or a multi-byte character; m_cut stays set so
// that lastLines drops that first piece.
void ToolOutputTail::append(const QByteArray& bytes)
{
    m_tail.append(bytes);
    if (m_tail.size() > kOutputTailBytes) {
        m_tail = m_tail.right(kOutputTailBytes);
        m_cut = true;
    }
}

QString ToolOutputTail::lastLines() const
{
    QStringList lines = QString::fromLocal8Bit(m_tail).split(QLatin1Char('\n'));
    if (m_cut && !lines.isEmpty())
        lines.removeFirst();  // the start of that line was dropped
    QStringList kept;
    // Walks from the end so that skipped lines don't use up the ten; prepending restores the
    // printed order. Blank lines between kept ones do count.
    for (qsizetype i = lines.size() - 1; i >= 0 && kept.size() < kOutputLines; --i) {
        QString line = lines[i];
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty() && kept.isEmpty())
            continue;  // trailing blank lines
        if (m_dropWineChatter && IsWineChatter(line))
            continue;
        if (line.size() > kOutputLineChars)
            line = line.left(kOutputLineChars) + QStringLiteral("…");
        kept.prepend(line);
    }
    return kept.join(QLatin1Char('\n'));
}
