// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QString>

QList<int> ProgramIconSizes()
{
    // From resources/CMakeLists.txt, which also embeds and installs the images.
    return {QUELLMARK_ICON_SIZES};
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : ProgramIconSizes())
        icon.addFile(QStringLiteral(":/quellmark/icons/quellmark-%1.png").arg(size), QSize(size, size));
    return icon;
}
