#include "LoadAction.h"

#include "CodecTool.h"
#include "FileOps.h"
#include "GameFile.h"
#include "NumberFields.h"
#include "ProgramFolder.h"
#include "SettingsCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A failed load leaves nothing a save could mistake for a loaded file. The
// message names the folder that was tried: the link still names the folder
// whose values are on screen.
LoadOutcome Fail(ExchangeSession& session, ActionReporter& reporter, const QString& message)
{
    session.loadCompleted = false;
    session.decodedBase.clear();
    session.loadedGameFile.clear();
    session.loadedTexts.clear();
    session.GameIniPath.clear();
    reporter.showError(QStringLiteral("Настройки игры из папки %1 не загружены.\n")
                           .arg(Native(session.lastChosenFolder))
                       + message);
    return LoadOutcome::Failed;
}

// The same, once the tool has run: what it left is not kept either.
LoadOutcome FailAfterDecode(ExchangeSession& session, ActionReporter& reporter, const QString& message)
{
    fileops::RemoveFile(ProgramFile(QString::fromLatin1(kDecodedIniName)));
    return Fail(session, reporter, message);
}

QString PromptStartFolder(const ExchangeSession& session)
{
    if (!session.lastChosenFolder.isEmpty() && QFileInfo(session.lastChosenFolder).isDir())
        return session.lastChosenFolder;
    return QDir::homePath();
}

// True when the program's own folder is the folder that holds the game's
// file: the local copy "l2.ini" would then be the game's file itself.
bool ProgramSitsBesideGameFile(const QString& gameIniFile)
{
    const QString gameFolder = QFileInfo(gameIniFile).canonicalPath();
    const QString programFolder = QFileInfo(ProgramFolder()).canonicalFilePath();
    return !gameFolder.isEmpty() && gameFolder == programFolder;
}

// Removes a working file and says whether it is gone.
bool RemoveWorkingFile(const QString& path)
{
    fileops::RemoveFile(path);
    return !QFileInfo::exists(path);
}

} // namespace

