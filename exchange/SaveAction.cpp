// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAction.h"

#include "AllSettingsModel.h"
#include "AtomicFile.h"
#include "ChangeList.h"
#include "CodecChoice.h"
#include "CodecRequests.h"
#include "DecodedSettings.h"
#include "EncodedFile.h"
#include "ExchangeMessages.h"
#include "FileOps.h"
#include "GameFile.h"
#include "IniFile.h"
#include "NumberFields.h"
#include "OwnCodec.h"
#include "RestoreAction.h"
#include "WholeFile.h"

namespace {

// The decoded text this save writes: the whole file of the last load, so a
// save never encodes a file that holds only the sixteen keys, with the edits
// of the all-settings window made on it first and the settings the player
// changed in the main window written over them.
QByteArray SaveText(const ExchangeSession& session, const SettingControls& controls)
{
    const QByteArray base = session.allSettings ? session.allSettings->editedText() : session.decodedBase;
    return WriteDecodedSettings(controls, base, session.shownAtLoad);
}

// Both working files go after every save that got past writing the decoded
// file, whether it succeeded or not: the next save rebuilds "dec-l2.ini" from
// the kept base, and an "enc-dec-l2.ini" left behind could later pass for a
// fresh result. The local copy "l2.ini" stays.
void RemoveWorkingFiles(const WorkFolder& work)
{
    fileops::RemoveFile(work.decodedFile());
    fileops::RemoveFile(work.encodedFile());
}

enum class DecodeBack { Same, SomethingElse, Stopped };

// A tool that stops half way yet ends with exit code 0 (a full disk it does
// not notice) leaves a good header over half a body. Decoding the result
// back must then give exactly the file that was encoded. Only a decode that
// works and gives something else counts against the result: a codec that
// cannot decode its own output proves nothing either way.
DecodeBack DecodeBackAndCompare(const WorkFolder& work, const ExchangeSession& session, const QByteArray& encodedFrom)
{
    const CodecRequest request = DecodeBackRequest(work, session);
    const CodecResult decoded = RunCodec(request);
    const WholeFile back = decoded.ok ? ReadWholeFile(request.outputFile) : WholeFile();
    fileops::RemoveFile(request.outputFile);
    if (decoded.failure == CodecFailure::Stopped)
        return DecodeBack::Stopped;
    return back.ok() && back.bytes != encodedFrom ? DecodeBack::SomethingElse : DecodeBack::Same;
}

// The player stopped the codec: nothing is reported as a failure, and the
// working files go as after any save that got past writing them.
SaveOutcome Stopped(const WorkFolder& work, ActionReporter& reporter)
{
    RemoveWorkingFiles(work);
    reporter.showStopped(ExchangeMessages::saveStopped());
    return SaveOutcome::Stopped;
}

// Asks until the player confirms a number the codec can encode with (three
// digits, blanks around them aside; 411–414 for the own codec) or cancels.
// Anything else is refused before the codec runs, and the prompt opens again
// with the text as typed.
// A number other than the file's own (filesOwn, from its header) is
// questioned before anything is written.
std::optional<QString> AskEncodingNumber(NumberPrompt& prompt, ActionReporter& reporter, const WorkFolder& work,
                                         CodecKind codec, const std::optional<QString>& filesOwn,
                                         const ChangeList& changes)
{
    const QString offered = filesOwn.value_or(QString::fromLatin1(kDefaultEncodingNumber));
    QString shown = offered;
    for (;;) {
        const std::optional<QString> typed = prompt.askEncodingNumber(shown, filesOwn, changes);
        if (!typed)
            return std::nullopt;
        shown = *typed;
        const QString number = typed->trimmed();
        if (!IsEncodingNumber(number)) {
            reporter.showError(ExchangeMessages::numberNotThreeDigits(*typed));
            continue;
        }
        if (codec == CodecKind::OwnCodec && !OwnCodecEncodesNumber(number)) {
            reporter.showError(ExchangeMessages::numberNotForOwnCodec(number, offered,
                                                                      QString::fromLatin1(kCodecToolName),
                                                                      work.path()));
            continue;
        }
        if (filesOwn && number != *filesOwn) {
            switch (prompt.confirmOtherNumber(*filesOwn, number)) {
            case OtherNumberAnswer::KeepFilesOwn:
                return *filesOwn;
            case OtherNumberAnswer::UseTyped:
                break;
            case OtherNumberAnswer::TypeAgain:
                continue;
            }
        }
        return number;
    }
}

// Every failure of a save that got as far as asking for the number ends
// here: the player reads message, the outcome is "failed", and the working
// files go once the decoded file was written (see RemoveWorkingFiles).
enum class Written { Nothing, DecodedFile };
SaveOutcome Fail(const WorkFolder& work, ActionReporter& reporter, const QString& message,
                 Written written = Written::DecodedFile)
{
    if (written == Written::DecodedFile)
        RemoveWorkingFiles(work);
    reporter.showError(message);
    return SaveOutcome::Failed;
}

// A step of the save gives nothing when it went well, else what the player
// reads.
using SaveFault = std::optional<QString>;

// How a step that runs the codec ended: the player may also stop it.
struct CodecStepEnd {
    bool stopped = false;
    SaveFault fault;
};

// What the save has made so far.
struct SaveRun {
    QByteArray written;  // the decoded file as this save wrote it
    QByteArray encoded;  // what replaces the game's file: the codec's encoded result, or the written
                         // file itself for a game file kept as plain text
};

// True when now, the game's file as just read, holds other bytes than
// this load read or its last save wrote; a file that could not be read is
// left to the steps that report why.
bool HoldsOtherBytes(const WholeFile& now, const ExchangeSession& session)
{
    return now.ok() && now.bytes != session.gameFileAsLeft;
}

// True once a load has given the save something to write.
bool LoadedForSave(const ExchangeSession& session)
{
    return session.loadCompleted && !session.decodedBase.isEmpty() && !session.GameIniPath.isEmpty();
}

// Why the save is refused before the prompt, if it is: a number field the
// game would misread, or a loaded encoded file the own codec must not write
// over (a plain-text one needs no codec). The codec for this save is chosen
// here.
std::optional<QString> CheckSave(const WorkFolder& work, ExchangeSession& session, const SettingControls& controls)
{
    if (const std::optional<QString> unreadable = UnreadableNumberField(controls, session.shownAtLoad))
        return ExchangeMessages::notSavedGameFileUnchanged(*unreadable);
    session.codec = ChooseCodec(work);
    if (session.codec == CodecKind::OwnCodec && !session.plainGameFile) {
        if (const std::optional<QString> refusal = OwnCodecCannotReplace(session.loadedGameFile, session.GameIniPath,
                                                                         work.path(), session.ownCodecKeys))
            return ExchangeMessages::notSavedGameFileUnchanged(*refusal);
    }
    return std::nullopt;
}

// Has the chosen codec encode the decoded file with number, and reads its
// result.
CodecStepEnd EncodeDecodedFile(const WorkFolder& work, const ExchangeSession& session, const QString& number,
                               SaveRun& run)
{
    const CodecRequest request = EncodeRequest(work, session, number);
    const CodecResult encoded = RunCodec(request);
    if (encoded.failure == CodecFailure::Stopped)
        return {true, std::nullopt};
    if (!encoded.ok) {
        return {false, ExchangeMessages::notSavedGameFileUnchanged(
                           ExchangeMessages::notEncoded(CodecName(session.codec), encoded.message,
                                                        encoded.failure == CodecFailure::ReportedError))};
    }
    const WholeFile content = ReadWholeFile(request.outputFile);
    // Checked here once more, right before the game's file is replaced.
    if (!content.ok() || !LooksEncoded(content.bytes)) {
        return {false, ExchangeMessages::notSaved(
                           ExchangeMessages::encodedUnreadable(request.outputFile, CodecName(session.codec)))};
    }
    run.encoded = content.bytes;
    return {};
}

// The encoded result must decode back to exactly what was written.
CodecStepEnd VerifyEncodedFile(const WorkFolder& work, const ExchangeSession& session, const SaveRun& run)
{
    switch (DecodeBackAndCompare(work, session, run.written)) {
    case DecodeBack::Stopped:
        return {true, std::nullopt};
    case DecodeBack::SomethingElse:
        return {false, ExchangeMessages::notSavedGameFileUnchanged(
                           ExchangeMessages::encodedIncompletely(CodecName(session.codec)))};
    case DecodeBack::Same:
        break;
    }
    return {};
}

// Puts the result in place of the game's file. The backup is written once a
// load, by its first save: it is the game's file as loaded, never a file
// this program already edited.
SaveFault ReplaceGameFile(ExchangeSession& session, const SaveRun& run)
{
    const std::optional<QByteArray> backup = session.backupWritten ? std::nullopt
                                                                   : std::optional<QByteArray>(session.loadedGameFile);
    const ReplaceResult replaced = ReplaceGameIniFile(session.GameIniPath, run.encoded, backup);
    if (!replaced.ok)
        return ExchangeMessages::notSaved(replaced.message);
    session.backupWritten = true;
    return std::nullopt;
}

// decodedBase stays as the load left it: the next save of this load compares
// with what the load showed, so it starts from the same text.
SaveOutcome Succeed(const WorkFolder& work, const ExchangeSession& session, ActionReporter& reporter)
{
    RemoveWorkingFiles(work);
    reporter.showSuccess(ExchangeMessages::saved(session.GameIniPath));
    return SaveOutcome::Saved;
}

// Makes the text this save puts into the game's file and writes it once, as
// the decoded file the codec reads, through a temporary file so that a
// failure leaves no half file behind. On failure, what the save ends with:
// the INI file's own words ("Unable to write to <path>."), nothing started or
// replaced.
std::optional<SaveOutcome> WriteSaveText(const WorkFolder& work, const ExchangeSession& session,
                                         ActionReporter& reporter, const SettingControls& controls, SaveRun& run)
{
    const QString decodedFile = work.decodedFile();
    run.written = SaveText(session, controls);
    if (!WriteFileAtomically(decodedFile, run.written))
        return Fail(work, reporter, EIniFileException(decodedFile).message() + QLatin1Char('.'), Written::Nothing);
    return std::nullopt;
}

// Puts what the save made in place of the game's file, keeps the file it
// replaced for undo, and notes what the game's file holds now. Checked once
// more right before the file is replaced: the codec may have run for a
// while, and another program may have written the file meanwhile.
SaveOutcome FinishSave(const WorkFolder& work, ExchangeSession& session, ActionReporter& reporter,
                       const SettingControls& controls, const SaveRun& run)
{
    // The game's file right before it is replaced: what "undo" puts back.
    const WholeFile before = ReadWholeFile(session.GameIniPath);
    if (HoldsOtherBytes(before, session)) {
        RemoveWorkingFiles(work);
        return SaveOutcome::ChangedElsewhere;
    }
    if (const SaveFault fault = ReplaceGameFile(session, run))
        return Fail(work, reporter, *fault);
    session.gameFileAsLeft = run.encoded;
    session.shownAtLastSave = TakeShownSettings(controls);
    session.writtenAtLastSave = run.written;
    if (session.allSettings)
        session.allSettings->markSaved();
    if (before.ok())
        KeepRestorePoint(work, session, before.bytes, run.encoded, RestoreUndoes::Save);
    else
        session.restorableGameFile.clear();
    return Succeed(work, session, reporter);
}

// A game file kept as plain text is saved as plain text: the player confirms
// the list of changes (there is no format number to ask for), and the decoded
// file as this save wrote it is what replaces the game's file. It must still
// read as plain text, or the next load would take it for an encoded one.
SaveOutcome SavePlainFile(const WorkFolder& work, ExchangeSession& session, NumberPrompt& prompt,
                          ActionReporter& reporter, const SettingControls& controls, const ChangeList& changes)
{
    if (!prompt.confirmPlainSave(changes))
        return SaveOutcome::Cancelled;
    SaveRun run;
    if (const std::optional<SaveOutcome> failed = WriteSaveText(work, session, reporter, controls, run))
        return *failed;
    if (!IsPlainGameFile(run.written)) {
        return Fail(work, reporter,
                    ExchangeMessages::notSavedGameFileUnchanged(
                        ExchangeMessages::writtenNotPlainText(work.decodedFile())));
    }
    run.encoded = run.written;
    return FinishSave(work, session, reporter, controls, run);
}

}  // namespace

