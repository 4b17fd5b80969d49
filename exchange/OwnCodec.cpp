// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnCodec.h"

#include "AtomicFile.h"
#include "CodecAnnouncement.h"
#include "FileOps.h"
#include "GameFile.h"
#include "NativePath.h"
#include "SettingsCodec.h"
#include "WholeFile.h"
#include "WorkFolder.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace {

CodecResult OwnCodecFailure(CodecFailure failure, const QString& message)
{
    CodecResult result;
    result.failure = failure;
    result.message = message;
    return result;
}

QString OwnCodecStoppedMessage()
{
    return QStringLiteral("Работа встроенного кодировщика остановлена по вашей просьбе; то, что он успел "
                          "записать, удалено.");
}

// What is wrong with a file the own codec cannot decode, naming the file.
QString DecodeProblemText(const DecodedSettings& decoded, const QString& file)
{
    const QString name = NativePath(file);
    switch (decoded.problem) {
    case DecodeProblem::TooShort:
        return QStringLiteral("Файл %1 слишком короткий для закодированного файла настроек: он обрезан или это "
                              "не файл настроек игры.")
            .arg(name);
    case DecodeProblem::NoHeader:
        return QStringLiteral("Файл %1 не похож на закодированный файл настроек игры: в его начале нет заголовка "
                              "Lineage2Ver с номером протокола.")
            .arg(name);
    case DecodeProblem::OtherProtocol:
        return QStringLiteral("Файл %1 закодирован протоколом %2; встроенный кодировщик знает 411–414.")
            .arg(name, QString::number(decoded.protocol));
    case DecodeProblem::NotWholeBlocks:
        return QStringLiteral("Файл %1 обрезан или повреждён: после заголовка в нём не целое число блоков "
                              "по 128 байт.")
            .arg(name);
    case DecodeProblem::UnknownKey:
    case DecodeProblem::BlockOutOfRange:  // a larger modulus than any known key's
        return QStringLiteral("Файл %1 закодирован ключом, которого встроенный кодировщик не знает: так кодируют "
                              "свои файлы некоторые серверы.")
            .arg(name);
    case DecodeProblem::LengthTooLarge:
        return QStringLiteral("Файл %1 повреждён: размер настроек, записанный в нём, слишком велик для файла "
                              "настроек игры.")
            .arg(name);
    case DecodeProblem::StreamEndsEarly:
        return QStringLiteral("Файл %1 обрезан или повреждён: сжатые настройки в нём обрываются раньше конца.")
            .arg(name);
    case DecodeProblem::StreamRunsLong:
        return QStringLiteral("Файл %1 повреждён: сжатые настройки в нём длиннее, чем указано в самом файле.")
            .arg(name);
    case DecodeProblem::NotZlib:
        return QStringLiteral("Файл %1 повреждён: настройки в нём не распаковываются.").arg(name);
    case DecodeProblem::None:
    case DecodeProblem::Cancelled:
        break;
    }
    return QStringLiteral("Файл %1 не удалось раскодировать.").arg(name);
}

// What the player can do about it: another codec for a file in another
// form, a whole file for a damaged one.
QString DecodeProblemAdvice(DecodeProblem problem, const QString& workFolder)
{
    const QString tool = QString::fromLatin1(kCodecToolName);
    switch (problem) {
    case DecodeProblem::OtherProtocol:
        return QStringLiteral("Положите %1 в рабочую папку Quellmark (%2) и загрузите настройки снова.")
            .arg(tool, NativePath(workFolder));
    case DecodeProblem::UnknownKey:
    case DecodeProblem::BlockOutOfRange:
        return QStringLiteral("Положите %1 своего сервера в рабочую папку Quellmark (%2) и загрузите "
                              "настройки снова.")
            .arg(tool, NativePath(workFolder));
    default:
        // A file the game itself reads may still be in a form of some
        // server's own; one it does not read is damaged.
        return QStringLiteral("Если игра с этим файлом запускается, он закодирован так, как встроенный кодировщик "
                              "не умеет: положите %1 своего сервера в рабочую папку Quellmark (%2). Если нет, "
                              "верните файл из резервной копии %3 или запустите игру, чтобы она записала его "
                              "заново. Потом загрузите настройки снова.")
            .arg(tool, NativePath(workFolder), BackupFileName());
    }
}

