// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreAction.h"

#include "AtomicFile.h"
#include "EncodedFile.h"
#include "ExchangeMessages.h"
#include "GameFile.h"
#include "NativePath.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Every refusal names the file that stays as it was.
RestoreOutcome FailRestore(ActionReporter& reporter, const QString& gameIniPath, const QString& why)
{
    reporter.showError(ExchangeMessages::notRestored(why, gameIniPath));
    return RestoreOutcome::Failed;
}

// The restore copy, if it is there, readable and a settings file of the kind
// it was kept as (encoded, or plain text for a game file kept that way);
// otherwise why not.
struct RestoreCopy {
    QByteArray bytes;
    QString fault;
};

RestoreCopy ReadRestoreCopy(const QString& copyPath, bool plain)
{
    if (!QFileInfo(copyPath).isFile())
        return {{}, ExchangeMessages::restoreCopyMissing(copyPath)};
    const WholeFile copy = ReadWholeFile(copyPath);
    if (!copy.ok())
        return {{}, ExchangeMessages::restoreCopyUnreadable(copyPath)};
    if (plain && !IsPlainGameFile(copy.bytes))
        return {{}, ExchangeMessages::restoreCopyNotPlainText(copyPath)};
    if (!plain && !LooksEncoded(copy.bytes))
        return {{}, ExchangeMessages::restoreCopyNotEncoded(copyPath)};
    return {copy.bytes, {}};
}

// The note beside the restore copy (RestoreAction.h).
struct RestoreNote {
    QString gameFile;
    QString folder;
    QByteArray leftInGameFile;  // SHA-256, hex, of what the save or undo left there
    RestoreUndoes undoes = RestoreUndoes::Save;
};

const QString kNoteGameFile = QStringLiteral("gameFile");
const QString kNoteFolder = QStringLiteral("folder");
const QString kNoteLeft = QStringLiteral("sha256");
const QString kNoteUndoes = QStringLiteral("undoes");
const QString kUndoesSave = QStringLiteral("save");
const QString kUndoesRestore = QStringLiteral("undo");

QByteArray RestoreNoteHash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool WriteRestoreNote(const QString& path, const RestoreNote& note)
{
    QJsonObject object;
    object[kNoteGameFile] = note.gameFile;
    object[kNoteFolder] = note.folder;
    object[kNoteLeft] = QString::fromLatin1(note.leftInGameFile);
    object[kNoteUndoes] = note.undoes == RestoreUndoes::Save ? kUndoesSave : kUndoesRestore;
    return WriteFileAtomically(path, QJsonDocument(object).toJson());
}

// Nothing when the note is missing or is not one this program wrote.
std::optional<RestoreNote> ReadRestoreNote(const QString& path)
{
    const WholeFile file = ReadWholeFile(path);
    if (!file.ok())
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.bytes).object();
    const QString undoes = object[kNoteUndoes].toString();
    RestoreNote note{object[kNoteGameFile].toString(), object[kNoteFolder].toString(),
                     object[kNoteLeft].toString().toLatin1(),
                     undoes == kUndoesRestore ? RestoreUndoes::Restore : RestoreUndoes::Save};
    if (note.gameFile.isEmpty() || note.leftInGameFile.size() != 64
        || (undoes != kUndoesSave && undoes != kUndoesRestore))
        return std::nullopt;
    return note;
}

// Why the game's file may not be replaced by the restore copy: it is no
// longer what the save or undo the copy takes back left there (the game or
// an updater wrote it since).
std::optional<QString> ChangedSinceNote(const RestoreNote& note, const QByteArray& inGameFile)
{
    if (RestoreNoteHash(inGameFile) == note.leftInGameFile)
        return std::nullopt;
    return GameFileChangedSinceMessage(note.gameFile);
}

bool SameRestoreFolder(const QString& a, const QString& b)
{
    return !a.isEmpty()
           && QDir::cleanPath(QDir::fromNativeSeparators(a)) == QDir::cleanPath(QDir::fromNativeSeparators(b));
}

}  // namespace

QString RestoreCopyFile(const WorkFolder& work)
{
    return work.file(QString::fromLatin1(kRestoreCopyName));
}

QString RestoreNoteFile(const WorkFolder& work)
{
    return work.file(QString::fromLatin1(kRestoreNoteName));
}

