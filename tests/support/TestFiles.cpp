// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// Reads and writes whole files and looks up paths for tests, turning failures into visible
// results.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable: " + path.toUtf8() + ">";
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Flushing hands Qt's buffered bytes to the system, so a late write error still counts here.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
    if (!written)
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return written;
}

bool Exists(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one.
    return info.exists() || info.isSymLink();
}