QString NotEncodableMessage(EncodeProblem problem, const QString& number, const QString& file)
{
    switch (problem) {
    case EncodeProblem::ProtocolNotSupported:
        return QStringLiteral("Встроенный кодировщик кодирует только протоколами 411–414, а номер ключа — «%1».")
            .arg(number);
    case EncodeProblem::TooLarge:
        return QStringLiteral("Файл %1 слишком велик для файла настроек игры.").arg(NativePath(file));
    case EncodeProblem::None:
    case EncodeProblem::Cancelled:
        break;
    }
    return QStringLiteral("Файл %1 не удалось закодировать.").arg(NativePath(file));
}

// The job's work, done on the worker thread: the codec itself, nothing that
// touches files or the window.
struct Job {
    CodecJob kind = CodecJob::Decode;
    const CodecKeys* keys = &BuiltInCodecKeys();
    QByteArray input;
    int protocol = 0;
    std::atomic<bool> cancel{false};
    DecodedSettings decoded;
    EncodedSettings encoded;

    void run()
    {
        if (kind == CodecJob::Decode)
            decoded = DecodeSettingsFile(input, *keys, &cancel);
        else
            encoded = EncodeSettingsFile(input, protocol, *keys, &cancel);
    }
    bool cancelled() const
    {
        return kind == CodecJob::Decode ? decoded.problem == DecodeProblem::Cancelled
                                        : encoded.problem == EncodeProblem::Cancelled;
    }
};

// Runs job on a worker thread and waits for it in a local event loop, so
// the window repaints and its stop link works meanwhile. A stop asks the
// codec to end at its next block.
void RunOnWorkerThread(Job& job, CodecRunWatch* watch)
{
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&job] { job.run(); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    if (watch) {
        QObject::connect(watch, &CodecRunWatch::stopRequestedNow, &loop, [&job] { job.cancel = true; });
    }
    worker->start();
    while (!worker->isFinished()) {
        if (loop.exec() == -1) {
            // The application is quitting and nested loops no longer run.
            worker->wait();
            break;
        }
    }
    worker->wait();
}

// Why the job must not start, if it must not: no files named, a stop
// already asked for, an output left by an earlier run that will not go (it
// must never pass for this run's result).
std::optional<CodecResult> RefuseOwnJob(const CodecRequest& request)
{
    if (request.outputFile.isEmpty() || request.inputFile.isEmpty())
        return OwnCodecFailure(CodecFailure::FailedToStart,
                               QStringLiteral("Встроенный кодировщик не запущен: не задан файл, который он должен "
                                              "прочитать или создать."));
    if (request.watch && request.watch->stopRequested())
        return OwnCodecFailure(CodecFailure::Stopped, OwnCodecStoppedMessage());
    if (!fileops::RemoveLeftover(request.outputFile))
        return OwnCodecFailure(CodecFailure::StaleOutput,
                               QStringLiteral("Не удалось удалить старый файл %1. Удалите его вручную и повторите.")
                                   .arg(NativePath(request.outputFile)));
    return std::nullopt;
}

// What the finished job gives to write, or the failure that stands in its
// place.
struct OwnJobOutput {
    std::optional<CodecResult> failure;
    QByteArray bytes;
};

OwnJobOutput OutputOf(const Job& job, const CodecRequest& request)
{
    if (request.job == CodecJob::Decode) {
        if (job.decoded.problem == DecodeProblem::None)
            return {std::nullopt, job.decoded.text};
        const QString file = request.playersFile.isEmpty() ? request.inputFile : request.playersFile;
        return {OwnCodecFailure(CodecFailure::NotDecodable,
                                DecodeProblemText(job.decoded, file) + QLatin1Char(' ')
                                    + DecodeProblemAdvice(job.decoded.problem, request.workingFolder)),
                {}};
    }
    if (job.encoded.problem == EncodeProblem::None)
        return {std::nullopt, job.encoded.file};
    return {OwnCodecFailure(CodecFailure::NotEncodable,
                            NotEncodableMessage(job.encoded.problem, request.number, request.inputFile)),
            {}};
}