LoadOutcome RunLoadAction(ExchangeSession& session, FolderPrompt& prompt,
                          ActionReporter& reporter, SettingControls& controls,
                          const std::function<void(const QString&)>& setLinkCaption)
{
    const std::optional<QString> chosen = prompt.askFolder(PromptStartFolder(session));
    if (!chosen || chosen->isEmpty())
        return LoadOutcome::Cancelled;

    const QString folder = *chosen;
    // The next prompt starts here even if this load fails: the player most
    // likely wants to look around the folder that did not work.
    session.lastChosenFolder = folder;
    session.LocalIniPath = ProgramFile(QString::fromLatin1(kLocalIniName));
    session.DecodeParameters = DecodeArguments();
    session.CodecToolPath = ProgramFile(QString::fromLatin1(kCodecToolName));

    const QString gameIniFile = FindGameIniFile(folder);
    if (gameIniFile.isEmpty()) {
        return Fail(session, reporter,
                    QStringLiteral("В папке %1 не найден файл настроек игры %2. Укажите папку, в которую "
                                   "установлена игра (в ней есть папка system), и загрузите настройки снова.")
                        .arg(Native(folder), Native(QStringLiteral("system/l2.ini"))));
    }
    if (ProgramSitsBesideGameFile(gameIniFile)) {
        return Fail(session, reporter,
                    QStringLiteral("Программа лежит в папке игры %1, рядом с файлом настроек игры, и её рабочая "
                                   "копия совпала бы с этим файлом. Файл игры не тронут. Перенесите программу "
                                   "вместе с l2encdec.exe в отдельную папку и загрузите настройки снова.")
                        .arg(Native(QFileInfo(gameIniFile).absolutePath())));
    }

    // Old working files go only now, once it is sure they are not the game's.
    // A decoded file left from earlier must never be read as this load's.
    const QString decodedFile = ProgramFile(QString::fromLatin1(kDecodedIniName));
    if (!RemoveWorkingFile(decodedFile)) {
        return Fail(session, reporter,
                    QStringLiteral("Не удалось удалить старый рабочий файл %1. Проверьте, что в папку программы "
                                   "можно записывать, и загрузите настройки снова.")
                        .arg(Native(decodedFile)));
    }
    const QString localCopy = session.LocalIniPath;
    if (fileops::FileExists(localCopy))
        fileops::RemoveFile(localCopy);
    if (!fileops::CopyFailIfExists(gameIniFile, localCopy)) {
        fileops::RemoveFile(localCopy);
        if (!fileops::CopyFailIfExists(gameIniFile, localCopy)) {
            return Fail(session, reporter,
                        QStringLiteral("Не удалось скопировать файл настроек игры %1 в папку программы %2. "
                                       "Проверьте, что файл игры можно прочитать, а в папку программы можно "
                                       "записывать и на диске есть место, и загрузите настройки снова.")
                            .arg(Native(gameIniFile), Native(ProgramFolder())));
        }
    }

    // The backup of this load is the game's file exactly as copied here.
    QFile copied(localCopy);
    QByteArray loadedGameFile;
    if (copied.open(QIODevice::ReadOnly))
        loadedGameFile = copied.readAll();
    if (copied.error() != QFileDevice::NoError || loadedGameFile.size() != copied.size()) {
        return Fail(session, reporter,
                    QStringLiteral("Не удалось прочитать копию файла настроек игры %1. Проверьте папку программы "
                                   "и загрузите настройки снова.")
                        .arg(Native(localCopy)));
    }

    CodecRequest request;
    request.program = session.CodecToolPath;
    request.arguments = session.DecodeParameters;
    request.workingFolder = ProgramFolder();
    request.outputFile = decodedFile;
    request.expectEncoded = false;
    request.timeLimitMs = session.codecTimeLimitMs;
    request.activity = QStringLiteral("раскодирует файл настроек игры");
    request.watch = session.runWatch;
    const CodecResult decoded = RunCodecTool(request);
    if (decoded.failure == CodecFailure::Stopped) {
        // Stopped by the player: what was loaded before stays loaded.
        fileops::RemoveFile(decodedFile);
        reporter.showStopped(QStringLiteral("Загрузка остановлена. Настройки на экране и файл игры не изменились."));
        return LoadOutcome::Stopped;
    }
    if (!decoded.ok) {
        return FailAfterDecode(session, reporter,
                               QStringLiteral("l2encdec.exe не раскодировал файл настроек. %1").arg(decoded.message));
    }
    // A tool that reports failure may have written only part of its output.
    if (decoded.exitCode != 0) {
        return FailAfterDecode(session, reporter,
                               QStringLiteral("l2encdec.exe сообщил об ошибке (код выхода %1), поэтому то, что он "
                                              "записал, не используется. Проверьте, что l2encdec.exe подходит к "
                                              "вашей версии игры, и загрузите настройки снова.")
                                   .arg(decoded.exitCode));
    }

    QFile output(decodedFile);
    QByteArray bytes;
    if (output.open(QIODevice::ReadOnly))
        bytes = output.readAll();
    if (output.error() != QFileDevice::NoError || bytes.isEmpty()) {
        return FailAfterDecode(session, reporter,
                    QStringLiteral("Не удалось прочитать раскодированный файл %1. Проверьте, что его не держит "
                                   "другая программа, и загрузите настройки снова.")
                        .arg(Native(decodedFile)));
    }
    if (!LooksLikeDecodedSettings(bytes)) {
        return FailAfterDecode(session, reporter,
                    QStringLiteral("Файл %1, который оставил l2encdec.exe, не похож на раскодированные настройки "
                                   "игры: в нём нет ни одного раздела вида [Имя]. Проверьте, что l2encdec.exe "
                                   "подходит к вашей версии игры, и загрузите настройки снова.")
                        .arg(Native(decodedFile)));
    }

    session.GameIniPath = gameIniFile;
    session.decodedBase = bytes;
    session.loadedGameFile = loadedGameFile;
    session.backupWritten = false;  // the first save of this load writes l2.ini.bak
    session.loadCompleted = true;
    ReadDecodedSettings(controls, decodedFile);
    session.loadedTexts = NumberFieldTexts(controls);
    // Only now: the link names the folder whose values are on screen.
    if (setLinkCaption)
        setLinkCaption(folder);
    return LoadOutcome::Loaded;
}
