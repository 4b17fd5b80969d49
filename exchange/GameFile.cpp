#include "GameFile.h"

#include "AtomicFile.h"
#include "GameFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

const QString kSystemFolderName = QStringLiteral("system");
const QString kGameIniName = QStringLiteral("l2.ini");
const QString kDefaultEncodingNumber = QStringLiteral("280");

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

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// On Windows a rename over a file is refused while another program has it
// open (and the replace has already waited for it); elsewhere nothing holds a
// file against a rename, so a refusal is some other fault of the folder.
#ifdef Q_OS_WIN
constexpr bool kRenameRefusedMeansBusy = true;
#else
constexpr bool kRenameRefusedMeansBusy = false;
#endif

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

namespace {

// The three header digits, or nothing when bytes do not begin with the
// encoded header. Built by hand: the header is little-endian whatever the
// host's byte order.
std::optional<QString> HeaderNumber(const QByteArray& bytes)
{
    if (bytes.size() < 28)
        return std::nullopt;
    QString header;
    for (int i = 0; i < 14; ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        header += QChar(static_cast<char16_t>(low | (high << 8)));
    }
    if (!header.startsWith(QStringLiteral("Lineage2Ver")))
        return std::nullopt;
    const QString digits = header.mid(11, 3);
    if (!IsEncodingNumber(digits))
        return std::nullopt;
    return digits;
}

} // namespace

bool IsEncodingNumber(const QString& number)
{
    if (number.size() != 3)
        return false;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString EncodingNumberOf(const QString& gameIniPath)
{
    QFile file(gameIniPath);
    if (!file.open(QIODevice::ReadOnly))
        return kDefaultEncodingNumber;
    return HeaderNumber(file.read(28)).value_or(kDefaultEncodingNumber);
}

bool HasEncodedHeader(const QByteArray& bytes)
{
    return HeaderNumber(bytes).has_value();
}

bool LooksLikeDecodedSettings(const QByteArray& bytes)
{
    // Dropping the zero bytes makes the ASCII of UTF-16 text (either byte
    // order) readable as single bytes; brackets and the header are ASCII.
    QByteArray ascii = bytes;
    ascii.removeIf([](char c) { return c == '\0'; });
    if (ascii.startsWith("\xFF\xFE") || ascii.startsWith("\xFE\xFF"))
        ascii.remove(0, 2);
    else if (ascii.startsWith("\xEF\xBB\xBF"))
        ascii.remove(0, 3);
    if (ascii.startsWith("Lineage2Ver"))
        return false;  // the encoded form, not the decoded text
    ascii.replace('\r', '\n');  // a line may end at CR alone, as the INI reader takes it

    for (const QByteArray& line : ascii.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.size() > 2 && trimmed.startsWith('[') && trimmed.endsWith(']'))
            return true;
    }
    return false;
}

ReplaceResult ReplaceGameIniFile(const QString& gameIniPath, const QByteArray& newContent,
                                 const std::optional<QByteArray>& backup)
{
    const QFileInfo info(gameIniPath);
    if (!info.exists()) {
        return {false, QStringLiteral("Файл настроек игры %1 больше не найден, поэтому новые настройки "
                                      "никуда не записаны. Загрузите настройки игры заново и сохраните ещё раз.")
                           .arg(Native(gameIniPath))};
    }
    if (!info.isFile()) {
        return {false, QStringLiteral("%1 теперь не файл, а папка или что-то иное, поэтому новые настройки "
                                      "не записаны. Проверьте папку игры и загрузите настройки заново.")
                           .arg(Native(gameIniPath))};
    }
    const QFileDevice::Permissions permissions = info.permissions();
    switch (GameFileWriteAccess(gameIniPath)) {
    case WriteAccess::ReadOnly:
        return {false, QStringLiteral("Файл настроек игры %1 доступен только для чтения, поэтому он не изменён. "
                                      "Разрешите запись в него (снимите атрибут «только чтение») и сохраните ещё раз.")
                           .arg(Native(gameIniPath))};
    case WriteAccess::Denied:
        return {false, QStringLiteral("Windows не разрешает записывать в файл настроек игры %1, поэтому он не изменён. "
                                      "Разрешите запись в него (например, запустите Quellmark от имени "
                                      "администратора) и сохраните ещё раз.")
                           .arg(Native(gameIniPath))};
    case WriteAccess::Allowed:
        break;
    }

    const QString folder = Native(info.absolutePath());
    const QString backupPath = gameIniPath + QStringLiteral(".bak");
    if (backup) {
        const AtomicWriteResult written = ReplaceWhenFree(backupPath, *backup, permissions);
        if (written == AtomicWriteResult::NotReplaced && kRenameRefusedMeansBusy) {
            return {false, QStringLiteral("Резервная копия %1 открыта другой программой, поэтому файл настроек игры "
                                          "не изменён. Закройте эту программу и сохраните ещё раз.")
                               .arg(Native(backupPath))};
        }
        if (written != AtomicWriteResult::Written) {
            return {false, QStringLiteral("Не удалось записать резервную копию %1, поэтому файл настроек игры не изменён. "
                                          "Проверьте, что в папку %2 можно записывать и на диске есть место, "
                                          "и сохраните ещё раз.")
                               .arg(Native(backupPath), folder)};
        }
    }
    const AtomicWriteResult written = ReplaceWhenFree(gameIniPath, newContent, permissions);
    if (written == AtomicWriteResult::NotReplaced && kRenameRefusedMeansBusy) {
        return {false, QStringLiteral("Файл настроек игры %1 открыт другой программой (например, игрой), поэтому "
                                      "он не изменён. Закройте эту программу и сохраните ещё раз.")
                           .arg(Native(gameIniPath))};
    }
    if (written != AtomicWriteResult::Written) {
        return {false, QStringLiteral("Не удалось записать новый файл настроек в папку %1, поэтому файл игры "
                                      "не изменён. Проверьте, что в эту папку можно записывать и на диске "
                                      "есть место, и сохраните ещё раз.")
                           .arg(folder)};
    }
    return {true, {}};
}
