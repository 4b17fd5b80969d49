#include "CodecTool.h"

#include "CodecAnnouncement.h"
#include "EncodedFile.h"
#include "FileOps.h"
#include "NativePath.h"
#include "ToolOutput.h"
#include "WineLaunch.h"
#include "WorkFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <exception>

namespace {

constexpr int kAfterKillMs = 5000;

// Whole seconds where they are whole, else tenths ("1,5").
QString Seconds(int ms)
{
    if (ms % 1000 == 0)
        return QString::number(ms / 1000);
    return QString::number(ms / 1000.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

CodecResult Failure(CodecFailure failure, QString message, int exitCode = -1, const QString& output = {},
                    const QString& toolName = {})
{
    CodecResult result;
    result.failure = failure;
    result.exitCode = exitCode;
    result.output = output;
    if (!output.isEmpty())
        message += QStringLiteral("\n\nПоследние строки вывода %1:\n%2").arg(toolName, output);
    result.message = message;
    return result;
}

QString StoppedMessage(const QString& toolName)
{
    return QStringLiteral("Работа программы %1 остановлена по вашей просьбе; то, что она успела записать, удалено.")
        .arg(toolName);
}

CodecResult Run(const CodecRequest& request)
{
    const QString folder = request.workingFolder;
    QString toolPath = request.program;
    if (!toolPath.isEmpty() && QFileInfo(toolPath).isRelative() && !folder.isEmpty())
        toolPath = QDir(folder).absoluteFilePath(toolPath);
    const QString toolName = toolPath.isEmpty() ? QString::fromLatin1(kCodecToolName) : QFileInfo(toolPath).fileName();
    const QString toolFolder = toolPath.isEmpty() ? folder : QFileInfo(toolPath).absolutePath();

    if (!fileops::FileExists(toolPath))
        return Failure(CodecFailure::ToolMissing,
                       QStringLiteral("Программа кодирования %1 не найдена в рабочей папке Quellmark:\n%2\n\n"
                                      "Положите %1 в эту папку и повторите.")
                           .arg(toolName, NativePath(toolFolder)));

    const ToolLaunch launch = PlanToolLaunch(toolPath, request.arguments, toolFolder);
    if (!launch.possible) {
        return Failure(launch.kind == WindowsProgramKind::NotWindows ? CodecFailure::NotExecutable
                                                                     : CodecFailure::NoWine,
                       launch.message);
    }

    // An output left by an earlier run must never pass for this run's result.
    const QString outputName = QFileInfo(request.outputFile).fileName();
    if (request.outputFile.isEmpty())
        return Failure(CodecFailure::FailedToStart,
                       QStringLiteral("Программа %1 не запущена: не задан файл, который она должна создать.")
                           .arg(toolName));
    if (fileops::SomethingIsAt(request.outputFile)) {
        fileops::RemoveFile(request.outputFile);
        if (fileops::SomethingIsAt(request.outputFile))
            return Failure(CodecFailure::StaleOutput,
                           QStringLiteral("Не удалось удалить старый файл %1 перед запуском %2. "
                                          "Удалите его вручную и повторите.")
                               .arg(NativePath(request.outputFile), toolName));
    }

    const int limitMs = request.timeLimitMs > 0 ? request.timeLimitMs : DefaultCodecTimeLimitMs(launch.throughWine);

    if (request.watch && request.watch->stopRequested())
        return Failure(CodecFailure::Stopped, StoppedMessage(toolName));

    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (launch.throughWine)
        process.setProcessEnvironment(QuietWineEnvironment());

    ToolOutputTail tail(launch.throughWine);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { tail.append(process.readAllStandardOutput()); });

    // Wait in a local event loop, so timers and repaints go on meanwhile.
    QEventLoop loop;
    bool failedToStart = false;
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failedToStart = true;
        loop.quit();
    });
    bool stopped = false;
    if (request.watch) {
        QObject::connect(request.watch, &CodecRunWatch::stopRequestedNow, &loop, [&] {
            stopped = true;
            loop.quit();
        });
    }
    const CodecAnnouncement announcement(request.watch, CodecName(CodecKind::PlayersTool), request.activity,
                                         launch.throughWine);

