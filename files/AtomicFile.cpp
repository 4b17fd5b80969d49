// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <QSaveFile>

AtomicWriteResult WriteFileAtomicallyOrSayWhy(const QString& path, const QByteArray& bytes,
                                              QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);  // temporary file and rename, or nothing
    if (!file.open(QIODevice::WriteOnly))
        return AtomicWriteResult::Failed;
    // flush() before commit(): Qt 6.4's commit() misses a failed write of
    // the last buffered bytes (a full disk) and would rename a cut file.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return AtomicWriteResult::Failed;  // the destructor drops the temporary file
    if (permissions && !file.setPermissions(permissions))
        return AtomicWriteResult::Failed;
    if (file.commit())
        return AtomicWriteResult::Written;
    // commit() removes the temporary file on any failure. RenameError is its
    // final MoveFileEx (Windows) or rename (elsewhere) being refused.
    return file.error() == QFileDevice::RenameError ? AtomicWriteResult::NotReplaced : AtomicWriteResult::Failed;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    return WriteFileAtomicallyOrSayWhy(path, bytes, permissions) == AtomicWriteResult::Written;
}
