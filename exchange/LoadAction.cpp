// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadAction.h"

#include "AtomicFile.h"
#include "CodecChoice.h"
#include "CodecRequests.h"
#include "DecodedSettings.h"
#include "EncodedFile.h"
#include "ExchangeMessages.h"
#include "FileOps.h"
#include "GameFile.h"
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
    session.gameFileAsLeft.clear();
    session.shownAtLoad = {};
    session.plainGameFile = false;
    session.GameIniPath.clear();
    reporter.showError(ExchangeMessages::notLoaded(session.lastChosenFolder, message));
    return LoadOutcome::Failed;
}

// The same, once the codec has run: what it left is not kept either.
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

// What the load has found so far.
struct LoadRun {
    QString folder;       // the folder the player chose
    QString gameIniFile;  // the game's settings file in it
    QByteArray copied;    // that file as copied into the work folder
    QByteArray decoded;   // the codec's decoded file
    bool plain = false;   // the game's file is plain INI text, taken without the codec
};

// A step of the load gives nothing when it went well, else what the player
// reads after "not loaded".
using LoadFault = std::optional<QString>;

// The session starts afresh for the chosen folder. The next prompt starts
// there even if this load fails: the player most likely wants to look around
// the folder that did not work.
void BeginLoad(const WorkFolder& work, ExchangeSession& session, const QString& folder)
{
    session.lastChosenFolder = folder;
    session.LocalIniPath = work.localCopy();
    session.DecodeParameters = DecodeArguments();
    session.CodecToolPath = work.codecTool();
    session.codec = ChooseCodec(work);
}

// Finds the game's file under the chosen folder, and makes sure the work
// folder's copy of it would not be that file itself.
LoadFault FindGameFile(const WorkFolder& work, LoadRun& run)
{
    run.gameIniFile = FindGameIniFile(run.folder);
    if (run.gameIniFile.isEmpty()) {
        return ExchangeMessages::noGameFile(run.folder, GameIniInGameFolder());
    }
    if (WorkFolderHoldsGameFile(work, run.gameIniFile)) {
        return ExchangeMessages::programInGameFolder(QFileInfo(run.gameIniFile).absolutePath(),
                                                     QString::fromLatin1(kCodecToolName));
    }
    return std::nullopt;
}

// Old working files go only now, once it is sure they are not the game's. A
// decoded file left from earlier must never be read as this load's.
LoadFault CopyGameFile(const WorkFolder& work, const QString& localCopy, LoadRun& run)
{
    const QString decodedFile = work.decodedFile();
    if (!RemoveWorkingFile(decodedFile)) {
        return ExchangeMessages::oldWorkingFileStays(decodedFile);
    }
    if (fileops::FileExists(localCopy))
        fileops::RemoveFile(localCopy);
    if (!fileops::CopyFailIfExists(run.gameIniFile, localCopy)) {
        fileops::RemoveFile(localCopy);
        if (!fileops::CopyFailIfExists(run.gameIniFile, localCopy)) {
            return ExchangeMessages::cannotCopyGameFile(run.gameIniFile, work.path());
        }
    }
    // The backup of this load is the game's file exactly as copied here.
    const WholeFile copied = ReadWholeFile(localCopy);
    if (!copied.ok()) {
        return ExchangeMessages::cannotReadCopy(localCopy);
    }
    run.copied = copied.bytes;
    return std::nullopt;
}

// Has the chosen codec decode the copy.
CodecResult DecodeCopy(const WorkFolder& work, const ExchangeSession& session, const LoadRun& run)
{
    CodecRequest request = DecodeRequest(work, session);
    request.playersFile = run.gameIniFile;
    return RunCodec(request);
}

// Why a decode that was not stopped gave nothing to read, if it did not.
LoadFault DecodeFault(const CodecResult& decoded, CodecKind codec)
{
    if (decoded.ok)
        return std::nullopt;
    return ExchangeMessages::notDecoded(CodecName(codec), decoded.message,
                                        decoded.failure == CodecFailure::ReportedError);
}

// A game file kept as plain INI text is its own decoded file: no codec runs,
// and the decoded file is the copy byte for byte.
LoadFault TakePlainFile(const QString& decodedFile, LoadRun& run)
{
    if (!WriteFileAtomically(decodedFile, run.copied))
        return ExchangeMessages::ownCodecCannotWrite(decodedFile);
    run.decoded = run.copied;
    run.plain = true;
    return std::nullopt;
}

// Reads the decoded file the codec left and checks it holds settings.
LoadFault ReadDecodedFile(const QString& decodedFile, CodecKind codec, LoadRun& run)
{
    const WholeFile output = ReadWholeFile(decodedFile);
    if (!output.ok() || output.bytes.isEmpty()) {
        return ExchangeMessages::cannotReadDecoded(decodedFile);
    }
    if (!LooksDecoded(output.bytes)) {
        return ExchangeMessages::notLikeDecoded(decodedFile, CodecName(codec));
    }
    run.decoded = output.bytes;
    return std::nullopt;
}

// Stopped by the player: what was loaded before stays loaded.
LoadOutcome StopLoad(const WorkFolder& work, ActionReporter& reporter)
{
    fileops::RemoveFile(work.decodedFile());
    reporter.showStopped(ExchangeMessages::loadStopped());
    return LoadOutcome::Stopped;
}

// Keeps what a save of this load needs, and fills the controls.
void FinishLoad(ExchangeSession& session, SettingControls& controls, const LoadRun& run)
{
    session.GameIniPath = run.gameIniFile;
    session.decodedBase = run.decoded;
    session.loadedGameFile = run.copied;
    session.gameFileAsLeft = run.copied;
    session.backupWritten = false;  // the first save of this load writes the backup
    session.loadCompleted = true;
    session.plainGameFile = run.plain;
    session.shownAtLoad = ReadDecodedSettings(controls, run.decoded);
}

}  // namespace

LoadOutcome RunLoadAction(const WorkFolder& work, ExchangeSession& session, FolderPrompt& prompt,
                          ActionReporter& reporter, SettingControls& controls,
                          const std::function<void(const QString&)>& setLinkCaption)
{
    const std::optional<QString> chosen = prompt.askFolder(PromptStartFolder(session));
    if (!chosen || chosen->isEmpty())
        return LoadOutcome::Cancelled;
    LoadRun run;
    run.folder = *chosen;
    BeginLoad(work, session, run.folder);

    if (const LoadFault fault = FindGameFile(work, run))
        return Fail(session, reporter, *fault);
    if (const LoadFault fault = CopyGameFile(work, session.LocalIniPath, run))
        return Fail(session, reporter, *fault);

    if (IsPlainGameFile(run.copied)) {
        if (const LoadFault fault = TakePlainFile(work.decodedFile(), run))
            return FailAfterDecode(work, session, reporter, *fault);
    } else {
        const CodecResult decoded = DecodeCopy(work, session, run);
        if (decoded.failure == CodecFailure::Stopped)
            return StopLoad(work, reporter);
        if (const LoadFault fault = DecodeFault(decoded, session.codec))
            return FailAfterDecode(work, session, reporter, *fault);
        if (const LoadFault fault = ReadDecodedFile(work.decodedFile(), session.codec, run))
            return FailAfterDecode(work, session, reporter, *fault);
    }

    FinishLoad(session, controls, run);
    // Only now: the link names the folder whose values are on screen.
    if (setLinkCaption)
        setLinkCaption(run.folder);
    return LoadOutcome::Loaded;
}
