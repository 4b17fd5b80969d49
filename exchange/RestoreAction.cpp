// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreAction.h"

#include "AtomicFile.h"
#include "EncodedFile.h"
#include "ExchangeMessages.h"
#include "GameFile.h"
#include "WholeFile.h"

#include <QFileInfo>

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

}  // namespace

QString RestoreCopyFile(const WorkFolder& work)
{
    return work.file(QString::fromLatin1(kRestoreCopyName));
}

bool KeepRestorePoint(const WorkFolder& work, ExchangeSession& session, const QByteArray& before)
{
    const QString copy = RestoreCopyFile(work);
    if (copy.isEmpty() || !WriteFileAtomically(copy, before)) {
        session.restorableGameFile.clear();
        session.restoreFolder.clear();
        return false;
    }
    session.restorableGameFile = session.GameIniPath;
    session.restoreFolder = session.lastChosenFolder;
    // Decided by the bytes kept, not by the load: after a restore the
    // session may hold another folder's file.
    session.restoreCopyPlain = IsPlainGameFile(before);
    return true;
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
    // The file the restore replaces: it becomes the backup and the next
    // restore copy.
    const WholeFile current = ReadWholeFile(gameIniPath);
    if (!current.ok()) {
        const QString why = QFileInfo::exists(gameIniPath) ? ExchangeMessages::gameFileUnreadable(gameIniPath)
                                                           : ExchangeMessages::gameFileMissing(gameIniPath);
        return FailRestore(reporter, gameIniPath, why);
    }
    const ReplaceResult replaced = ReplaceGameIniFile(gameIniPath, copy.bytes, current.bytes);
    if (!replaced.ok)
        return FailRestore(reporter, gameIniPath, replaced.message);

    // The session's game file is the restored one from here on (the caller
    // loads it again), and what it replaced can be put back in its turn.
    session.GameIniPath = gameIniPath;
    if (!session.restoreFolder.isEmpty())
        session.lastChosenFolder = session.restoreFolder;
    KeepRestorePoint(work, session, current.bytes);
    reporter.showSuccess(ExchangeMessages::restored(gameIniPath));
    return RestoreOutcome::Restored;
}