bool GameFileChangedElsewhere(const ExchangeSession& session)
{
    return HoldsOtherBytes(ReadWholeFile(session.GameIniPath), session);
}

const ShownSettings& ShownInGameFile(const ExchangeSession& session)
{
    return session.backupWritten ? session.shownAtLastSave : session.shownAtLoad;
}

const QByteArray& DecodedInGameFile(const ExchangeSession& session)
{
    return session.backupWritten ? session.writtenAtLastSave : session.decodedBase;
}

ChangeList ChangesToSave(const ExchangeSession& session, const SettingControls& controls)
{
    ChangeList changes = ListChanges(controls, ShownInGameFile(session), DecodedInGameFile(session));
    if (session.allSettings)
        changes.append(session.allSettings->changes());
    return changes;
}

SaveOutcome RunSaveAction(const WorkFolder& work, ExchangeSession& session, NumberPrompt& prompt,
                          ActionReporter& reporter, const SettingControls& controls)
{
    // Nothing has failed before a load: the player is told what to do first.
    if (!LoadedForSave(session)) {
        reporter.showHint(ExchangeMessages::nothingLoaded());
        return SaveOutcome::Refused;
    }
    // Checked before the prompt: a number that cannot be used is not asked for.
    if (const std::optional<QString> refusal = CheckSave(work, session, controls)) {
        reporter.showError(*refusal);
        return SaveOutcome::Refused;
    }
    const ChangeList changes = ChangesToSave(session, controls);
    if (changes.isEmpty()) {
        reporter.showSuccess(ExchangeMessages::nothingToSave());
        return SaveOutcome::Unchanged;
    }
    // Before the prompt too: the player is asked nothing for a save that
    // could not go through.
    if (GameFileChangedElsewhere(session))
        return SaveOutcome::ChangedElsewhere;
    if (session.plainGameFile)
        return SavePlainFile(work, session, prompt, reporter, controls, changes);
    const std::optional<QString> number = AskEncodingNumber(prompt, reporter, work, session.codec,
                                                            EncodedNumber(ReadEncodedHeader(session.GameIniPath)),
                                                            changes);
    if (!number)
        return SaveOutcome::Cancelled;

    SaveRun run;
    if (const std::optional<SaveOutcome> failed = WriteSaveText(work, session, reporter, controls, run))
        return *failed;

    const CodecStepEnd encoded = EncodeDecodedFile(work, session, *number, run);
    if (encoded.stopped)
        return Stopped(work, reporter);
    if (encoded.fault)
        return Fail(work, reporter, *encoded.fault);
    const CodecStepEnd verified = VerifyEncodedFile(work, session, run);
    if (verified.stopped)
        return Stopped(work, reporter);
    if (verified.fault)
        return Fail(work, reporter, *verified.fault);

    return FinishSave(work, session, reporter, controls, run);
}
