// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExchangeMessages.h"

#include "GameFile.h"
#include "NativePath.h"
#include "SettingsCodec.h"

namespace {

// Whole seconds where they are whole, else tenths, with the decimal sign of
// the player's language.
QString SecondsText(int ms)
{
    // 30000 gives "30" and 0 gives "0", with no decimal part to translate.
    if (ms % 1000 == 0)
        return QString::number(ms / 1000);
    // 1500 becomes "1.5" and splits into "1" and "5". QString::number() writes a point whatever
    // the locale, and one decimal is asked for, so there are two parts. Tenths are rounded: 1960
    // gives "2.0".
    const QStringList parts = QString::number(ms / 1000.0, 'f', 1).split(QLatin1Char('.'));
    // A translation changes the decimal sign by changing the pattern, for example to "%1,%2".
    return ExchangeMessages::tr("%1.%2", "seconds with one decimal: whole seconds, tenths").arg(parts[0], parts[1]);
}

// What installs the 32-bit part of wine on Debian and Ubuntu: commands, the
// same in every language.
const QString kWine32Commands = QStringLiteral("sudo dpkg --add-architecture i386\n"
                                               "sudo apt update\n"
                                               "sudo apt install wine32:i386");

}  // namespace

// -- Pieces --

QString ExchangeMessages::ownCodecName()
{
    // Starts with a small letter so that it fits inside a sentence; messages that begin with it
    // pass it through sentenceStart().
    return tr("the built-in codec");
}

QString ExchangeMessages::ownCodecProtocols()
{
    return QStringLiteral("%1\u2013%2").arg(kOwnCodecFirstProtocol).arg(kOwnCodecLastProtocol);
}

