// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the exchange layer tells the player, in one place. The texts are
// English and go through Qt's translation system (context
// "ExchangeMessages"); translations/ holds the other languages. What several
// messages share is written once and passed into them: the own codec's name,
// the protocols it knows, the advice to put the player's tool into the work
// folder, "the game's settings file was not changed", and the heads "not
// loaded" and "not saved". Each function is translated when it is called, so
// a message always comes in the language the player chose last.
//
// Paths come in as the program keeps them ('/') and are shown as the player's
// system writes them.

#include "CodecProblems.h"

#include <QCoreApplication>
#include <QString>

class ExchangeMessages {
    Q_DECLARE_TR_FUNCTIONS(ExchangeMessages)

public:
    // -- Pieces other messages are built from --

    // How messages name the own codec: "the built-in codec".
    static QString ownCodecName();
    // The protocols the own codec reads and writes: "411–414".
    static QString ownCodecProtocols();
    // text with its first letter in upper case, for the start of a sentence.
    static QString sentenceStart(QString text);
    // The advice to put the player's tool (as toolPhrase names it) into the
    // work folder, as a clause that is not yet a sentence: "put l2encdec.exe
    // into Quellmark's work folder (…)".
    static QString putToolIntoWorkFolder(const QString& toolPhrase, const QString& workFolder);
    // The tool as the advice names it: the player's server's own, the one
    // that fits the game, the one the settings were loaded with.
    static QString serversTool(const QString& tool);
    static QString toolThatFitsTheGame(const QString& tool);
    static QString toolTheLoadUsed(const QString& tool);
    // "The game's settings file was not changed."
    static QString gameFileUnchanged();

    // -- Whole messages of the load and the save --

    // "not loaded from folder", then reason on its own line.
    static QString notLoaded(const QString& folder, const QString& reason);
    // "not saved", then reason on its own line.
    static QString notSaved(const QString& reason);
    // "not saved", reason, and that the game's file was not changed.
    static QString notSavedGameFileUnchanged(const QString& reason);

    // -- The player's tool (ToolMessages.cpp says which outcome reads which) --
    static QString toolMissing(const QString& tool, const QString& toolFolder);
    static QString toolNoOutputNamed(const QString& tool);
    static QString toolStaleOutput(const QString& tool, const QString& outputFile);
    static QString toolStopped(const QString& tool);
    static QString toolTimedOut(const QString& tool, int timeLimitMs, const QString& workFolder);
    static QString toolFailedToStart(const QString& tool, const QString& startError, const QString& workFolder);
    static QString toolCrashed(const QString& tool);
    static QString toolInternalError();
    static QString toolWine32Missing(const QString& tool, int exitCode, const QString& outputName);
    static QString toolNoOutput(const QString& tool, int exitCode, const QString& outputName);
    static QString toolEmptyOutput(const QString& tool, int exitCode, const QString& outputName);
    static QString toolNotEncoded(const QString& tool, int exitCode, const QString& outputName);
    static QString toolReportedError(const QString& tool, int exitCode);
    // message, then the tool's last output lines.
    static QString withToolOutput(const QString& message, const QString& tool, const QString& output);
    // A Windows tool and no wine; a file that is no program at all.
    static QString noWine(const QString& tool);
    static QString notAProgram(const QString& tool, const QString& toolFolder);

    // -- The own codec --
    static QString ownCodecStopped();
    static QString ownCodecNoFilesNamed();
    static QString ownCodecStaleOutput(const QString& outputFile);
    static QString ownCodecCannotRead(const QString& inputFile);
    static QString ownCodecCannotWrite(const QString& outputFile);
    static QString ownCodecInternalError();
    // What is wrong with a file it cannot decode (protocol: the file's, for
    // OtherProtocol), and what the player can do about it.
    static QString decodeProblem(DecodeProblem problem, int protocol, const QString& file);
    static QString decodeProblemAdvice(DecodeProblem problem, const QString& tool, const QString& workFolder);
    static QString encodeProblem(EncodeProblem problem, const QString& number, const QString& file);
    // Why it must not write over the game's file: a file in the game's own
    // key; a file it cannot decode (problem: decodeProblem's text).
    static QString ownCodecGameKey(const QString& gameIniFile, const QString& tool, const QString& workFolder);
    static QString ownCodecCannotReplace(const QString& problem, const QString& tool, const QString& workFolder);

    // -- What the codec is doing, after its name on the progress line --
    static QString decodingGameFile();
    static QString encodingGameFile();
    static QString checkingEncodedFile();

    // -- The load's steps --
    static QString noGameFile(const QString& folder, const QString& gameIniInFolder);
    static QString programInGameFolder(const QString& gameIniFolder, const QString& tool);
    static QString oldWorkingFileStays(const QString& decodedFile);
    static QString cannotCopyGameFile(const QString& gameIniFile, const QString& workFolder);
    static QString cannotReadCopy(const QString& localCopy);
    // codec: the codec's name (CodecName); reason: its message; advice:
    // whether to say the codec may not fit the game.
    static QString notDecoded(const QString& codec, const QString& reason, bool advice);
    static QString cannotReadDecoded(const QString& decodedFile);
    static QString notLikeDecoded(const QString& decodedFile, const QString& codec);
    static QString loadStopped();

    // -- The save's steps --
    static QString nothingLoaded();
    static QString saveStopped();
    static QString numberNotThreeDigits(const QString& typed);
    static QString numberNotForOwnCodec(const QString& number, const QString& gameFileNumber, const QString& tool,
                                        const QString& workFolder);
    // codec: the codec's name (CodecName); reason: its message; advice:
    // whether to say the format number may be wrong.
    static QString notEncoded(const QString& codec, const QString& reason, bool advice);
    static QString encodedUnreadable(const QString& encodedFile, const QString& codec);
    static QString encodedIncompletely(const QString& codec);
    static QString saved(const QString& gameIniFile);
    // A game file kept as plain text: what the save wrote no longer reads as
    // such (a control character in a value).
    static QString writtenNotPlainText(const QString& decodedFile);

    // -- Replacing the game's file --
    static QString gameFileGone(const QString& gameIniFile);
    static QString gameFileNotAFile(const QString& gameIniFile);
    static QString gameFileReadOnly(const QString& gameIniFile);
    static QString gameFileDenied(const QString& gameIniFile);
    static QString backupBusy(const QString& backupFile);
    static QString backupUnwritten(const QString& backupFile, const QString& gameFolder);
    static QString gameFileBusy(const QString& gameIniFile);
    static QString gameFileUnwritten(const QString& gameFolder);

    // -- Nothing to save; undoing the last save --
    static QString nothingToSave();
    // "not restored", why, and that gameIniFile is unchanged.
    static QString notRestored(const QString& why, const QString& gameIniFile);
    static QString restoreCopyMissing(const QString& copyFile);
    static QString restoreCopyUnreadable(const QString& copyFile);
    static QString restoreCopyNotEncoded(const QString& copyFile);
    static QString restoreCopyNotPlainText(const QString& copyFile);
    static QString gameFileUnreadable(const QString& gameIniFile);
    static QString gameFileMissing(const QString& gameIniFile);
    static QString nothingToRestore();
    static QString restored(const QString& gameIniFile);
};
