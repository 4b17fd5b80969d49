// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolProcess.h"

#include "Codec.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace {

constexpr int kAfterKillMs = 5000;

}  // namespace

// Only sets up the process and its signals; nothing starts before run(). The handlers set flags
// and quit m_loop, and the waiting functions then decide from the flags and the process state.
ToolProcess::ToolProcess(const ToolLaunch& launch, const QString& workFolder, CodecRunWatch* watch)
    : m_tail(launch.throughWine)
{
    m_process.setProgram(launch.program);
    m_process.setArguments(launch.arguments);
    m_process.setWorkingDirectory(workFolder);
    // Error output arrives through the standard output channel too, so the one handler below
    // collects both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (launch.throughWine)
        m_process.setProcessEnvironment(QuietWineEnvironment());

    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { m_tail.append(m_process.readAllStandardOutput()); });
    QObject::connect(&m_process, &QProcess::finished, &m_loop, &QEventLoop::quit);
    // A process that fails to start emits no finished signal, so without this quit the wait would
    // last until the time limit.
    QObject::connect(&m_process, &QProcess::errorOccurred, &m_loop, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            m_failedToStart = true;
        m_loop.quit();
    });
    if (watch) {
        QObject::connect(watch, &CodecRunWatch::stopRequestedNow, &m_loop, [this] {
            m_stopped = true;
            m_loop.quit();
        });
    }
}

ToolWait ToolProcess::run(int limitMs)
{
    waitUntilDone(limitMs);
    // A stop request that arrives once the tool has already ended is ignored here, and the run is
    // judged by how it ended.
    if (m_stopped && m_process.state() != QProcess::NotRunning) {
        killAndWait();
        return {ToolEnd::Stopped, false, -1, {}, m_tail.lastLines()};
    }
    if (m_timedOut) {
        killAndWait();
        return {ToolEnd::TimedOut, false, -1, {}, m_tail.lastLines()};
    }
    // Takes what is still buffered before result() reads the last lines.
    m_tail.append(m_process.readAllStandardOutput());
    return result();
}

// Waits in a local event loop, so timers and repaints go on meanwhile.
void ToolProcess::waitUntilDone(int limitMs)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &m_loop, [this] {
        m_timedOut = true;
        m_loop.quit();
    });
    // Runs alongside the timer for the wait without an event loop: with a limit of 60000 ms and
    // 20000 ms gone, that wait gets the remaining 40000 ms.
    const QDeadlineTimer deadline(limitMs);
    limit.start(limitMs);
    m_process.start();
    m_process.closeWriteChannel();  // a tool that waits for a key press gets end-of-input
    // The state and flags decide, not the loop's return: a start that fails at once skips the
    // loop, and an error that leaves the tool running goes back to waiting.
    while (m_process.state() != QProcess::NotRunning && !m_timedOut && !m_stopped) {
        if (m_loop.exec() == -1) {
            // The application is quitting and nested loops no longer run:
            // wait for the rest of the limit without one.
            if (!m_process.waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 1))))
                m_timedOut = m_process.state() != QProcess::NotRunning;
            break;
        }
    }
}

void ToolProcess::killAndWait()
{
    // kill() returns before the process is gone, hence the wait below. It is bounded: after
    // kAfterKillMs the function returns even if the process still shows as running.
    m_process.kill();
    QTimer afterKill;
    afterKill.setSingleShot(true);
    QObject::connect(&afterKill, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    afterKill.start(kAfterKillMs);
    while (m_process.state() != QProcess::NotRunning && afterKill.isActive())
        if (m_loop.exec() == -1)
            m_process.waitForFinished(kAfterKillMs);
    m_tail.append(m_process.readAllStandardOutput());
}

// How a tool that was not killed ended.
ToolWait ToolProcess::result()
{
    ToolWait wait;
    wait.output = m_tail.lastLines();
    // A tool that never started has no exit status or code, so only the system's error text is
    // taken.
    if (m_failedToStart) {
        wait.end = ToolEnd::FailedToStart;
        wait.startError = m_process.errorString();
    } else {
        wait.crashed = m_process.exitStatus() == QProcess::CrashExit;
        wait.exitCode = m_process.exitCode();
    }
    return wait;
}
