// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileOps.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace fileops {

namespace {

// Writes all of source into out; false on any read or write failure.
bool CopyContent(QFile& source, QFile& out)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = source.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return source.atEnd();
        if (out.write(buffer, got) != got)
            return false;
    }
}

}  // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool SomethingIsAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool RemoveFile(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    return QFile::remove(path);
}

bool RemoveLeftover(const QString& path)
{
    if (SomethingIsAt(path))
        RemoveFile(path);
    return !SomethingIsAt(path);
}

bool CopyFailIfExists(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty() || !FileExists(source) || SomethingIsAt(target))
        return false;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;

    // The copy is made under a temporary name beside the target and only then
    // given the target's name, so a failed copy never leaves half a file
    // under that name; the rename refuses to replace a file that appeared
    // meanwhile.
    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.absolutePath() + QLatin1String("/.") + targetInfo.fileName()
                       + QLatin1String(".XXXXXX"));
    if (!out.open())
        return false;
    out.setAutoRemove(false);
    const QString temporaryName = out.fileName();

    bool copied = CopyContent(in, out) && out.flush();
    if (copied) {
        out.setPermissions(in.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                           | QFile::WriteUser);
        copied = out.rename(target);
    }
    if (!copied) {
        out.close();
        QFile::remove(temporaryName);
    }
    return copied;
}

}  // namespace fileops
