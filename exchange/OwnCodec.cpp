// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnCodec.h"

#include "AtomicFile.h"
#include "CodecAnnouncement.h"
#include "ExchangeMessages.h"
#include "FileOps.h"
#include "SettingsCodec.h"
#include "WholeFile.h"
#include "WorkFolder.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace {

// Carries out one decode or encode request inside the program: it turns away a request that must
// not start, reads the input, lets a worker thread do the codec's work and writes the output only
// once that has ended well. The files are read and written on the calling thread, so a Job is what
// the two threads share, and its results are read only after the worker has ended. Separate checks
// tell a caller beforehand whether a format number can be encoded and whether a loaded game file
// may be replaced.
CodecResult OwnCodecFailure(CodecFailure failure, const QString& message)
{
    CodecResult result;
    result.failure = failure;
    result.message = message;
    return result;
}

// The job's work, done on the worker thread: the codec itself, nothing that
// touches files or the window.
struct Job {
    CodecJob kind = CodecJob::Decode;
    // Not owned: keys passed in the request must stay alive until the worker has ended.
    const CodecKeys* keys = &BuiltInCodecKeys();
    QByteArray input;
    int protocol = 0;
    // Atomic because the waiting thread sets it while the codec reads it on the worker.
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
        // Only the result that matches kind was filled in; the other still holds its defaults and
        // says nothing about this run.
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
    // The thread holds job by reference, so this function must not return before the thread has
    // ended.
    std::unique_ptr<QThread> worker(QThread::create([&job] { job.run(); }));
    // Connected before start(), so that even a very short job cannot finish unnoticed and leave
    // the loop waiting.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    if (watch) {
        // With loop as the context object the connection ends together with it, so a later stop
        // cannot reach a job that is gone.
        QObject::connect(watch, &CodecRunWatch::stopRequestedNow, &loop, [&job] { job.cancel = true; });
    }
    worker->start();
    // The loop can return for another reason than the worker's end, so the thread itself is asked
    // each time.
    while (!worker->isFinished()) {
        if (loop.exec() == -1) {
            // The application is quitting and nested loops no longer run.
            worker->wait();
            break;
        }
    }
    // A finished thread may still be winding down; destroying a QThread that still runs would
    // abort the program.
    worker->wait();
}

// Why the job must not start, if it must not: no files named, a stop
// already asked for, an output left by an earlier run that will not go (it
// must never pass for this run's result).
std::optional<CodecResult> RefuseOwnJob(const CodecRequest& request)
{
    if (request.outputFile.isEmpty() || request.inputFile.isEmpty())
        return OwnCodecFailure(CodecFailure::FailedToStart, ExchangeMessages::ownCodecNoFilesNamed());
    // Asked before the leftover is removed, so a request stopped this early leaves the old output
    // in place.
    if (request.watch && request.watch->stopRequested())
        return OwnCodecFailure(CodecFailure::Stopped, ExchangeMessages::ownCodecStopped());
    if (!fileops::RemoveLeftover(request.outputFile))
        return OwnCodecFailure(CodecFailure::StaleOutput, ExchangeMessages::ownCodecStaleOutput(request.outputFile));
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
        // The input may be a working copy: a load sets playersFile to the game's own file, and the
        // message then names that one.
        const QString file = request.playersFile.isEmpty() ? request.inputFile : request.playersFile;
        const DecodeProblem problem = job.decoded.problem;
        return {OwnCodecFailure(CodecFailure::NotDecodable,
                                ExchangeMessages::decodeProblem(problem, job.decoded.protocol, file) + QLatin1Char(' ')
                                    + ExchangeMessages::decodeProblemAdvice(problem,
                                                                            QString::fromLatin1(kCodecToolName),
                                                                            request.workingFolder)),
                {}};
    }
    if (job.encoded.problem == EncodeProblem::None)
        return {std::nullopt, job.encoded.file};
    return {OwnCodecFailure(CodecFailure::NotEncodable,
                            ExchangeMessages::encodeProblem(job.encoded.problem, request.number, request.inputFile)),
            {}};
}

CodecResult RunOwnCodecJob(const CodecRequest& request)
{
    if (const std::optional<CodecResult> refused = RefuseOwnJob(request))
        return *refused;
    const WholeFile input = ReadWholeFile(request.inputFile);
    if (!input.ok())
        return OwnCodecFailure(CodecFailure::CannotRead, ExchangeMessages::ownCodecCannotRead(request.inputFile));

    Job job;
    job.kind = request.job;
    job.input = input.bytes;
    // Text that is not a number gives 0 here; decoding does not use the value.
    job.protocol = request.number.toInt();
    if (request.keys)
        job.keys = request.keys;
    {
        // The block ends the announcement as soon as the worker is done, before the result is
        // judged or written.
        const CodecAnnouncement announcement(request.watch, CodecName(CodecKind::OwnCodec), request.activity, false);
        RunOnWorkerThread(job, request.watch);
    }
    // A stop can come after the codec's last look at cancel. The finished result is then dropped
    // too, and no output file is left, since the old one was removed before the run.
    if (job.cancelled() || (request.watch && request.watch->stopRequested()))
        return OwnCodecFailure(CodecFailure::Stopped, ExchangeMessages::ownCodecStopped());

    const OwnJobOutput output = OutputOf(job, request);
    if (output.failure)
        return *output.failure;
    if (!WriteFileAtomically(request.outputFile, output.bytes))
        return OwnCodecFailure(CodecFailure::CannotWrite, ExchangeMessages::ownCodecCannotWrite(request.outputFile));
    CodecResult result;
    result.ok = true;
    result.exitCode = 0;
    return result;
}

}  // namespace

bool OwnCodecEncodesNumber(const QString& number)
{
    bool isNumber = false;
    // toInt() also returns 0 on failure, so only the flag tells a real 0 from text that is no
    // number.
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
    // The file decoded, but with a key other than the one the own codec encodes with, so the
    // answer is still a refusal.
    if (decoded.problem == DecodeProblem::None)
        return ExchangeMessages::ownCodecGameKey(gameIniPath, tool, workFolder);
    return ExchangeMessages::ownCodecCannotReplace(ExchangeMessages::decodeProblem(decoded.problem, decoded.protocol,
                                                                                   gameIniPath),
                                                   tool, workFolder);
}

CodecResult RunOwnCodec(const CodecRequest& request)
{
    // An exception thrown on this thread, such as memory running out while reading the input,
    // becomes a failed result, so callers have only a CodecResult to check.
    try {
        return RunOwnCodecJob(request);
    } catch (const std::exception&) {
    } catch (...) {
    }
    return OwnCodecFailure(CodecFailure::FailedToStart, ExchangeMessages::ownCodecInternalError());
}