bool KeepRestorePoint(const WorkFolder& work, ExchangeSession& session, const QByteArray& before,
                      const QByteArray& after, RestoreUndoes undoes)
{
    const QString copy = RestoreCopyFile(work);
    const RestoreNote note{session.GameIniPath, session.lastChosenFolder, RestoreNoteHash(after), undoes};
    if (copy.isEmpty() || !WriteFileAtomically(copy, before) || !WriteRestoreNote(RestoreNoteFile(work), note)) {
        session.restorableGameFile.clear();
        session.restoreFolder.clear();
        return false;
    }
    session.restorableGameFile = session.GameIniPath;
    session.restoreFolder = session.lastChosenFolder;
    // Decided by the bytes kept, not by the load: after a restore the
    // session may hold another folder's file.
    session.restoreCopyPlain = IsPlainGameFile(before);
    session.restoreRedoesSave = undoes == RestoreUndoes::Restore;
    return true;
}

std::optional<QString> TakeUpRestorePoint(const WorkFolder& work, ExchangeSession& session, const QString& gameFolder)
{
    const std::optional<RestoreNote> note = ReadRestoreNote(RestoreNoteFile(work));
    if (!note || !SameRestoreFolder(note->folder, gameFolder) || !QFileInfo(RestoreCopyFile(work)).isFile())
        return std::nullopt;
    const WholeFile current = ReadWholeFile(note->gameFile);
    if (!current.ok())
        return std::nullopt;
    if (ChangedSinceNote(*note, current.bytes))
        return note->gameFile;
    session.restorableGameFile = note->gameFile;
    session.restoreFolder = note->folder;
    session.restoreRedoesSave = note->undoes == RestoreUndoes::Restore;
    // As when the copy was kept: decided by its own bytes.
    session.restoreCopyPlain = IsPlainGameFile(ReadWholeFile(RestoreCopyFile(work)).bytes);
    return std::nullopt;
}

QString GameFileChangedSinceMessage(const QString& gameIniPath)
{
    return QCoreApplication::translate("RestoreAction",
                                       "The game's settings file %1 has changed since Quellmark last wrote it (the "
                                       "game or an update wrote it since), so there is nothing to put back: that "
                                       "would undo their change, not yours.")
        .arg(NativePath(gameIniPath));
}

bool HasRestorePoint(const ExchangeSession& session)
{
    return !session.restorableGameFile.isEmpty();
}

QString NothingToRestoreMessage()
{
    return ExchangeMessages::nothingToRestore();
}

RestoreOutcome RunRestoreAction(const WorkFolder& work, ExchangeSession& session, RestorePrompt& prompt,
                                ActionReporter& reporter)
{
    if (!HasRestorePoint(session)) {
        reporter.showError(NothingToRestoreMessage());
        return RestoreOutcome::NothingToRestore;
    }
    const QString gameIniPath = session.restorableGameFile;
    if (!prompt.confirmRestore(gameIniPath))
        return RestoreOutcome::Cancelled;

    const RestoreCopy copy = ReadRestoreCopy(RestoreCopyFile(work), session.restoreCopyPlain);
    if (!copy.fault.isEmpty())
        return FailRestore(reporter, gameIniPath, copy.fault);
    const std::optional<RestoreNote> note = ReadRestoreNote(RestoreNoteFile(work));
    if (!note)
        return FailRestore(reporter, gameIniPath, ExchangeMessages::restoreCopyMissing(RestoreNoteFile(work)));
    // The file the restore replaces: it becomes the backup and the next
    // restore copy.
    const WholeFile current = ReadWholeFile(gameIniPath);
    if (!current.ok()) {
        const QString why = QFileInfo::exists(gameIniPath) ? ExchangeMessages::gameFileUnreadable(gameIniPath)
                                                           : ExchangeMessages::gameFileMissing(gameIniPath);
        return FailRestore(reporter, gameIniPath, why);
    }
    if (const std::optional<QString> changed = ChangedSinceNote(*note, current.bytes))
        return FailRestore(reporter, gameIniPath, *changed);
    const RestoreUndoes undone = note->undoes;
    const ReplaceResult replaced = ReplaceGameIniFile(gameIniPath, copy.bytes, current.bytes);
    if (!replaced.ok)
        return FailRestore(reporter, gameIniPath, replaced.message);

    // The session's game file is the restored one from here on (the caller
    // loads it again), and what it replaced can be put back in its turn.
    session.GameIniPath = gameIniPath;
    if (!session.restoreFolder.isEmpty())
        session.lastChosenFolder = session.restoreFolder;
    KeepRestorePoint(work, session, current.bytes, copy.bytes,
                     undone == RestoreUndoes::Save ? RestoreUndoes::Restore : RestoreUndoes::Save);
    reporter.showSuccess(ExchangeMessages::restored(gameIniPath));
    return RestoreOutcome::Restored;
}
