// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleGameFile.h"

#include <QFile>

QByteArray SampleGameFile()
{
    QFile file(QStringLiteral(":/quellmark-tests/sample-l2.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The sample game file is missing from the test program's resources");
    // Kept with LF in the repository, like every other text there.
    return file.readAll().replace("\n", "\r\n");
}