CodecResult RunOwnCodecJob(const CodecRequest& request)
{
    if (const std::optional<CodecResult> refused = RefuseOwnJob(request))
        return *refused;
    const WholeFile input = ReadWholeFile(request.inputFile);
    if (!input.ok())
        return OwnCodecFailure(CodecFailure::CannotRead,
                               QStringLiteral("Не удалось прочитать файл %1. Проверьте, что его не держит другая "
                                              "программа, и повторите.")
                                   .arg(NativePath(request.inputFile)));

    Job job;
    job.kind = request.job;
    job.input = input.bytes;
    job.protocol = request.number.toInt();
    if (request.keys)
        job.keys = request.keys;
    {
        const CodecAnnouncement announcement(request.watch, CodecName(CodecKind::OwnCodec), request.activity, false);
        RunOnWorkerThread(job, request.watch);
    }
    if (job.cancelled() || (request.watch && request.watch->stopRequested()))
        return OwnCodecFailure(CodecFailure::Stopped, OwnCodecStoppedMessage());

    const OwnJobOutput output = OutputOf(job, request);
    if (output.failure)
        return *output.failure;
    if (!WriteFileAtomically(request.outputFile, output.bytes))
        return OwnCodecFailure(CodecFailure::CannotWrite,
                               QStringLiteral("Не удалось записать файл %1. Проверьте, что в рабочую папку Quellmark "
                                              "можно записывать и на диске есть место, и повторите.")
                                   .arg(NativePath(request.outputFile)));
    CodecResult result;
    result.ok = true;
    result.exitCode = 0;
    return result;
}

}  // namespace

bool OwnCodecEncodesNumber(const QString& number)
{
    bool isNumber = false;
    const int protocol = number.toInt(&isNumber);
    return isNumber && OwnCodecEncodes(protocol);
}

std::optional<QString> OwnCodecCannotReplace(const QByteArray& loadedGameFile, const QString& gameIniPath,
                                             const QString& workFolder, const CodecKeys* keys)
{
    const DecodedSettings decoded = DecodeSettingsFile(loadedGameFile, keys ? *keys : BuiltInCodecKeys());
    const QString tool = QString::fromLatin1(kCodecToolName);
    if (decoded.problem == DecodeProblem::None && decoded.key == KeyUsed::Tool)
        return std::nullopt;
    if (decoded.problem == DecodeProblem::None) {
        return QStringLiteral("Файл настроек игры %1 закодирован ключом самой игры. Встроенный кодировщик может "
                              "его прочитать, но не может закодировать так, чтобы эта игра его прочитала: закрытая "
                              "половина ключа игры не опубликована. Чтобы сохранить настройки, положите %2, который "
                              "подходит к вашей игре, в рабочую папку Quellmark (%3) и сохраните ещё раз.")
            .arg(NativePath(gameIniPath), tool, NativePath(workFolder));
    }
    return QStringLiteral("Встроенный кодировщик не может записать файл настроек так, чтобы ваша игра его "
                          "прочитала. %1 Положите %2, которым вы загрузили настройки, в рабочую папку "
                          "Quellmark (%3) и сохраните ещё раз.")
        .arg(DecodeProblemText(decoded, gameIniPath), tool, NativePath(workFolder));
}

CodecResult RunOwnCodec(const CodecRequest& request)
{
    try {
        return RunOwnCodecJob(request);
    } catch (const std::exception&) {
    } catch (...) {
    }
    return OwnCodecFailure(CodecFailure::FailedToStart,
                           QStringLiteral(
                               "Встроенный кодировщик не смог выполнить работу: внутренняя ошибка. Повторите."));
}
