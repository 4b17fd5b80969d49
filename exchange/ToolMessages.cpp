// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolMessages.h"

#include "ExchangeMessages.h"

#include <QFileInfo>

namespace {

// The messages that name no exit code and no output file.
QString RunMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    const QString& tool = facts.toolName;
    switch (outcome) {
    case ToolOutcome::ToolMissing:
        return ExchangeMessages::toolMissing(tool, facts.toolFolder);
    case ToolOutcome::NoOutputNamed:
        return ExchangeMessages::toolNoOutputNamed(tool);
    case ToolOutcome::StaleOutput:
        return ExchangeMessages::toolStaleOutput(tool, facts.outputFile);
    case ToolOutcome::Stopped:
        return ExchangeMessages::toolStopped(tool);
    case ToolOutcome::TimedOut:
        return ExchangeMessages::toolTimedOut(tool, facts.timeLimitMs, facts.workFolder);
    case ToolOutcome::FailedToStart:
        return ExchangeMessages::toolFailedToStart(tool, facts.startError, facts.workFolder);
    case ToolOutcome::Crashed:
        return ExchangeMessages::toolCrashed(tool);
    case ToolOutcome::InternalError:
        return ExchangeMessages::toolInternalError();
    // An empty string is the signal to ToolOutcomeMessage that this outcome belongs to
    // EndedMessage. The default label also keeps compilers from warning about an outcome missing
    // here, so a new one has to be placed in one of the two switches by hand or its message comes
    // out empty.
    default:
        return {};
    }
}

// The messages of a tool that ended by itself: its exit code, and what is
// wrong with the file it left.
QString EndedMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    // The messages below get the bare file name, not the path: "/work/enc-dec-l2.ini" becomes
    // "enc-dec-l2.ini".
    const QString output = QFileInfo(facts.outputFile).fileName();
    switch (outcome) {
    case ToolOutcome::Wine32Missing:
        return ExchangeMessages::toolWine32Missing(facts.toolName, facts.exitCode, output);
    case ToolOutcome::NoOutput:
        return ExchangeMessages::toolNoOutput(facts.toolName, facts.exitCode, output);
    case ToolOutcome::EmptyOutput:
        return ExchangeMessages::toolEmptyOutput(facts.toolName, facts.exitCode, output);
    case ToolOutcome::NotEncoded:
        return ExchangeMessages::toolNotEncoded(facts.toolName, facts.exitCode, output);
    case ToolOutcome::ReportedError:
        return ExchangeMessages::toolReportedError(facts.toolName, facts.exitCode);
    default:
        return {};
    }
}

}  // namespace

// Not one to one: NoOutputNamed and InternalError share the code FailedToStart with a real failed
// start, so a caller that must tell these three apart needs the outcome itself or its message.
CodecFailure FailureOf(ToolOutcome outcome)
{
    // Without a default label, compilers that check enum switches can point out an outcome added
    // later and not mapped here.
    switch (outcome) {
    case ToolOutcome::ToolMissing:
        return CodecFailure::ToolMissing;
    case ToolOutcome::NoOutputNamed:
        return CodecFailure::FailedToStart;
    case ToolOutcome::StaleOutput:
        return CodecFailure::StaleOutput;
    case ToolOutcome::Stopped:
        return CodecFailure::Stopped;
    case ToolOutcome::TimedOut:
        return CodecFailure::TimedOut;
    case ToolOutcome::FailedToStart:
        return CodecFailure::FailedToStart;
    case ToolOutcome::Crashed:
        return CodecFailure::Crashed;
    case ToolOutcome::Wine32Missing:
        return CodecFailure::Wine32Missing;
    case ToolOutcome::NoOutput:
        return CodecFailure::NoOutput;
    case ToolOutcome::EmptyOutput:
        return CodecFailure::EmptyOutput;
    case ToolOutcome::NotEncoded:
        return CodecFailure::NotEncoded;
    case ToolOutcome::ReportedError:
        return CodecFailure::ReportedError;
    case ToolOutcome::InternalError:
        return CodecFailure::FailedToStart;
    }
    // Reached only by a value that is none of the enumerators; it keeps a defined return on that
    // path.
    return CodecFailure::FailedToStart;
}

// Tries RunMessage first and falls back to EndedMessage when that gives an empty string.
// ReportedError with exit code 3, for example, is unknown to RunMessage, so EndedMessage supplies
// the text with the 3 in it. Each outcome is handled in exactly one of the two.
QString ToolOutcomeMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    const QString message = RunMessage(outcome, facts);
    return message.isEmpty() ? EndedMessage(outcome, facts) : message;
}

QString WithToolOutput(const QString& message, const QString& toolName, const QString& output)
{
    return ExchangeMessages::withToolOutput(message, toolName, output);
}
