#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

// A root folder ("/", "C:/") keeps its separator; any other loses it.
bool IsRootFolder(const QString& folder)
{
    return folder == QLatin1String("/")
        || (folder.size() == 3 && folder[1] == QLatin1Char(':') && folder[2] == QLatin1Char('/'));
}

QString WithoutTrailingSeparator(QString folder)
{
    while (folder.endsWith(QLatin1Char('/')) && !IsRootFolder(folder))
        folder.chop(1);
    return folder;
}

} // namespace

QString ProgramFolder()
{
    const QString& chosen = FolderOverride();
    const QString folder = chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
    return WithoutTrailingSeparator(QDir::fromNativeSeparators(folder));
}

void SetProgramFolderOverride(const QString& folder)
{
    FolderOverride() = folder;
}

QString ProgramFile(const QString& bareName)
{
    const QString folder = ProgramFolder();
    // Without a folder (no application object yet) there is nowhere to put
    // a working file; a bare name would land in whatever the current folder is.
    if (folder.isEmpty())
        return QString();
    QString name = QDir::fromNativeSeparators(bareName);
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (name.isEmpty())
        return folder;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}
