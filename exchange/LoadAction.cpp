#include "LoadAction.h"

#include "CodecChoice.h"
#include "CodecRequests.h"
#include "EncodedFile.h"
#include "FileOps.h"
#include "GameFile.h"
#include "NativePath.h"
#include "DecodedSettings.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A failed load leaves nothing a save could mistake for a loaded file. The
// message names the folder that was tried: the link still names the folder
// whose values are on screen.
LoadOutcome Fail(ExchangeSession& session, ActionReporter& reporter, const QString& message)
{
    session.loadCompleted = false;
    session.decodedBase.clear();
    session.loadedGameFile.clear();
    session.shownAtLoad = {};
    session.GameIniPath.clear();
    reporter.showError(QStringLiteral("Настройки игры из папки %1 не загружены.\n")
                           .arg(NativePath(session.lastChosenFolder))
                       + message);
    return LoadOutcome::Failed;
}

// The same, once the tool has run: what it left is not kept either.
LoadOutcome FailAfterDecode(const WorkFolder& work, ExchangeSession& session, ActionReporter& reporter,
                            const QString& message)
{
    fileops::RemoveFile(work.decodedFile());
    return Fail(session, reporter, message);
}

QString PromptStartFolder(const ExchangeSession& session)
{
    if (!session.lastChosenFolder.isEmpty() && QFileInfo(session.lastChosenFolder).isDir())
        return session.lastChosenFolder;
    return QDir::homePath();
}

// True when the work folder is the folder that holds the game's file: the
// local copy "l2.ini" would then be the game's file itself.
bool WorkFolderHoldsGameFile(const WorkFolder& work, const QString& gameIniFile)
{
    const QString gameFolder = QFileInfo(gameIniFile).canonicalPath();
    const QString workFolder = QFileInfo(work.path()).canonicalFilePath();
    return !gameFolder.isEmpty() && gameFolder == workFolder;
}

// Removes a working file and says whether it is gone.
bool RemoveWorkingFile(const QString& path)
{
    fileops::RemoveFile(path);
    return !QFileInfo::exists(path);
}

} // namespace

LoadOutcome RunLoadAction(const WorkFolder& work, ExchangeSession& session, FolderPrompt& prompt,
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
    session.LocalIniPath = work.localCopy();
    session.DecodeParameters = DecodeArguments();
    session.CodecToolPath = work.codecTool();
    session.codec = ChooseCodec(work);
    const QString codecName = CodecNameCapitalised(session.codec);

    const QString gameIniFile = FindGameIniFile(folder);
    if (gameIniFile.isEmpty()) {
        return Fail(session, reporter,
                    QStringLiteral("В папке %1 не найден файл настроек игры %2. Укажите папку, в которую "
                                   "установлена игра (в ней есть папка system), и загрузите настройки снова.")
                        .arg(NativePath(folder), NativePath(QStringLiteral("system/l2.ini"))));
    }
    if (WorkFolderHoldsGameFile(work, gameIniFile)) {
        return Fail(session, reporter,
                    QStringLiteral("Программа лежит в папке игры %1, рядом с файлом настроек игры, и её рабочая "
                                   "копия совпала бы с этим файлом. Файл игры не тронут. Перенесите программу "
                                   "(вместе с %2, если он у вас есть) в отдельную папку и загрузите настройки снова.")
                        .arg(NativePath(QFileInfo(gameIniFile).absolutePath()), QString::fromLatin1(kCodecToolName)));
    }

    // Old working files go only now, once it is sure they are not the game's.
    // A decoded file left from earlier must never be read as this load's.
    const QString decodedFile = work.decodedFile();
    if (!RemoveWorkingFile(decodedFile)) {
        return Fail(session, reporter,
                    QStringLiteral("Не удалось удалить старый рабочий файл %1. Проверьте, что в рабочую папку Quellmark "
                                   "можно записывать, и загрузите настройки снова.")
                        .arg(NativePath(decodedFile)));
    }
    const QString localCopy = session.LocalIniPath;
    if (fileops::FileExists(localCopy))
        fileops::RemoveFile(localCopy);
    if (!fileops::CopyFailIfExists(gameIniFile, localCopy)) {
        fileops::RemoveFile(localCopy);
        if (!fileops::CopyFailIfExists(gameIniFile, localCopy)) {
            return Fail(session, reporter,
                        QStringLiteral("Не удалось скопировать файл настроек игры %1 в рабочую папку Quellmark %2. "
                                       "Проверьте, что файл игры можно прочитать, а в рабочую папку Quellmark можно "
                                       "записывать и на диске есть место, и загрузите настройки снова.")
                            .arg(NativePath(gameIniFile), NativePath(work.path())));
        }
    }

    // The backup of this load is the game's file exactly as copied here.
    const WholeFile copied = ReadWholeFile(localCopy);
    if (!copied.ok()) {
        return Fail(session, reporter,
                    QStringLiteral("Не удалось прочитать копию файла настроек игры %1. Проверьте рабочую папку Quellmark "
                                   "и загрузите настройки снова.")
                        .arg(NativePath(localCopy)));
    }

    CodecRequest decodeRequest = DecodeRequest(work, session);
    decodeRequest.playersFile = gameIniFile;
    const CodecResult decoded = RunCodec(decodeRequest);
    if (decoded.failure == CodecFailure::Stopped) {
        // Stopped by the player: what was loaded before stays loaded.
        fileops::RemoveFile(decodedFile);
        reporter.showStopped(QStringLiteral("Загрузка остановлена. Настройки на экране и файл игры не изменились."));
        return LoadOutcome::Stopped;
    }
    if (!decoded.ok) {
        QString message = QStringLiteral("%1 не раскодировал файл настроек. %2").arg(codecName, decoded.message);
        if (decoded.failure == CodecFailure::ReportedError)
            message += QStringLiteral(" Проверьте, что %1 подходит к вашей версии игры, и загрузите настройки снова.")
                           .arg(CodecName(session.codec));
        return FailAfterDecode(work, session, reporter, message);
    }

    const WholeFile output = ReadWholeFile(decodedFile);
    const QByteArray& bytes = output.bytes;
    if (!output.ok() || bytes.isEmpty()) {
        return FailAfterDecode(work, session, reporter,
                    QStringLiteral("Не удалось прочитать раскодированный файл %1. Проверьте, что его не держит "
                                   "другая программа, и загрузите настройки снова.")
                        .arg(NativePath(decodedFile)));
    }
    if (!LooksDecoded(bytes)) {
        return FailAfterDecode(work, session, reporter,
                    QStringLiteral("Файл %1, который оставил %2, не похож на раскодированные настройки "
                                   "игры: в нём нет ни одного раздела вида [Имя]. Проверьте, что %2 "
                                   "подходит к вашей версии игры, и загрузите настройки снова.")
                        .arg(NativePath(decodedFile), CodecName(session.codec)));
    }

    session.GameIniPath = gameIniFile;
    session.decodedBase = bytes;
    session.loadedGameFile = copied.bytes;
    session.backupWritten = false;  // the first save of this load writes l2.ini.bak
    session.loadCompleted = true;
    session.shownAtLoad = ReadDecodedSettings(controls, decodedFile);
    // Only now: the link names the folder whose values are on screen.
    if (setLinkCaption)
        setLinkCaption(folder);
    return LoadOutcome::Loaded;
}
