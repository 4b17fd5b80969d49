// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeFile.h"

#include <QFile>

WholeFile ReadWholeFile(const QString& path)
{
    WholeFile result;
    QFile file(path);
    result.opened = file.open(QIODevice::ReadOnly);
    if (!result.opened)
        return result;
    result.bytes = file.readAll();
    // A size that differs from what was read means the file changed under
    // us or the read stopped early; either way the bytes are not the file.
    result.whole = file.error() == QFileDevice::NoError && (file.isSequential() || result.bytes.size() == file.size());
    return result;
}
