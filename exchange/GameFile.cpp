// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFile.h"

#include "AtomicFile.h"
#include "ExchangeMessages.h"
#include "GameFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Entries of folder named `name`, the exact spelling first, then any other
// letter case in a stable order. Names are compared case-insensitively
// because players copy games between file systems that differ in that.
QStringList NamesMatching(const QString& folder, const QString& name, QDir::Filters kind)
{
    QStringList names;
    QDir dir(folder);
    if (!dir.exists())
        return names;
    // The names as the folder spells them: on a file system that ignores
    // letter case (Windows) the exact name would also "exist" for SYSTEM,
    // and the player would be shown a path that is not on the disk.
    const QStringList entries = dir.entryList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.contains(name, Qt::CaseSensitive))
        names << name;
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            names << entry;
    }
    return names;
}

// l2.ini (any letter case) directly in folder, or empty.
QString GameIniIn(const QString& folder)
{
    for (const QString& name : NamesMatching(folder, QString::fromLatin1(kGameIniName), QDir::Files)) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// On Windows a rename over a file is refused while another program has it
// open (and the replace has already waited for it); elsewhere nothing holds a
// file against a rename, so a refusal is some other fault of the folder.
#ifdef Q_OS_WIN
constexpr bool kRenameRefusedMeansBusy = true;
#else
constexpr bool kRenameRefusedMeansBusy = false;
#endif

}  // namespace

QString GameIniInGameFolder()
{
    return QString::fromLatin1(kGameSystemFolderName) + QLatin1Char('/') + QString::fromLatin1(kGameIniName);
}

QString BackupFileName()
{
    return QString::fromLatin1(kGameIniName) + QLatin1String(kBackupSuffix);
}

QString FindGameIniFile(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    const QString systemFolderName = QString::fromLatin1(kGameSystemFolderName);
    for (const QString& systemName : NamesMatching(folder, systemFolderName, QDir::Dirs)) {
        const QString found = GameIniIn(QDir(folder).filePath(systemName));
        if (!found.isEmpty())
            return found;
    }
    // Players often pick the system folder itself instead of the game's root.
    const QString folderName = QDir(QDir::cleanPath(folder)).dirName();
    if (folderName.compare(systemFolderName, Qt::CaseInsensitive) == 0)
        return GameIniIn(folder);
    return {};
}

namespace {

// Why the game's file must be left alone, if it must: gone, not a file, or
// not writable.
std::optional<QString> CannotReplace(const QString& gameIniPath)
{
    const QFileInfo info(gameIniPath);
    if (!info.exists()) {
        return ExchangeMessages::gameFileGone(gameIniPath);
    }
    if (!info.isFile()) {
        return ExchangeMessages::gameFileNotAFile(gameIniPath);
    }
    switch (GameFileWriteAccess(gameIniPath)) {
    case WriteAccess::ReadOnly:
        return ExchangeMessages::gameFileReadOnly(gameIniPath);
    case WriteAccess::Denied:
        return ExchangeMessages::gameFileDenied(gameIniPath);
    case WriteAccess::Allowed:
        break;
    }
    return std::nullopt;
}

// Writes the backup beside the game's file, with the game file's permissions.
std::optional<QString> WriteBackup(const QString& gameIniPath, const QByteArray& backup,
                                   QFileDevice::Permissions permissions)
{
    const QString backupPath = gameIniPath + QLatin1String(kBackupSuffix);
    const AtomicWriteResult written = ReplaceWhenFree(backupPath, backup, permissions);
    if (written == AtomicWriteResult::NotReplaced && kRenameRefusedMeansBusy) {
        return ExchangeMessages::backupBusy(backupPath);
    }
    if (written != AtomicWriteResult::Written) {
        return ExchangeMessages::backupUnwritten(backupPath, QFileInfo(gameIniPath).absolutePath());
    }
    return std::nullopt;
}

std::optional<QString> WriteGameFile(const QString& gameIniPath, const QByteArray& newContent,
                                     QFileDevice::Permissions permissions)
{
    const AtomicWriteResult written = ReplaceWhenFree(gameIniPath, newContent, permissions);
    if (written == AtomicWriteResult::NotReplaced && kRenameRefusedMeansBusy) {
        return ExchangeMessages::gameFileBusy(gameIniPath);
    }
    if (written != AtomicWriteResult::Written) {
        return ExchangeMessages::gameFileUnwritten(QFileInfo(gameIniPath).absolutePath());
    }
    return std::nullopt;
}

}  // namespace

ReplaceResult ReplaceGameIniFile(const QString& gameIniPath, const QByteArray& newContent,
                                 const std::optional<QByteArray>& backup)
{
    if (const std::optional<QString> refusal = CannotReplace(gameIniPath))
        return {false, *refusal};
    const QFileDevice::Permissions permissions = QFileInfo(gameIniPath).permissions();
    if (backup) {
        if (const std::optional<QString> unwritten = WriteBackup(gameIniPath, *backup, permissions))
            return {false, *unwritten};
    }
    if (const std::optional<QString> unwritten = WriteGameFile(gameIniPath, newContent, permissions))
        return {false, *unwritten};
    return {true, {}};
}
