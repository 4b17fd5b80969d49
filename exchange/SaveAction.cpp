#include "SaveAction.h"

#include "AtomicFile.h"

#include "CodecTool.h"
#include "FileOps.h"
#include "GameFile.h"
#include "IniFile.h"
#include "NumberFields.h"
#include "ProgramFolder.h"
#include "SettingsCatalogue.h"

#include <QDir>
#include <QFile>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The decoded file always starts from the whole file of the last load, so a
// save never encodes a file that holds only the sixteen keys. Written through
// a temporary file, so a failure leaves no half file behind.
void WriteBase(const QString& decodedFile, const QByteArray& base)
{
    if (!WriteFileAtomically(decodedFile, base))
        throw EIniFileException(decodedFile);
}

QByteArray ReadWhole(const QString& path, bool* ok)
{
    QFile file(path);
    QByteArray bytes;
    *ok = file.open(QIODevice::ReadOnly);
    if (*ok) {
        bytes = file.readAll();
        *ok = file.error() == QFileDevice::NoError && bytes.size() == file.size();
    }
    return bytes;
}

// Both working files go after every save that got past writing the decoded
// file, whether it succeeded or not: the next save rebuilds "dec-l2.ini" from
// the kept base, and an "enc-dec-l2.ini" left behind could later pass for a
// fresh result. The local copy "l2.ini" stays.
void RemoveWorkingFiles()
{
    fileops::RemoveFile(ProgramFile(QString::fromLatin1(kDecodedIniName)));
    fileops::RemoveFile(ProgramFile(QString::fromLatin1(kEncodedIniName)));
}

enum class DecodeBack { Same, SomethingElse, Stopped };

// A tool that stops half way yet ends with exit code 0 (a full disk it does
// not notice) leaves a good header over half a body. Decoding the result
// back must then give exactly the file that was encoded. Only a decode that
// works and gives something else counts against the result: a tool that
// cannot decode its own output proves nothing either way.
DecodeBack DecodeBackAndCompare(const ExchangeSession& session, const QByteArray& encodedFrom)
{
    const QString encodedName = QString::fromLatin1(kEncodedIniName);
    const QString checkFile = ProgramFile(QStringLiteral("dec-") + encodedName);
    CodecRequest request;
    request.program = session.CodecToolPath;
    request.arguments = {QStringLiteral("-s"), encodedName};
    request.workingFolder = ProgramFolder();
    request.outputFile = checkFile;
    request.timeLimitMs = session.codecTimeLimitMs;
    request.activity = QStringLiteral("проверяет закодированный файл");
    request.watch = session.runWatch;
    const CodecResult decoded = RunCodecTool(request);
    bool readOk = false;
    const QByteArray back = decoded.ok && decoded.exitCode == 0 ? ReadWhole(checkFile, &readOk) : QByteArray();
    fileops::RemoveFile(checkFile);
    if (decoded.failure == CodecFailure::Stopped)
        return DecodeBack::Stopped;
    return readOk && back != encodedFrom ? DecodeBack::SomethingElse : DecodeBack::Same;
}

SaveOutcome Stopped(ActionReporter& reporter)
{
    RemoveWorkingFiles();
    reporter.showStopped(QStringLiteral("Сохранение остановлено. Файл настроек игры не изменён."));
    return SaveOutcome::Stopped;
}

// Asks until the player confirms three digits (blanks around them do not
// count) or cancels. Anything else is refused before the tool runs, and the
// prompt opens again with the text as typed.
std::optional<QString> AskEncodingNumber(NumberPrompt& prompt, ActionReporter& reporter, QString offered)
{
    for (;;) {
        const std::optional<QString> typed = prompt.askNumber(offered);
        if (!typed)
            return std::nullopt;
        const QString number = typed->trimmed();
        if (IsEncodingNumber(number))
            return number;
        reporter.showError(QStringLiteral("Номер ключа «%1» не подходит: нужны три цифры, например «413». "
                                          "Введите номер ещё раз.")
                               .arg(*typed));
        offered = *typed;
    }
}

SaveOutcome Fail(ActionReporter& reporter, const QString& message)
{
    RemoveWorkingFiles();
    reporter.showError(QStringLiteral("Настройки не сохранены.\n") + message);
    return SaveOutcome::Failed;
}

} // namespace

