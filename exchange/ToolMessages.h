// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player reads when a run of the player's codec tool does not give
// a usable result: which message of ExchangeMessages.h each way a run can end
// badly reads, and the failure code callers and tests tell it by. The
// launch's own refusals (no wine, not a program) come with their messages
// from WineLaunch.h.

#include "Codec.h"

#include <QString>

enum class ToolOutcome {
    ToolMissing,    // no tool file at the program path
    NoOutputNamed,  // the request names no output file
    StaleOutput,    // an old output file could not be removed first
    Stopped,        // the player stopped it; what it wrote is removed
    TimedOut,       // still running at the time limit, and killed
    FailedToStart,  // the system could not start it
    Crashed,
    Wine32Missing,  // a 32-bit Windows tool ended through wine without output
    NoOutput,       // ended by itself without leaving the output file
    EmptyOutput,
    NotEncoded,     // an encoded output without the "Lineage2Ver" header
    ReportedError,  // ended with an exit code other than 0
    InternalError,  // something in this program went wrong around the run
};

// Every outcome, for whoever must go through all of them.
inline constexpr ToolOutcome kToolOutcomes[] = {
    ToolOutcome::ToolMissing,   ToolOutcome::NoOutputNamed, ToolOutcome::StaleOutput, ToolOutcome::Stopped,
    ToolOutcome::TimedOut,      ToolOutcome::FailedToStart, ToolOutcome::Crashed,     ToolOutcome::Wine32Missing,
    ToolOutcome::NoOutput,      ToolOutcome::EmptyOutput,   ToolOutcome::NotEncoded,  ToolOutcome::ReportedError,
    ToolOutcome::InternalError,
};

// What a message may name. Paths are as the program keeps them ('/'); the
// messages show them as the player's system writes them.
struct ToolRunFacts {
    QString toolName;    // the tool's file name
    QString toolFolder;  // where the tool was looked for
    QString workFolder;  // where it runs
    QString outputFile;  // the file it must leave
    int timeLimitMs = 0;
    int exitCode = -1;   // as it ended by itself
    QString startError;  // the system's words when it could not start
};

// The failure code of outcome.
CodecFailure FailureOf(ToolOutcome outcome);

// The message for outcome, without the tool's output.
QString ToolOutcomeMessage(ToolOutcome outcome, const ToolRunFacts& facts);

// message followed by the tool's last output lines, when there are any.
QString WithToolOutput(const QString& message, const QString& toolName, const QString& output);