QString ExchangeMessages::sentenceStart(QString text)
{
    // text[0] needs a character to refer to, so an empty text goes back as it came. "the built-in
    // codec" becomes "The built-in codec"; the rest of the text keeps its case.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Gives a phrase without a capital or a full stop, so a caller can set it in mid-sentence or start
// a sentence with it through sentenceStart().
QString ExchangeMessages::putToolIntoWorkFolder(const QString& toolPhrase, const QString& workFolder)
{
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a folder name that holds "%2" would be taken for a place to fill. The other messages
    // with paths or outside text keep to this too.
    return tr("put %1 into Quellmark's work folder (%2)").arg(toolPhrase, NativePath(workFolder));
}

// This phrase and the next two are made for the toolPhrase of putToolIntoWorkFolder(). They differ
// in which tool the player should look for: this one is for files a server encodes in its own way.
QString ExchangeMessages::serversTool(const QString& tool)
{
    return tr("your server's %1").arg(tool);
}

QString ExchangeMessages::toolThatFitsTheGame(const QString& tool)
{
    return tr("the %1 that fits your game").arg(tool);
}

QString ExchangeMessages::toolTheLoadUsed(const QString& tool)
{
    return tr("the %1 you loaded the settings with").arg(tool);
}

QString ExchangeMessages::gameFileUnchanged()
{
    return tr("The game's settings file was not changed.");
}

QString ExchangeMessages::notLoaded(const QString& folder, const QString& reason)
{
    // The reason is joined on after arg() has run, so percent signs in it are left alone. It
    // starts a line of its own and should be a whole sentence.
    return tr("The game's settings from the folder %1 were not loaded.").arg(NativePath(folder)) + QLatin1Char('\n')
           + reason;
}

QString ExchangeMessages::notSaved(const QString& reason)
{
    return tr("The settings were not saved.") + QLatin1Char('\n') + reason;
}

QString ExchangeMessages::notSavedGameFileUnchanged(const QString& reason)
{
    // Gives three lines: not saved, the reason, the game's file unchanged. It suits reasons that
    // leave the file's fate open; with one like gameFileReadOnly(), which tells it already, the
    // player would read it twice.
    return notSaved(reason + QLatin1Char('\n') + gameFileUnchanged());
}

// -- The player's tool --

QString ExchangeMessages::toolMissing(const QString& tool, const QString& toolFolder)
{
    // %1 stands twice in the text, and arg() fills both places with the tool's name.
    return tr("The codec tool %1 is not in Quellmark's work folder:\n%2\n\nPut %1 into this folder and try again.")
        .arg(tool, NativePath(toolFolder));
}

QString ExchangeMessages::toolNoOutputNamed(const QString& tool)
{
    return tr("%1 was not started: no file was named for it to create.").arg(tool);
}

QString ExchangeMessages::toolStaleOutput(const QString& tool, const QString& outputFile)
{
    // The numbers of the places, not their order in the text, tie them to the values, so a
    // translation may name the tool before the file.
    return tr("Could not remove the old file %1 before starting %2. Remove it yourself and try again.")
        .arg(NativePath(outputFile), tool);
}

QString ExchangeMessages::toolStopped(const QString& tool)
{
    // Tells the player that the output is gone, which rests on JudgeRun() in CodecTool.cpp
    // deleting the file before it reports a stop. Keep the text and that step together.
    return tr("%1 was stopped at your request; what it had written was removed.").arg(tool);
}

QString ExchangeMessages::toolTimedOut(const QString& tool, int timeLimitMs, const QString& workFolder)
{
    // The default limit of 30 * 1000 ms reads "30 s", the one for wine "180 s"; a limit of 2500 ms
    // would read "2.5 s".
    return tr("%1 did not finish within %2 s and was stopped. Run it yourself in the folder\n%3\nto see what keeps "
              "it from working, and try again.")
        .arg(tool, SecondsText(timeLimitMs), NativePath(workFolder));
}

QString ExchangeMessages::toolFailedToStart(const QString& tool, const QString& startError, const QString& workFolder)
{
    return tr("Could not start %1 (%2). Check that it is a working program and that the folder\n%3\nexists, and try "
              "again.")
        .arg(tool, startError, NativePath(workFolder));
}

QString ExchangeMessages::toolCrashed(const QString& tool)
{
    // Gives no exit code: JudgeRun() returns on a crash before it takes the code over into the
    // facts.
    return tr("%1 crashed before finishing its work. Check that it is a working codec tool, and try again.").arg(tool);
}

QString ExchangeMessages::toolInternalError()
{
    // Names no tool, because RunCodecTool() reports a caught exception with empty facts, which
    // hold no tool name.
    return tr("Could not run the codec tool: internal error. Try again.");
}

QString ExchangeMessages::toolWine32Missing(const QString& tool, int exitCode, const QString& outputName)
{
    // The exit code is made into text first, since the arg() call that fills several places at
    // once takes strings. The commands come in through %4, so translators do not have to carry
    // them along.
    return tr("%1 is a 32-bit Windows program. It ended through wine (exit code %2) but did not create the file %3: "
              "wine on this system seems unable to run 32-bit programs. Install the 32-bit part of wine; on Debian "
              "and Ubuntu the commands are\n%4\nThen try again.")
        .arg(tool, QString::number(exitCode), outputName, kWine32Commands);
}

QString ExchangeMessages::toolNoOutput(const QString& tool, int exitCode, const QString& outputName)
{
    // The exit code shown may be 0 or not: JudgeOutput() looks for the file before it looks at the
    // code, so a tool that failed without leaving a file is told here and not as a reported error.
    return tr("%1 ended (exit code %2) but did not create the file %3. Check that it is the right tool for this "
              "file, and try again.")
        .arg(tool, QString::number(exitCode), outputName);
}

QString ExchangeMessages::toolEmptyOutput(const QString& tool, int exitCode, const QString& outputName)
{
    // Meant for a file that exists with a size of 0 bytes, which is also judged ahead of the exit
    // code.
    return tr("%1 ended (exit code %2) but the file %3 is empty. Check that it is the right tool for this file, and "
              "try again.")
        .arg(tool, QString::number(exitCode), outputName);
}

QString ExchangeMessages::toolNotEncoded(const QString& tool, int exitCode, const QString& outputName)
{
    // Concerns encode jobs, the ones for which expectEncoded() is true. A decoded file has no
    // header to miss.
    return tr("%1 ended (exit code %2) but the file %3 is not encoded: it does not start with the Lineage2Ver "
              "header. Check the format number and try again.")
        .arg(tool, QString::number(exitCode), outputName);
}

QString ExchangeMessages::toolReportedError(const QString& tool, int exitCode)
{
    // By the order in JudgeOutput(), the output has passed the other tests by now. It is still
    // refused, because it may be just a part, and the text says so.
    return tr("%1 reported an error (exit code %2), so what it wrote is not used.")
        .arg(tool, QString::number(exitCode));
}

QString ExchangeMessages::withToolOutput(const QString& message, const QString& tool, const QString& output)
{
    // A silent tool adds nothing, so no heading is left standing over an empty list.
    if (output.isEmpty())
        return message;
    // The tool's lines are foreign text and may hold something like "%1". They go in as a value of
    // the single arg() call and are not searched for places.
    return message + QStringLiteral("\n\n") + tr("The last lines %1 printed:\n%2").arg(tool, output);
}

QString ExchangeMessages::noWine(const QString& tool)
{
    return tr("%1 is a Windows program. Running it on this system takes wine, which was not found (it is looked for "
              "in the folders listed in PATH). Install wine and try again.")
        .arg(tool);
}

QString ExchangeMessages::notAProgram(const QString& tool, const QString& toolFolder)
{
    // Differs from noWine() in the cure: here the file itself is wrong, so the player has to
    // replace it and not install something.
    return tr("The file %1 in the folder\n%2\ncannot be run: it is not a Windows program and it is not marked as "
              "executable. Put the real %1 into this folder and try again.")
        .arg(tool, NativePath(toolFolder));
}

// -- The own codec --

QString ExchangeMessages::ownCodecStopped()
{
    // Its own text: some languages name the codec in another form here.
    return tr("The built-in codec was stopped at your request; what it had written was removed.");
}

QString ExchangeMessages::ownCodecNoFilesNamed()
{
    // Covers a missing input as well as a missing output, while toolNoOutputNamed() speaks of the
    // output alone.
    return tr("%1 was not started: no file was named for it to read or create.").arg(sentenceStart(ownCodecName()));
}

QString ExchangeMessages::ownCodecStaleOutput(const QString& outputFile)
{
    return tr("Could not remove the old file %1. Remove it yourself and try again.").arg(NativePath(outputFile));
}

QString ExchangeMessages::ownCodecCannotRead(const QString& inputFile)
{
    return tr("Could not read the file %1. Check that no other program is holding it, and try again.")
        .arg(NativePath(inputFile));
}

QString ExchangeMessages::ownCodecCannotWrite(const QString& outputFile)
{
    return tr("Could not write the file %1. Check that Quellmark's work folder is writable and the disk has free "
              "space, and try again.")
        .arg(NativePath(outputFile));
}

QString ExchangeMessages::ownCodecInternalError()
{
    return tr("%1 could not do its work: internal error. Try again.").arg(sentenceStart(ownCodecName()));
}

// Turns what the decoder found into one or two sentences about the file. What to do next is left
// to decodeProblemAdvice(), so the two texts can be set one after the other. protocol is read just
// for OtherProtocol.
QString ExchangeMessages::decodeProblem(DecodeProblem problem, int protocol, const QString& file)
{
    const QString name = NativePath(file);
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // here when a problem is added. Until it gets its text, it ends in the general sentence at the
    // bottom.
    switch (problem) {
    case DecodeProblem::TooShort:
        return tr("The file %1 is too short to be an encoded settings file: it is cut off, or it is not the game's "
                  "settings file.")
            .arg(name);
    case DecodeProblem::NoHeader:
        return tr("The file %1 does not look like the game's encoded settings file: it does not start with the "
                  "Lineage2Ver header and a format number.")
            .arg(name);
    // The header is whole here but its number is outside the codec's range, so the text shows both
    // the number and the range.
    case DecodeProblem::OtherProtocol:
        return tr("The file %1 has the format number %2; %3 knows format numbers %4.")
            .arg(name, QString::number(protocol), ownCodecName(), ownCodecProtocols());
    // The 128 is part of the text and has to follow the codec's block size. With 300 bytes after
    // the header, two blocks take 256 and 44 are left over, which is no whole block.
    case DecodeProblem::NotWholeBlocks:
        return tr("The file %1 is cut off or damaged: after its header it does not hold a whole number of 128-byte "
                  "blocks.")
            .arg(name);
    // Both problems mean that the file was made with a key the codec does not have, so they share
    // one text here and one piece of advice in decodeProblemAdvice().
    case DecodeProblem::UnknownKey:
    case DecodeProblem::BlockOutOfRange:  // a larger modulus than any known key's
        return tr("The file %1 is encoded with a key %2 does not know: some servers encode their files that way.")
            .arg(name, ownCodecName());
    case DecodeProblem::LengthTooLarge:
        return tr("The file %1 is damaged: the settings size written in it is too large for the game's settings "
                  "file.")
            .arg(name);
    // The opposite of StreamRunsLong below: here the data stops before the size the file states is
    // reached, there it goes on past it.
    case DecodeProblem::StreamEndsEarly:
        return tr("The file %1 is cut off or damaged: its compressed settings end too early.").arg(name);
    case DecodeProblem::StreamRunsLong:
        return tr("The file %1 is damaged: its compressed settings are longer than the file itself says.").arg(name);
    case DecodeProblem::NotZlib:
        return tr("The file %1 is damaged: its settings cannot be unpacked.").arg(name);
    // Neither of these is damage to describe. They are listed to keep the switch complete and
    // leave it for the general sentence, so the caller does not get an empty text.
    case DecodeProblem::None:
    case DecodeProblem::Cancelled:
        break;
    }
    return tr("The file %1 could not be decoded.").arg(name);
}

QString ExchangeMessages::decodeProblemAdvice(DecodeProblem problem, const QString& tool, const QString& workFolder)
{
    // Has a default, unlike decodeProblem(): a problem added later gets the long advice unless it
    // is given a case here.
    switch (problem) {
    // The format number is the trouble here, not a server's key, so the plain tool name is enough.
    // The text reads "Put l2encdec.exe into Quellmark's work folder (...) and load the settings
    // again."
    case DecodeProblem::OtherProtocol:
        return tr("%1 and load the settings again.").arg(sentenceStart(putToolIntoWorkFolder(tool, workFolder)));
    case DecodeProblem::UnknownKey:
    case DecodeProblem::BlockOutOfRange:
        return tr("%1 and load the settings again.")
            .arg(sentenceStart(putToolIntoWorkFolder(serversTool(tool), workFolder)));
    // The phrase stands after a colon in this text, so it goes in without sentenceStart(), unlike
    // in the two cases above.
    default:
        // A file the game itself reads may still be in a form of some
        // server's own; one it does not read is damaged.
        return tr("If the game starts with this file, it is encoded in a way %1 cannot handle: %2. If not, restore "
                  "the file from the backup %3 or start the game so that it writes the file again. Then load the "
                  "settings again.")
            .arg(ownCodecName(), putToolIntoWorkFolder(serversTool(tool), workFolder), BackupFileName());
    }
}

QString ExchangeMessages::encodeProblem(EncodeProblem problem, const QString& number, const QString& file)
{
    switch (problem) {
    case EncodeProblem::ProtocolNotSupported:
        // The number is text and is shown in quotes as it came, so one that is no number at all
        // can be shown too. The file is not named, because the number is at fault and not the
        // file.
        return tr("%1 knows only format numbers %2, not “%3”.")
            .arg(sentenceStart(ownCodecName()), ownCodecProtocols(), number);
    case EncodeProblem::TooLarge:
        return tr("The file %1 is too large for the game's settings file.").arg(NativePath(file));
    // As in decodeProblem(), these two have no text of their own and end in the general sentence.
    case EncodeProblem::None:
    case EncodeProblem::Cancelled:
        break;
    }
    return tr("The file %1 could not be encoded.").arg(NativePath(file));
}

QString ExchangeMessages::ownCodecGameKey(const QString& gameIniFile, const QString& tool, const QString& workFolder)
{
    // The codec's name gets a capital although it is the second value, because it opens the second
    // sentence. The phrase about the tool follows a comma and keeps its small letter.
    return tr("The game's settings file %1 is encoded with the game's own key. %2 can read it but cannot encode it "
              "so that this game reads it: the private half of the game's key is not published. To save the "
              "settings, %3 and save again.")
        .arg(NativePath(gameIniFile), sentenceStart(ownCodecName()),
             putToolIntoWorkFolder(toolThatFitsTheGame(tool), workFolder));
}

// problem stands between two sentences, so it must be a whole sentence with its full stop, as
// encodeProblem() gives it.
QString ExchangeMessages::ownCodecCannotReplace(const QString& problem, const QString& tool, const QString& workFolder)
{
    // Asks for the tool the load used, since that one has already shown that it can read this
    // game's file.
    return tr("%1 cannot write the settings file so that your game reads it. %2 %3 and save again.")
        .arg(sentenceStart(ownCodecName()), problem,
             sentenceStart(putToolIntoWorkFolder(toolTheLoadUsed(tool), workFolder)));
}

// -- Progress --

QString ExchangeMessages::decodingGameFile()
{
    // This text and the next two have no subject. runStarted() hands the codec's name over beside
    // the activity, and the two together make the sentence.
    return tr("is decoding the game's settings file");
}

QString ExchangeMessages::encodingGameFile()
{
    return tr("is encoding the game's settings file");
}

QString ExchangeMessages::checkingEncodedFile()
{
    return tr("is checking the encoded file");
}

// -- The load --

QString ExchangeMessages::noGameFile(const QString& folder, const QString& gameIniInFolder)
{
    return tr("The folder %1 has no game settings file %2. Choose the folder the game is installed in (the one "
              "that holds the system folder), and load the settings again.")
        .arg(NativePath(folder), NativePath(gameIniInFolder));
}

QString ExchangeMessages::programInGameFolder(const QString& gameIniFolder, const QString& tool)
{
    // The tool stands in brackets with "if you have it", because the built-in codec does the work
    // without one.
    return tr("The program is in the game folder %1, beside the game's settings file, so its working copy would be "
              "that very file. The game's file was not touched. Move the program (with %2, if you have it) to a "
              "folder of its own and load the settings again.")
        .arg(NativePath(gameIniFolder), tool);
}

QString ExchangeMessages::oldWorkingFileStays(const QString& decodedFile)
{
    return tr("Could not remove the old working file %1. Check that Quellmark's work folder is writable, and load "
              "the settings again.")
        .arg(NativePath(decodedFile));
}

QString ExchangeMessages::cannotCopyGameFile(const QString& gameIniFile, const QString& workFolder)
{
    // A copy can fail on the reading side or on the writing side, and the text does not know
    // which, so it names the causes for both.
    return tr("Could not copy the game's settings file %1 into Quellmark's work folder %2. Check that the game's "
              "file is readable, that Quellmark's work folder is writable and that the disk has free space, and "
              "load the settings again.")
        .arg(NativePath(gameIniFile), NativePath(workFolder));
}

QString ExchangeMessages::cannotReadCopy(const QString& localCopy)
{
    return tr("Could not read the copy of the game's settings file %1. Check Quellmark's work folder and load the "
              "settings again.")
        .arg(NativePath(localCopy));
}

QString ExchangeMessages::notDecoded(const QString& codec, const QString& reason, bool advice)
{
    // reason is a sentence of its own after the first one. The codec's name gets a capital here
    // but keeps its usual form in the advice, where it stands in mid-sentence.
    QString message = tr("%1 did not decode the settings file. %2").arg(sentenceStart(codec), reason);
    // advice is for reasons that do not say what to do. One such as toolMissing() ends with its
    // own next step, and a second one would confuse the player.
    if (advice)
        message += QLatin1Char(' ')
                   + tr("Check that %1 fits your version of the game, and load the settings again.").arg(codec);
    return message;
}

QString ExchangeMessages::cannotReadDecoded(const QString& decodedFile)
{
    return tr("Could not read the decoded file %1. Check that no other program is holding it, and load the "
              "settings again.")
        .arg(NativePath(decodedFile));
}

QString ExchangeMessages::notLikeDecoded(const QString& decodedFile, const QString& codec)
{
    // Fits the test in LooksDecoded(), which wants a line in square brackets with something
    // between them: "[Name]" counts, "[]" does not.
    return tr("The file %1 that %2 left does not look like decoded game settings: it has no section such as "
              "[Name]. Check that %2 fits your version of the game, and load the settings again.")
        .arg(NativePath(decodedFile), codec);
}

QString ExchangeMessages::loadStopped()
{
    // Also promises that the settings on screen are as before, so it fits a load that was stopped
    // before it replaced them.
    return tr("Loading stopped. The settings on screen and the game's file were not changed.");
}

// -- The save --

QString ExchangeMessages::nothingLoaded()
{
    // Quotes the caption of a button. When the caption or its translation changes, this text has
    // to change with it, or the player looks for a button that is not there.
    return tr("Load the game's settings first: click “1. Choose the game folder...” and choose the game's "
              "folder. There is nothing to save yet; the game's file was not changed.");
}

QString ExchangeMessages::saveStopped()
{
    return tr("Saving stopped.") + QLatin1Char(' ') + gameFileUnchanged();
}

QString ExchangeMessages::numberNotThreeDigits(const QString& typed)
{
    // Says in words what IsEncodingNumber() tests: "413" passes, "41" is too short and "41a" holds
    // a letter.
    return tr("The format number “%1” will not do: it must have three digits, for example “413”. "
              "Type the number again.")
        .arg(typed);
}

QString ExchangeMessages::numberNotForOwnCodec(const QString& number, const QString& gameFileNumber,
                                               const QString& tool, const QString& workFolder)
{
    // The range appears twice on purpose: as one piece in %3, and as two numbers in %5 and %6 for
    // the "from ... to ..." wording, which a dash would not fit. putToolIntoWorkFolder() supplies
    // the other way out.
    return tr("The format number “%1” is not supported by %2: it knows only format numbers %3 "
              "(your game's file has %4). Type a number from %5 to %6, or %7.")
        .arg(number, ownCodecName(), ownCodecProtocols(), gameFileNumber, QString::number(kOwnCodecFirstProtocol),
             QString::number(kOwnCodecLastProtocol), putToolIntoWorkFolder(tool, workFolder));
}

QString ExchangeMessages::notEncoded(const QString& codec, const QString& reason, bool advice)
{
    // The space belongs to the advice, so without advice the message does not end in a stray
    // space.
    const QString checkNumber = advice ? QLatin1Char(' ') + tr("Check the format number and save again.") : QString();
    // Reason and advice are joined before arg() and go in as one value, so percent signs in the
    // reason are not taken for places.
    return tr("%1 did not encode the settings file. %2").arg(sentenceStart(codec), reason + checkNumber);
}

QString ExchangeMessages::encodedUnreadable(const QString& encodedFile, const QString& codec)
{
    return tr("The encoded file %1 could not be read or does not look like the game's settings file, so the game's "
              "file was not changed. Check %2 and save again.")
        .arg(NativePath(encodedFile), codec);
}

QString ExchangeMessages::encodedIncompletely(const QString& codec)
{
    // The result of the check that DecodeBackRequest() is for: the encoded file is decoded once
    // more and compared with the text that was to be encoded.
    return tr("%1 did not encode the whole file: decoded back, it differs from what was written. Check that the "
              "disk has free space, and save again.")
        .arg(sentenceStart(codec));
}

QString ExchangeMessages::saved(const QString& gameIniFile)
{
    return tr("Settings saved to %1").arg(NativePath(gameIniFile));
}

QString ExchangeMessages::writtenNotPlainText(const QString& decodedFile)
{
    // For a game file kept as plain text, which is saved without the codec. Text that no longer
    // reads as INI would be of no use to the game, and the cure is in the values, not in a tool.
    return tr("The game's settings file is plain text, but the file %1 written for it no longer reads as text: a "
              "value holds a control character. Remove it and save again.")
        .arg(NativePath(decodedFile));
}

// -- Replacing the game's file --

QString ExchangeMessages::gameFileGone(const QString& gameIniFile)
{
    return tr("The game's settings file %1 is no longer there, so the new settings were not written anywhere. Load "
              "the game's settings again and save again.")
        .arg(NativePath(gameIniFile));
}

QString ExchangeMessages::gameFileNotAFile(const QString& gameIniFile)
{
    // Does not call the path the game's settings file, because something other than a file is
    // there now.
    return tr("%1 is now a folder or something else, not a file, so the new settings were not written. Check the "
              "game folder and load the settings again.")
        .arg(NativePath(gameIniFile));
}

QString ExchangeMessages::gameFileReadOnly(const QString& gameIniFile)
{
    // Kept apart from gameFileDenied(), as the player's way out differs: here clearing an
    // attribute, there getting the right to write.
    return tr("The game's settings file %1 is read-only, so it was not changed. Allow writing to it (clear its "
              "“read-only” attribute) and save again.")
        .arg(NativePath(gameIniFile));
}

QString ExchangeMessages::gameFileDenied(const QString& gameIniFile)
{
    return tr("Windows does not allow writing to the game's settings file %1, so it was not changed. Allow writing "
              "to it (for example, run Quellmark as administrator) and save again.")
        .arg(NativePath(gameIniFile));
}

QString ExchangeMessages::backupBusy(const QString& backupFile)
{
    // Speaks of the backup, yet also tells that the game's file is unchanged. That holds as long
    // as the backup is written before the game's file is replaced.
    return tr("The backup %1 is open in another program, so the game's settings file was not changed. Close that "
              "program and save again.")
        .arg(NativePath(backupFile));
}

QString ExchangeMessages::backupUnwritten(const QString& backupFile, const QString& gameFolder)
{
    return tr("Could not write the backup %1, so the game's settings file was not changed. Check that the folder %2 "
              "is writable and the disk has free space, and save again.")
        .arg(NativePath(backupFile), NativePath(gameFolder));
}

QString ExchangeMessages::gameFileBusy(const QString& gameIniFile)
{
    return tr("The game's settings file %1 is open in another program (the game, for example), so it was not "
              "changed. Close that program and save again.")
        .arg(NativePath(gameIniFile));
}

QString ExchangeMessages::gameFileUnwritten(const QString& gameFolder)
{
    // Names the folder and not the file, because it is the new file's place in that folder that
    // could not be written.
    return tr("Could not write the new settings file into the folder %1, so the game's file was not changed. Check "
              "that this folder is writable and the disk has free space, and save again.")
        .arg(NativePath(gameFolder));
}

QString ExchangeMessages::nothingToSave()
{
    return tr("Nothing has changed since the load, so there is nothing to save. The game's file is unchanged.");
}

QString ExchangeMessages::notRestored(const QString& why, const QString& gameIniFile)
{
    // why gets a line of its own and must be a whole sentence. The short texts that follow have
    // this form and give no advice, since the last line here already tells what became of the
    // game's file.
    return tr("The game's settings file was not restored.\n%1\nThe file %2 is unchanged.")
        .arg(why, NativePath(gameIniFile));
}

QString ExchangeMessages::restoreCopyMissing(const QString& copyFile)
{
    return tr("The copy kept before the last save, %1, is missing.").arg(NativePath(copyFile));
}

QString ExchangeMessages::restoreCopyUnreadable(const QString& copyFile)
{
    return tr("The copy kept before the last save, %1, cannot be read.").arg(NativePath(copyFile));
}

QString ExchangeMessages::restoreCopyNotEncoded(const QString& copyFile)
{
    // For a game file in the encoded form; restoreCopyNotPlainText() is its counterpart for one
    // kept as plain text. A copy of the wrong kind is not what the save replaced.
    return tr("The copy kept before the last save, %1, is not an encoded game settings file.")
        .arg(NativePath(copyFile));
}

QString ExchangeMessages::restoreCopyNotPlainText(const QString& copyFile)
{
    return tr("The copy kept before the last save, %1, is not the game's settings file as plain text.")
        .arg(NativePath(copyFile));
}

QString ExchangeMessages::gameFileUnreadable(const QString& gameIniFile)
{
    return tr("The game's settings file %1 cannot be read.").arg(NativePath(gameIniFile));
}

QString ExchangeMessages::gameFileMissing(const QString& gameIniFile)
{
    // Shorter than gameFileGone(), which speaks of new settings that were not written and so does
    // not fit a restore.
    return tr("The game's settings file %1 is no longer there.").arg(NativePath(gameIniFile));
}

QString ExchangeMessages::nothingToRestore()
{
    // Limits the offer to saves made since the program started, so a copy from an earlier run does
    // not count, even if its file is still there.
    return tr("There is nothing to restore: no save has replaced the game's settings file since Quellmark started.");
}

QString ExchangeMessages::restored(const QString& gameIniFile)
{
    return tr("Restored %1 as it was before the last save.").arg(NativePath(gameIniFile));
}
