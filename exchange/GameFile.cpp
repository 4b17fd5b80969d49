#include "GameFile.h"

#include "AtomicFile.h"
#include "NativePath.h"
#include "ReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace {

const QString kSystemFolderName = QStringLiteral("system");
const QString kGameIniName = QStringLiteral("l2.ini");

// Entries of folder named `name`, the exact spelling first, then any other
// letter case in a stable order. Names are compared case-insensitively
// because players copy games between file systems that differ in that.
QStringList NamesMatching(const QString& folder, const QString& name, QDir::Filters kind)
{
    QStringList names;
    QDir dir(folder);
    if (!dir.exists())
        return names;
    if (QFileInfo(dir.filePath(name)).exists())
        names << name;
    const QStringList entries = dir.entryList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            names << entry;
    }
    return names;
}

// l2.ini (any letter case) directly in folder, or empty.
QString GameIniIn(const QString& folder)
{
    for (const QString& name : NamesMatching(folder, kGameIniName, QDir::Files)) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

QString FindGameIniFile(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    for (const QString& systemName : NamesMatching(folder, kSystemFolderName, QDir::Dirs)) {
        const QString found = GameIniIn(QDir(folder).filePath(systemName));
        if (!found.isEmpty())
            return found;
    }
    // Players often pick the system folder itself instead of the game's root.
    const QString folderName = QDir(QDir::cleanPath(folder)).dirName();
    if (folderName.compare(kSystemFolderName, Qt::CaseInsensitive) == 0)
        return GameIniIn(folder);
    return {};
}

ReplaceResult ReplaceGameIniFile(const QString& gameIniPath, const QByteArray& newContent,
                                 const std::optional<QByteArray>& backup)
{
    const QFileInfo info(gameIniPath);
    if (!info.exists()) {
        return {false, QStringLiteral("Файл настроек игры %1 больше не найден, поэтому новые настройки "
                                      "никуда не записаны. Загрузите настройки игры заново и сохраните ещё раз.")
                           .arg(NativePath(gameIniPath))};
    }
    if (!info.isFile()) {
        return {false, QStringLiteral("%1 теперь не файл, а папка или что-то иное, поэтому новые настройки "
                                      "не записаны. Проверьте папку игры и загрузите настройки заново.")
                           .arg(NativePath(gameIniPath))};
    }
    // The permission bits, not only the answer to "may I write": an
    // administrator may write anywhere, yet a file the player marked
    // read-only must stay as it is.
    const QFileDevice::Permissions permissions = info.permissions();
    if (IsReadOnly(info)) {
        return {false, QStringLiteral("Файл настроек игры %1 доступен только для чтения, поэтому он не изменён. "
                                      "Разрешите запись в него (снимите атрибут «только чтение») и сохраните ещё раз.")
                           .arg(NativePath(gameIniPath))};
    }

    const QString folder = NativePath(info.absolutePath());
    const QString backupPath = gameIniPath + QStringLiteral(".bak");
    if (backup && !WriteFileAtomically(backupPath, *backup, permissions)) {
        return {false, QStringLiteral("Не удалось записать резервную копию %1, поэтому файл настроек игры не изменён. "
                                      "Проверьте, что в папку %2 можно записывать и на диске есть место, "
                                      "и сохраните ещё раз.")
                           .arg(NativePath(backupPath), folder)};
    }
    if (!WriteFileAtomically(gameIniPath, newContent, permissions)) {
        return {false, QStringLiteral("Не удалось записать новый файл настроек в папку %1, поэтому файл игры "
                                      "не изменён. Проверьте, что в эту папку можно записывать и на диске "
                                      "есть место, и сохраните ещё раз.")
                           .arg(folder)};
    }
    return {true, {}};
}
