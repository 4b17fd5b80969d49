// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include "WorkFolder.h"

#include <QCoreApplication>

// Passes the executable's folder through WorkFolder, which decides the path's form.
QString ProgramFolder()
{
    return WorkFolder(QCoreApplication::applicationDirPath()).path();
}