    const QDeadlineTimer deadline(limitMs);
    limit.start(limitMs);
    process.start();
    process.closeWriteChannel(); // a tool that waits for a key press gets end-of-input
    while (process.state() != QProcess::NotRunning && !timedOut && !stopped) {
        if (loop.exec() == -1) {
            // The application is quitting and nested loops no longer run:
            // wait for the rest of the limit without one.
            if (!process.waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 1))))
                timedOut = process.state() != QProcess::NotRunning;
            break;
        }
    }

    const auto killAndWait = [&] {
        process.kill();
        QTimer afterKill;
        afterKill.setSingleShot(true);
        QObject::connect(&afterKill, &QTimer::timeout, &loop, &QEventLoop::quit);
        afterKill.start(kAfterKillMs);
        while (process.state() != QProcess::NotRunning && afterKill.isActive())
            if (loop.exec() == -1)
                process.waitForFinished(kAfterKillMs);
        tail.append(process.readAllStandardOutput());
    };
    if (stopped && process.state() != QProcess::NotRunning) {
        killAndWait();
        // Whatever it wrote so far is half a file.
        fileops::RemoveFile(request.outputFile);
        return Failure(CodecFailure::Stopped, StoppedMessage(toolName));
    }
    if (timedOut) {
        killAndWait();
        return Failure(CodecFailure::TimedOut,
                       QStringLiteral("Программа %1 не закончила работу за %2 с и была остановлена. "
                                      "Запустите её вручную в папке\n%3\nчтобы увидеть, что ей мешает, и повторите.")
                           .arg(toolName, Seconds(limitMs), NativePath(folder)),
                       -1, tail.lastLines(), toolName);
    }
    tail.append(process.readAllStandardOutput());
    const QString output = tail.lastLines();

    if (failedToStart)
        return Failure(CodecFailure::FailedToStart,
                       QStringLiteral("Не удалось запустить программу %1 (%2). "
                                      "Проверьте, что это рабочая программа и что папка\n%3\nсуществует, и повторите.")
                           .arg(toolName, process.errorString(), NativePath(folder)),
                       -1, output, toolName);

    if (process.exitStatus() == QProcess::CrashExit)
        return Failure(CodecFailure::Crashed,
                       QStringLiteral("Программа %1 завершилась аварийно и не доделала работу. "
                                      "Проверьте, что это рабочая программа кодирования, и повторите.")
                           .arg(toolName),
                       -1, output, toolName);

    const int exitCode = process.exitCode();
    const QFileInfo result(request.outputFile);
    if ((!result.exists() || result.isDir()) && launch.throughWine && launch.kind == WindowsProgramKind::X86)
        return Failure(CodecFailure::Wine32Missing,
                       QStringLiteral("Программа %1 — 32-битная программа для Windows. Она завершилась через wine "
                                      "(код выхода %2), но не создала файл %3: похоже, wine в этой системе не "
                                      "умеет запускать 32-битные программы. Установите 32-битную часть wine; "
                                      "в Debian и Ubuntu это делают командами\n"
                                      "sudo dpkg --add-architecture i386\n"
                                      "sudo apt update\n"
                                      "sudo apt install wine32:i386\n"
                                      "и повторите.")
                           .arg(toolName, QString::number(exitCode), outputName),
                       exitCode, output, toolName);
    if (!result.exists() || result.isDir())
        return Failure(CodecFailure::NoOutput,
                       QStringLiteral("Программа %1 завершилась (код выхода %2), но не создала файл %3. "
                                      "Проверьте, что она подходит для этого файла, и повторите.")
                           .arg(toolName, QString::number(exitCode), outputName),
                       exitCode, output, toolName);
    if (result.size() == 0)
        return Failure(CodecFailure::EmptyOutput,
                       QStringLiteral("Программа %1 завершилась (код выхода %2), но файл %3 пуст. "
                                      "Проверьте, что она подходит для этого файла, и повторите.")
                           .arg(toolName, QString::number(exitCode), outputName),
                       exitCode, output, toolName);
    if (request.expectEncoded() && !LooksEncoded(ReadEncodedHeader(request.outputFile)))
        return Failure(CodecFailure::NotEncoded,
                       QStringLiteral("Программа %1 завершилась (код выхода %2), но файл %3 не закодирован: "
                                      "в его начале нет заголовка Lineage2Ver. Проверьте номер ключа и повторите.")
                           .arg(toolName, QString::number(exitCode), outputName),
                       exitCode, output, toolName);

    // A tool that reports failure may have written only part of its output:
    // what it left is never used.
    if (exitCode != 0)
        return Failure(CodecFailure::ReportedError,
                       QStringLiteral("Программа %1 сообщила об ошибке (код выхода %2), поэтому то, что она "
                                      "записала, не используется.")
                           .arg(toolName, QString::number(exitCode)),
                       exitCode, output, toolName);

    CodecResult success;
    success.ok = true;
    success.exitCode = exitCode;
    success.output = output;
    return success;
}

} // namespace

int DefaultCodecTimeLimitMs(bool throughWine)
{
    return throughWine ? 180 * 1000 : 30 * 1000;
}

CodecResult RunCodecTool(const CodecRequest& request)
{
    try {
        return Run(request);
    } catch (const std::exception&) {
    } catch (...) {
    }
    CodecResult failed;
    failed.failure = CodecFailure::FailedToStart;
    failed.message = QStringLiteral("Не удалось выполнить программу кодирования: внутренняя ошибка. Повторите.");
    return failed;
}
