// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of what the codec tool prints, however much that is: the last
// lines, each cut to a readable length, without Wine's own lines when the
// tool ran through wine. Shown to the player with a failure.

#include <QByteArray>
#include <QString>

class ToolOutputTail {
public:
    explicit ToolOutputTail(bool dropWineChatter)
        : m_dropWineChatter(dropWineChatter)
    {
    }

    void append(const QByteArray& bytes);
    QString lastLines() const;

private:
    QByteArray m_tail;
    bool m_cut = false;
    bool m_dropWineChatter = false;
};
