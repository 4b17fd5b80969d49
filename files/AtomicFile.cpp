#include "AtomicFile.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);   // temporary file and rename, or nothing
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // flush() before commit(): Qt 6.4's commit() misses a failed write of
    // the last buffered bytes (a full disk) and would rename a cut file.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;   // the destructor drops the temporary file
    if (permissions && !file.setPermissions(permissions))
        return false;
    return file.commit();
}