SaveOutcome RunSaveAction(ExchangeSession& session, NumberPrompt& prompt,
                          ActionReporter& reporter, const SettingControls& controls)
{
    // Checked before the prompt: a number that cannot be used is not asked for.
    if (!session.loadCompleted || session.decodedBase.isEmpty() || session.GameIniPath.isEmpty()) {
        reporter.showError(QStringLiteral("Сначала загрузите настройки игры: нажмите «1.Укажите папку с игрой...» "
                                          "и выберите папку игры. Сохранять пока нечего, файл игры не изменён."));
        return SaveOutcome::Refused;
    }

    // A value typed into a number field that the game would misread is
    // refused before anything runs.
    if (const std::optional<QString> unreadable = UnreadableNumberField(controls, session.loadedTexts)) {
        reporter.showError(QStringLiteral("Настройки не сохранены.\n") + *unreadable
                           + QStringLiteral("\nФайл настроек игры не изменён."));
        return SaveOutcome::Refused;
    }

    const std::optional<QString> number = AskEncodingNumber(prompt, reporter, EncodingNumberOf(session.GameIniPath));
    if (!number)
        return SaveOutcome::Cancelled;

    // Throws EIniFileException ("Unable to write to <dec-l2.ini>") for the
    // caller to show; nothing has been started or replaced by then.
    const QString decodedFile = ProgramFile(QString::fromLatin1(kDecodedIniName));
    WriteBase(decodedFile, session.decodedBase);
    WriteDecodedSettings(controls, decodedFile);

    bool readOk = false;
    const QByteArray saved = ReadWhole(decodedFile, &readOk);
    if (!readOk || saved.isEmpty()) {
        return Fail(reporter, QStringLiteral("Не удалось прочитать записанный файл %1, поэтому файл настроек игры "
                                             "не изменён. Проверьте папку программы и сохраните ещё раз.")
                                  .arg(Native(decodedFile)));
    }

    const QString encodedFile = ProgramFile(QString::fromLatin1(kEncodedIniName));
    CodecRequest request;
    request.program = session.CodecToolPath;
    request.arguments = EncodeArguments(*number);
    request.workingFolder = ProgramFolder();
    request.outputFile = encodedFile;
    request.expectEncoded = true;
    request.timeLimitMs = session.codecTimeLimitMs;
    request.activity = QStringLiteral("кодирует файл настроек игры");
    request.watch = session.runWatch;
    const CodecResult encoded = RunCodecTool(request);
    if (encoded.failure == CodecFailure::Stopped)
        return Stopped(reporter);
    if (!encoded.ok) {
        return Fail(reporter, QStringLiteral("l2encdec.exe не закодировал файл настроек. %1\n"
                                             "Файл настроек игры не изменён.")
                                  .arg(encoded.message));
    }
    // A tool that reports failure may have written only part of its output.
    if (encoded.exitCode != 0) {
        return Fail(reporter, QStringLiteral("l2encdec.exe сообщил об ошибке (код выхода %1), поэтому то, что он "
                                             "записал, не используется. Проверьте номер ключа и сохраните ещё раз.\n"
                                             "Файл настроек игры не изменён.")
                                  .arg(encoded.exitCode));
    }

    const QByteArray content = ReadWhole(encodedFile, &readOk);
    // Checked here once more, right before the game's file is replaced.
    if (!readOk || !HasEncodedHeader(content)) {
        return Fail(reporter, QStringLiteral("Закодированный файл %1 не удалось прочитать, или он не похож на "
                                             "файл настроек игры, поэтому файл игры не изменён. Проверьте "
                                             "l2encdec.exe и сохраните ещё раз.")
                                  .arg(Native(encodedFile)));
    }

    const DecodeBack check = DecodeBackAndCompare(session, saved);
    if (check == DecodeBack::Stopped)
        return Stopped(reporter);
    if (check == DecodeBack::SomethingElse) {
        return Fail(reporter, QStringLiteral("l2encdec.exe закодировал файл не полностью: раскодированный обратно, "
                                             "он не совпадает с тем, что было записано. Проверьте, что на диске "
                                             "есть место, и сохраните ещё раз.\nФайл настроек игры не изменён."));
    }

    // The backup is written once a load, by its first save: it is the game's
    // file as loaded, never a file this program already edited.
    const std::optional<QByteArray> backup =
        session.backupWritten ? std::nullopt : std::optional<QByteArray>(session.loadedGameFile);
    const ReplaceResult replaced = ReplaceGameIniFile(session.GameIniPath, content, backup);
    if (!replaced.ok)
        return Fail(reporter, replaced.message);
    session.backupWritten = true;

    session.decodedBase = saved;
    RemoveWorkingFiles();
    reporter.showSuccess(QStringLiteral("Настройки сохранены в %1").arg(Native(session.GameIniPath)));
    return SaveOutcome::Saved;
}
