#include "ProgramFolder.h"

#include "WorkFolder.h"

#include <QCoreApplication>

QString ProgramFolder()
{
    return WorkFolder(QCoreApplication::applicationDirPath()).path();
}
