#include "ProgramIcon.h"

#include <QString>

QList<int> ProgramIconSizes()
{
    return {16, 24, 32, 48, 64, 96, 128};
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : ProgramIconSizes())
        icon.addFile(QStringLiteral(":/quellmark/icons/quellmark-%1.png").arg(size), QSize(size, size));
    return icon;
}
