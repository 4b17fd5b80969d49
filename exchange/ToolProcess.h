// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's codec tool as a running process: started in the work folder
// with its standard input closed, waited for in a local event loop (so the
// window keeps repainting; callers block input themselves), and killed when
// the time limit passes or the player asks to stop. What it prints is kept
// (ToolOutput.h); what it left on disk is the caller's to judge.

#include "ToolOutput.h"
#include "WineLaunch.h"

#include <QEventLoop>
#include <QProcess>
#include <QString>

class CodecRunWatch;

enum class ToolEnd {
    Ended,          // ended by itself: exitCode, or crashed
    FailedToStart,  // startError says why
    TimedOut,       // still running at the time limit, and killed
    Stopped,        // still running when the player asked to stop, and killed
};

struct ToolWait {
    ToolEnd end = ToolEnd::Ended;
    bool crashed = false;
    int exitCode = -1;
    QString startError;
    QString output;  // the last lines it printed
};

class ToolProcess {
public:
    // Prepares the launch and listens to watch (optional) for a stop; nothing
    // starts yet.
    ToolProcess(const ToolLaunch& launch, const QString& workFolder, CodecRunWatch* watch);
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Starts the tool and waits until it ends, limitMs pass or a stop comes.
    ToolWait run(int limitMs);

private:
    void waitUntilDone(int limitMs);
    void killAndWait();
    ToolWait result();

    QProcess m_process;
    QEventLoop m_loop;
    ToolOutputTail m_tail;
    bool m_failedToStart = false;
    bool m_timedOut = false;
    bool m_stopped = false;
};
