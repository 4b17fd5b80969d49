// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecTool.h"

#include "CodecAnnouncement.h"
#include "EncodedFile.h"
#include "FileOps.h"
#include "ToolMessages.h"
#include "ToolProcess.h"
#include "WineLaunch.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace {

CodecResult ToolFailure(ToolOutcome outcome, const ToolRunFacts& facts, const QString& output = {})
{
    CodecResult result;
    result.failure = FailureOf(outcome);
    result.exitCode = facts.exitCode;
    result.output = output;
    result.message = WithToolOutput(ToolOutcomeMessage(outcome, facts), facts.toolName, output);
    return result;
}

CodecResult LaunchFailure(const ToolLaunch& launch)
{
    CodecResult result;
    result.failure = launch.kind == WindowsProgramKind::NotWindows ? CodecFailure::NotExecutable : CodecFailure::NoWine;
    result.message = launch.message;
    return result;
}

// The request's tool as a full path: a relative one is in the work folder.
QString ToolPathOf(const CodecRequest& request)
{
    QString toolPath = request.program;
    if (!toolPath.isEmpty() && QFileInfo(toolPath).isRelative() && !request.workingFolder.isEmpty())
        toolPath = QDir(request.workingFolder).absoluteFilePath(toolPath);
    return toolPath;
}

// What the messages of a run of the tool at toolPath name.
ToolRunFacts FactsOf(const CodecRequest& request, const QString& toolPath)
{
    ToolRunFacts facts;
    facts.toolName = toolPath.isEmpty() ? QString::fromLatin1(kCodecToolName) : QFileInfo(toolPath).fileName();
    facts.toolFolder = toolPath.isEmpty() ? request.workingFolder : QFileInfo(toolPath).absolutePath();
    facts.workFolder = request.workingFolder;
    facts.outputFile = request.outputFile;
    return facts;
}

// An output left by an earlier run must never pass for this run's result.
std::optional<ToolOutcome> RemoveStaleOutput(const QString& outputFile)
{
    if (outputFile.isEmpty())
        return ToolOutcome::NoOutputNamed;
    if (!fileops::RemoveLeftover(outputFile))
        return ToolOutcome::StaleOutput;
    return std::nullopt;
}

// What is wrong with what a tool that ended by itself left, if anything.
std::optional<ToolOutcome> JudgeOutput(const CodecRequest& request, const ToolLaunch& launch, int exitCode)
{
    const QFileInfo result(request.outputFile);
    if (!result.exists() || result.isDir())
        return launch.throughWine && launch.kind == WindowsProgramKind::X86 ? ToolOutcome::Wine32Missing
                                                                            : ToolOutcome::NoOutput;
    if (result.size() == 0)
        return ToolOutcome::EmptyOutput;
    if (request.expectEncoded() && !LooksEncoded(ReadEncodedHeader(request.outputFile)))
        return ToolOutcome::NotEncoded;
    // A tool that reports failure may have written only part of its output:
    // what it left is never used.
    if (exitCode != 0)
        return ToolOutcome::ReportedError;
    return std::nullopt;
}

// The result of a run that got as far as starting the tool.
CodecResult JudgeRun(const CodecRequest& request, const ToolLaunch& launch, const ToolWait& wait, ToolRunFacts facts)
{
    switch (wait.end) {
    case ToolEnd::Stopped:
        // Whatever it wrote so far is half a file.
        fileops::RemoveFile(request.outputFile);
        return ToolFailure(ToolOutcome::Stopped, facts);
    case ToolEnd::TimedOut:
        return ToolFailure(ToolOutcome::TimedOut, facts, wait.output);
    case ToolEnd::FailedToStart:
        facts.startError = wait.startError;
        return ToolFailure(ToolOutcome::FailedToStart, facts, wait.output);
    case ToolEnd::Ended:
        break;
    }
    if (wait.crashed)
        return ToolFailure(ToolOutcome::Crashed, facts, wait.output);
    facts.exitCode = wait.exitCode;
    if (const std::optional<ToolOutcome> fault = JudgeOutput(request, launch, wait.exitCode))
        return ToolFailure(*fault, facts, wait.output);
    CodecResult success;
    success.ok = true;
    success.exitCode = wait.exitCode;
    success.output = wait.output;
    return success;
}

CodecResult Run(const CodecRequest& request)
{
    const QString toolPath = ToolPathOf(request);
    ToolRunFacts facts = FactsOf(request, toolPath);
    if (!fileops::FileExists(toolPath))
        return ToolFailure(ToolOutcome::ToolMissing, facts);
    const ToolLaunch launch = PlanToolLaunch(toolPath, request.arguments, facts.toolFolder);
    if (!launch.possible)
        return LaunchFailure(launch);
    if (const std::optional<ToolOutcome> stale = RemoveStaleOutput(request.outputFile))
        return ToolFailure(*stale, facts);

    facts.timeLimitMs = request.timeLimitMs > 0 ? request.timeLimitMs : DefaultCodecTimeLimitMs(launch.throughWine);
    if (request.watch && request.watch->stopRequested())
        return ToolFailure(ToolOutcome::Stopped, facts);

    ToolProcess process(launch, request.workingFolder, request.watch);
    const CodecAnnouncement announcement(request.watch, CodecName(CodecKind::PlayersTool), request.activity,
                                         launch.throughWine);
    const ToolWait wait = process.run(facts.timeLimitMs);
    return JudgeRun(request, launch, wait, facts);
}

}  // namespace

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
    return ToolFailure(ToolOutcome::InternalError, {});
}
