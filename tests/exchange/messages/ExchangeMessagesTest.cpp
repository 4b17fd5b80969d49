// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of message the exchange layer gives the player, in English and
// in Russian: each word for word, the Russian exactly as players have always
// read it, the English free of Russian letters, and neither with a
// placeholder left unfilled.

#include "ExchangeMessages.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The expected texts below spell this name out instead of building it from the constant, so a new
// value here means editing those texts too. The lambdas in Cases() use it without capturing it,
// which works because it is at namespace scope and lives as long as the program.
const QString kTool = QStringLiteral("l2encdec.exe");

// A path as the program keeps it ('/').
QString Path(const char* path)
{
    // The separators are deliberately left as '/'. Filled() turns them into the system's own in
    // the expected text, so on Windows a message matches only if the exchange layer does that
    // conversion itself. Converting here as well would hide a message that shows its path
    // unconverted.
    return QString::fromUtf8(path);
}

// text with each {name} replaced by the path the message shows for it, as the
// player's system writes it.
QString Filled(const char* text)
{
    // Each value has to equal the path that the rows using its name pass to Path(), otherwise the
    // comparison fails on the path and not on the wording. The order of entries does not matter:
    // every name carries both of its braces, so none is part of another, and no path contains a
    // brace that could form a new name. A new {name} in an expected text needs an entry here.
    static const std::pair<const char*, const char*> kPaths[] = {
        {"{gamefolder}", "/games/L2"},
        {"{system}", "/games/L2/system"},
        {"{ini}", "/games/L2/system/l2.ini"},
        {"{bak}", "/games/L2/system/l2.ini.bak"},
        {"{rel}", "system/l2.ini"},
        {"{toolfolder}", "/games/Quellmark"},
        {"{work}", "/games/work"},
        {"{local}", "/games/work/l2.ini"},
        {"{dec}", "/games/work/dec-l2.ini"},
        {"{enc}", "/games/work/enc-dec-l2.ini"},
        {"{beforesave}", "/games/work/before-save-l2.ini"},
    };
    // Read as UTF-8 because the Russian texts need it, and so do some English ones: “415” has
    // curly quotes and 411–414 an en dash. Reading them as Latin-1 would turn each such character
    // into several wrong ones.
    QString filled = QString::fromUtf8(text);
    // Every occurrence of a name is replaced, and a name the text does not use changes nothing, so
    // the whole table can be run over every text. For example, "Settings saved to {ini}" becomes
    // "Settings saved to /games/L2/system/l2.ini", with backslashes in the path on Windows. The
    // names and paths are plain ASCII, which is why Latin-1 is enough here.
    for (const auto& [name, path] : kPaths)
        filled.replace(QLatin1String(name), QDir::toNativeSeparators(QString::fromLatin1(path)));
    // A misspelt or unlisted {name} is still in the result, braces included. It is not reported
    // here; it shows up as a mismatch when a test compares this text with the real message.
    return filled;
}

// One row of the table: how to make a message and what it must say in each language. Rows are
// filled in by position, and the last two fields have the same type, so swapped texts still
// compile and only the tests reveal them. The struct has to stay copyable, because gtest keeps its
// own copies of the parameters; the pointers survive copying since they point at string literals.
struct MessageCase {
    // Ends up as the last part of the gtest name, so it has to be unique in the table and made of
    // ASCII letters, digits or underscores; gtest refuses other names and duplicates. Where one
    // function has several rows, each needs its own kind, as with toolTimedOut and
    // toolTimedOutWholeSeconds.
    const char* kind;
    // A function and not a finished QString, because the words depend on the language in force at
    // the moment of the call. A string stored while the table was being built would be stuck in a
    // single language. The lambdas capture nothing, so repeated calls get the same arguments and
    // differ only by the language.
    std::function<QString()> make;
    // UTF-8 text with {name} where a path belongs, compared as a whole, line breaks and final full
    // stop included. Other arguments are written out as they should appear, such as the exit code
    // 7 or the reason "Why.".
    const char* english;
    // Follows the same conventions as the English text. Arguments that come from the caller stay
    // as given, so "Why." and "Permission denied" appear here in Latin letters, while whatever the
    // message itself formats follows Russian habits: 2500 ms reads "2,5 с" here and "2.5 s" in
    // English.
    const char* russian;
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the same namespace as
// MessageCase. With it a failed test names its row, for example toolTimedOut; without it gtest
// would fall back to dumping the bytes of the struct, pointers included.
void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.kind;
}

// The single list of messages under test: a row added here is picked up by all three tests with no
// other change. A function that takes an enum or a number needs a row for each wording it can
// produce, which is why decodeProblem, decodeProblemAdvice and encodeProblem appear several times.
// The table sits inside a function so that it is built on first use, whenever gtest asks for the
// parameters, and does not depend on the order in which globals are initialised.
const std::vector<MessageCase>& Cases()
{
    // Some rows are there for a formatting edge. toolTimedOut gets milliseconds: 2500 must read
    // 2.5 s, while 180000 must read 180 s with no decimal part. notDecoded capitalises the codec's
    // name at the start of the sentence ("L2encdec.exe", "The built-in codec") but keeps it
    // lower-case inside the advice. Every decodeProblem row passes 211, yet only OtherProtocol
    // shows it. UnknownKey and BlockOutOfRange must read the same, and None must still give a
    // usable general sentence.
    static const std::vector<MessageCase> cases = {
        {"ownCodecName", [] { return ExchangeMessages::ownCodecName(); },
         "the built-in codec",
         "встроенный кодировщик"},
        {"gameFileUnchanged", [] { return ExchangeMessages::gameFileUnchanged(); },
         "The game's settings file was not changed.",
         "Файл настроек игры не изменён."},
        {"notLoaded", [] { return ExchangeMessages::notLoaded(Path("/games/L2"), "Why."); },
         "The game's settings from the folder {gamefolder} were not loaded.\nWhy.",
         "Настройки игры из папки {gamefolder} не загружены.\nWhy."},
        {"notSaved", [] { return ExchangeMessages::notSaved("Why."); },
         "The settings were not saved.\nWhy.",
         "Настройки не сохранены.\nWhy."},
        {"notSavedGameFileUnchanged", [] { return ExchangeMessages::notSavedGameFileUnchanged("Why."); },
         "The settings were not saved.\nWhy.\nThe game's settings file was not changed.",
         "Настройки не сохранены.\nWhy.\nФайл настроек игры не изменён."},
        {"toolMissing", [] { return ExchangeMessages::toolMissing(kTool, Path("/games/Quellmark")); },
         "The codec tool l2encdec.exe is not in Quellmark's work folder:\n{toolfolder}\n\nPut l2encdec.exe "
             "into this folder and try again.",
         "Программа кодирования l2encdec.exe не найдена в рабочей папке Quellmark:\n{toolfolder}\n\nПоложите "
             "l2encdec.exe в эту папку и повторите."},
        {"toolNoOutputNamed", [] { return ExchangeMessages::toolNoOutputNamed(kTool); },
         "l2encdec.exe was not started: no file was named for it to create.",
         "Программа l2encdec.exe не запущена: не задан файл, который она должна создать."},
        {"toolStaleOutput", [] { return ExchangeMessages::toolStaleOutput(kTool, Path("/games/work/enc-dec-l2.ini")); },
         "Could not remove the old file {enc} before starting l2encdec.exe. Remove it yourself and try again.",
         "Не удалось удалить старый файл {enc} перед запуском l2encdec.exe. Удалите его вручную и повторите."},
        {"toolStopped", [] { return ExchangeMessages::toolStopped(kTool); },
         "l2encdec.exe was stopped at your request; what it had written was removed.",
         "Работа программы l2encdec.exe остановлена по вашей просьбе; то, что она успела записать, удалено."},
        {"toolTimedOut", [] { return ExchangeMessages::toolTimedOut(kTool, 2500, Path("/games/work")); },
         "l2encdec.exe did not finish within 2.5 s and was stopped. Run it yourself in the folder\n{work}\nto "
             "see what keeps it from working, and try again.",
         "Программа l2encdec.exe не закончила работу за 2,5 с и была остановлена. Запустите её вручную в "
             "папке\n{work}\nчтобы увидеть, что ей мешает, и повторите."},
        {"toolTimedOutWholeSeconds", [] { return ExchangeMessages::toolTimedOut(kTool, 180000, Path("/games/work")); },
         "l2encdec.exe did not finish within 180 s and was stopped. Run it yourself in the folder\n{work}\nto "
             "see what keeps it from working, and try again.",
         "Программа l2encdec.exe не закончила работу за 180 с и была остановлена. Запустите её вручную в "
             "папке\n{work}\nчтобы увидеть, что ей мешает, и повторите."},
        {"toolFailedToStart", [] { return ExchangeMessages::toolFailedToStart(kTool, "Permission denied", Path("/games/work")); },
         "Could not start l2encdec.exe (Permission denied). Check that it is a working program and that the "
             "folder\n{work}\nexists, and try again.",
         "Не удалось запустить программу l2encdec.exe (Permission denied). Проверьте, что это рабочая "
             "программа и что папка\n{work}\nсуществует, и повторите."},
        {"toolCrashed", [] { return ExchangeMessages::toolCrashed(kTool); },
         "l2encdec.exe crashed before finishing its work. Check that it is a working codec tool, and try "
             "again.",
         "Программа l2encdec.exe завершилась аварийно и не доделала работу. Проверьте, что это рабочая "
             "программа кодирования, и повторите."},
        {"toolInternalError", [] { return ExchangeMessages::toolInternalError(); },
         "Could not run the codec tool: internal error. Try again.",
         "Не удалось выполнить программу кодирования: внутренняя ошибка. Повторите."},
        {"toolWine32Missing", [] { return ExchangeMessages::toolWine32Missing(kTool, 7, "enc-dec-l2.ini"); },
         "l2encdec.exe is a 32-bit Windows program. It ended through wine (exit code 7) but did not create "
             "the file enc-dec-l2.ini: wine on this system seems unable to run 32-bit programs. Install the "
             "32-bit part of wine; on Debian and Ubuntu the commands are\nsudo dpkg --add-architecture i386\nsudo "
             "apt update\nsudo apt install wine32:i386\nThen try again.",
         "Программа l2encdec.exe — 32-битная программа для Windows. Она завершилась через wine (код выхода "
             "7), но не создала файл enc-dec-l2.ini: похоже, wine в этой системе не умеет запускать 32-битные "
             "программы. Установите 32-битную часть wine; в Debian и Ubuntu это делают командами\nsudo dpkg "
             "--add-architecture i386\nsudo apt update\nsudo apt install wine32:i386\nи повторите."},
        {"toolNoOutput", [] { return ExchangeMessages::toolNoOutput(kTool, 7, "enc-dec-l2.ini"); },
         "l2encdec.exe ended (exit code 7) but did not create the file enc-dec-l2.ini. Check that it is the "
             "right tool for this file, and try again.",
         "Программа l2encdec.exe завершилась (код выхода 7), но не создала файл enc-dec-l2.ini. Проверьте, "
             "что она подходит для этого файла, и повторите."},
        {"toolEmptyOutput", [] { return ExchangeMessages::toolEmptyOutput(kTool, 7, "enc-dec-l2.ini"); },
         "l2encdec.exe ended (exit code 7) but the file enc-dec-l2.ini is empty. Check that it is the right "
             "tool for this file, and try again.",
         "Программа l2encdec.exe завершилась (код выхода 7), но файл enc-dec-l2.ini пуст. Проверьте, что она "
             "подходит для этого файла, и повторите."},
        {"toolNotEncoded", [] { return ExchangeMessages::toolNotEncoded(kTool, 7, "enc-dec-l2.ini"); },
         "l2encdec.exe ended (exit code 7) but the file enc-dec-l2.ini is not encoded: it does not start with "
             "the Lineage2Ver header. Check the format number and try again.",
         "Программа l2encdec.exe завершилась (код выхода 7), но файл enc-dec-l2.ini не закодирован: в его "
             "начале нет заголовка Lineage2Ver. Проверьте номер ключа и повторите."},
        {"toolReportedError", [] { return ExchangeMessages::toolReportedError(kTool, 7); },
         "l2encdec.exe reported an error (exit code 7), so what it wrote is not used.",
         "Программа l2encdec.exe сообщила об ошибке (код выхода 7), поэтому то, что она записала, не "
             "используется."},
        {"withToolOutput", [] { return ExchangeMessages::withToolOutput("Failed.", kTool, "line 1\nline 2"); },
         "Failed.\n\nThe last lines l2encdec.exe printed:\nline 1\nline 2",
         "Failed.\n\nПоследние строки вывода l2encdec.exe:\nline 1\nline 2"},
        {"noWine", [] { return ExchangeMessages::noWine(kTool); },
         "l2encdec.exe is a Windows program. Running it on this system takes wine, which was not found (it is "
             "looked for in the folders listed in PATH). Install wine and try again.",
         "Программа l2encdec.exe сделана для Windows. Чтобы запустить её в этой системе, нужен wine, но он не "
             "найден (его ищут в папках из PATH). Установите wine и повторите."},
        {"notAProgram", [] { return ExchangeMessages::notAProgram(kTool, Path("/games/work")); },
         "The file l2encdec.exe in the folder\n{work}\ncannot be run: it is not a Windows program and it is "
             "not marked as executable. Put the real l2encdec.exe into this folder and try again.",
         "Файл l2encdec.exe в папке\n{work}\nнельзя запустить: это не программа для Windows, и у него нет "
             "права на выполнение. Положите в эту папку настоящую программу l2encdec.exe и повторите."},
        {"ownCodecStopped", [] { return ExchangeMessages::ownCodecStopped(); },
         "The built-in codec was stopped at your request; what it had written was removed.",
         "Работа встроенного кодировщика остановлена по вашей просьбе; то, что он успел записать, удалено."},
        {"ownCodecNoFilesNamed", [] { return ExchangeMessages::ownCodecNoFilesNamed(); },
         "The built-in codec was not started: no file was named for it to read or create.",
         "Встроенный кодировщик не запущен: не задан файл, который он должен прочитать или создать."},
        {"ownCodecStaleOutput", [] { return ExchangeMessages::ownCodecStaleOutput(Path("/games/work/dec-l2.ini")); },
         "Could not remove the old file {dec}. Remove it yourself and try again.",
         "Не удалось удалить старый файл {dec}. Удалите его вручную и повторите."},
        {"ownCodecCannotRead", [] { return ExchangeMessages::ownCodecCannotRead(Path("/games/work/l2.ini")); },
         "Could not read the file {local}. Check that no other program is holding it, and try again.",
         "Не удалось прочитать файл {local}. Проверьте, что его не держит другая программа, и повторите."},
        {"ownCodecCannotWrite", [] { return ExchangeMessages::ownCodecCannotWrite(Path("/games/work/dec-l2.ini")); },
         "Could not write the file {dec}. Check that Quellmark's work folder is writable and the disk has "
             "free space, and try again.",
         "Не удалось записать файл {dec}. Проверьте, что в рабочую папку Quellmark можно записывать и на "
             "диске есть место, и повторите."},
        {"ownCodecInternalError", [] { return ExchangeMessages::ownCodecInternalError(); },
         "The built-in codec could not do its work: internal error. Try again.",
         "Встроенный кодировщик не смог выполнить работу: внутренняя ошибка. Повторите."},
        {"decodeProblemTooShort", [] { return ExchangeMessages::decodeProblem(DecodeProblem::TooShort, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is too short to be an encoded settings file: it is cut off, or it is not the game's "
             "settings file.",
         "Файл {ini} слишком короткий для закодированного файла настроек: он обрезан или это не файл настроек "
             "игры."},
        {"decodeProblemNoHeader", [] { return ExchangeMessages::decodeProblem(DecodeProblem::NoHeader, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} does not look like the game's encoded settings file: it does not start with the "
             "Lineage2Ver header and a format number.",
         "Файл {ini} не похож на закодированный файл настроек игры: в его начале нет заголовка Lineage2Ver с "
             "номером протокола."},
        {"decodeProblemOtherProtocol", [] { return ExchangeMessages::decodeProblem(DecodeProblem::OtherProtocol, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} has the format number 211; the built-in codec knows format numbers 411–414.",
         "Файл {ini} закодирован протоколом 211; встроенный кодировщик знает 411–414."},
        {"decodeProblemNotWholeBlocks", [] { return ExchangeMessages::decodeProblem(DecodeProblem::NotWholeBlocks, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is cut off or damaged: after its header it does not hold a whole number of 128-byte "
             "blocks.",
         "Файл {ini} обрезан или повреждён: после заголовка в нём не целое число блоков по 128 байт."},
        {"decodeProblemUnknownKey", [] { return ExchangeMessages::decodeProblem(DecodeProblem::UnknownKey, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is encoded with a key the built-in codec does not know: some servers encode their "
             "files that way.",
         "Файл {ini} закодирован ключом, которого встроенный кодировщик не знает: так кодируют свои файлы "
             "некоторые серверы."},
        {"decodeProblemBlockOutOfRange", [] { return ExchangeMessages::decodeProblem(DecodeProblem::BlockOutOfRange, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is encoded with a key the built-in codec does not know: some servers encode their "
             "files that way.",
         "Файл {ini} закодирован ключом, которого встроенный кодировщик не знает: так кодируют свои файлы "
             "некоторые серверы."},
        {"decodeProblemLengthTooLarge", [] { return ExchangeMessages::decodeProblem(DecodeProblem::LengthTooLarge, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is damaged: the settings size written in it is too large for the game's settings "
             "file.",
         "Файл {ini} повреждён: размер настроек, записанный в нём, слишком велик для файла настроек игры."},
        {"decodeProblemStreamEndsEarly", [] { return ExchangeMessages::decodeProblem(DecodeProblem::StreamEndsEarly, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is cut off or damaged: its compressed settings end too early.",
         "Файл {ini} обрезан или повреждён: сжатые настройки в нём обрываются раньше конца."},
        {"decodeProblemStreamRunsLong", [] { return ExchangeMessages::decodeProblem(DecodeProblem::StreamRunsLong, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is damaged: its compressed settings are longer than the file itself says.",
         "Файл {ini} повреждён: сжатые настройки в нём длиннее, чем указано в самом файле."},
        {"decodeProblemNotZlib", [] { return ExchangeMessages::decodeProblem(DecodeProblem::NotZlib, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} is damaged: its settings cannot be unpacked.",
         "Файл {ini} повреждён: настройки в нём не распаковываются."},
        {"decodeProblemNone", [] { return ExchangeMessages::decodeProblem(DecodeProblem::None, 211, Path("/games/L2/system/l2.ini")); },
         "The file {ini} could not be decoded.",
         "Файл {ini} не удалось раскодировать."},
        {"decodeProblemAdviceOtherProtocol", [] { return ExchangeMessages::decodeProblemAdvice(DecodeProblem::OtherProtocol, kTool, Path("/games/work")); },
         "Put l2encdec.exe into Quellmark's work folder ({work}) and load the settings again.",
         "Положите l2encdec.exe в рабочую папку Quellmark ({work}) и загрузите настройки снова."},
        {"decodeProblemAdviceUnknownKey", [] { return ExchangeMessages::decodeProblemAdvice(DecodeProblem::UnknownKey, kTool, Path("/games/work")); },
         "Put your server's l2encdec.exe into Quellmark's work folder ({work}) and load the settings again.",
         "Положите l2encdec.exe своего сервера в рабочую папку Quellmark ({work}) и загрузите настройки снова."},
        {"decodeProblemAdviceBlockOutOfRange", [] { return ExchangeMessages::decodeProblemAdvice(DecodeProblem::BlockOutOfRange, kTool, Path("/games/work")); },
         "Put your server's l2encdec.exe into Quellmark's work folder ({work}) and load the settings again.",
         "Положите l2encdec.exe своего сервера в рабочую папку Quellmark ({work}) и загрузите настройки снова."},
        {"decodeProblemAdviceNotZlib", [] { return ExchangeMessages::decodeProblemAdvice(DecodeProblem::NotZlib, kTool, Path("/games/work")); },
         "If the game starts with this file, it is encoded in a way the built-in codec cannot handle: put "
             "your server's l2encdec.exe into Quellmark's work folder ({work}). If not, restore the file from the "
             "backup l2.ini.bak or start the game so that it writes the file again. Then load the settings again.",
         "Если игра с этим файлом запускается, он закодирован так, как встроенный кодировщик не умеет: "
             "положите l2encdec.exe своего сервера в рабочую папку Quellmark ({work}). Если нет, верните файл из "
             "резервной копии l2.ini.bak или запустите игру, чтобы она записала его заново. Потом загрузите "
             "настройки снова."},
        {"decodeProblemAdviceTooShort", [] { return ExchangeMessages::decodeProblemAdvice(DecodeProblem::TooShort, kTool, Path("/games/work")); },
         "If the game starts with this file, it is encoded in a way the built-in codec cannot handle: put "
             "your server's l2encdec.exe into Quellmark's work folder ({work}). If not, restore the file from the "
             "backup l2.ini.bak or start the game so that it writes the file again. Then load the settings again.",
         "Если игра с этим файлом запускается, он закодирован так, как встроенный кодировщик не умеет: "
             "положите l2encdec.exe своего сервера в рабочую папку Quellmark ({work}). Если нет, верните файл из "
             "резервной копии l2.ini.bak или запустите игру, чтобы она записала его заново. Потом загрузите "
             "настройки снова."},
        {"encodeProblemProtocol", [] { return ExchangeMessages::encodeProblem(EncodeProblem::ProtocolNotSupported, "415", Path("/games/work/dec-l2.ini")); },
         "The built-in codec knows only format numbers 411–414, not “415”.",
         "Встроенный кодировщик кодирует только протоколами 411–414, а номер ключа — «415»."},
        {"encodeProblemTooLarge", [] { return ExchangeMessages::encodeProblem(EncodeProblem::TooLarge, "413", Path("/games/work/dec-l2.ini")); },
         "The file {dec} is too large for the game's settings file.",
         "Файл {dec} слишком велик для файла настроек игры."},
        {"encodeProblemOther", [] { return ExchangeMessages::encodeProblem(EncodeProblem::None, "413", Path("/games/work/dec-l2.ini")); },
         "The file {dec} could not be encoded.",
         "Файл {dec} не удалось закодировать."},
        {"ownCodecGameKey", [] { return ExchangeMessages::ownCodecGameKey(Path("/games/L2/system/l2.ini"), kTool, Path("/games/work")); },
         "The game's settings file {ini} is encoded with the game's own key. The built-in codec can read it "
             "but cannot encode it so that this game reads it: the private half of the game's key is not "
             "published. To save the settings, put the l2encdec.exe that fits your game into Quellmark's work "
             "folder ({work}) and save again.",
         "Файл настроек игры {ini} закодирован ключом самой игры. Встроенный кодировщик может его прочитать, "
             "но не может закодировать так, чтобы эта игра его прочитала: закрытая половина ключа игры не "
             "опубликована. Чтобы сохранить настройки, положите l2encdec.exe, который подходит к вашей игре, в "
             "рабочую папку Quellmark ({work}) и сохраните ещё раз."},
        {"ownCodecCannotReplace", [] { return ExchangeMessages::ownCodecCannotReplace("Why.", kTool, Path("/games/work")); },
         "The built-in codec cannot write the settings file so that your game reads it. Why. Put the "
             "l2encdec.exe you loaded the settings with into Quellmark's work folder ({work}) and save again.",
         "Встроенный кодировщик не может записать файл настроек так, чтобы ваша игра его прочитала. Why. "
             "Положите l2encdec.exe, которым вы загрузили настройки, в рабочую папку Quellmark ({work}) и "
             "сохраните ещё раз."},
        {"decodingGameFile", [] { return ExchangeMessages::decodingGameFile(); },
         "is decoding the game's settings file",
         "раскодирует файл настроек игры"},
        {"encodingGameFile", [] { return ExchangeMessages::encodingGameFile(); },
         "is encoding the game's settings file",
         "кодирует файл настроек игры"},
        {"checkingEncodedFile", [] { return ExchangeMessages::checkingEncodedFile(); },
         "is checking the encoded file",
         "проверяет закодированный файл"},
        {"noGameFile", [] { return ExchangeMessages::noGameFile(Path("/games/L2"), Path("system/l2.ini")); },
         "The folder {gamefolder} has no game settings file {rel}. Choose the folder the game is installed in "
             "(the one that holds the system folder), and load the settings again.",
         "В папке {gamefolder} не найден файл настроек игры {rel}. Укажите папку, в которую установлена игра "
             "(в ней есть папка system), и загрузите настройки снова."},
        {"programInGameFolder", [] { return ExchangeMessages::programInGameFolder(Path("/games/L2/system"), kTool); },
         "The program is in the game folder {system}, beside the game's settings file, so its working copy "
             "would be that very file. The game's file was not touched. Move the program (with l2encdec.exe, if "
             "you have it) to a folder of its own and load the settings again.",
         "Программа лежит в папке игры {system}, рядом с файлом настроек игры, и её рабочая копия совпала бы "
             "с этим файлом. Файл игры не тронут. Перенесите программу (вместе с l2encdec.exe, если он у вас "
             "есть) в отдельную папку и загрузите настройки снова."},
        {"oldWorkingFileStays", [] { return ExchangeMessages::oldWorkingFileStays(Path("/games/work/dec-l2.ini")); },
         "Could not remove the old working file {dec}. Check that Quellmark's work folder is writable, and "
             "load the settings again.",
         "Не удалось удалить старый рабочий файл {dec}. Проверьте, что в рабочую папку Quellmark можно "
             "записывать, и загрузите настройки снова."},
        {"cannotCopyGameFile", [] { return ExchangeMessages::cannotCopyGameFile(Path("/games/L2/system/l2.ini"), Path("/games/work")); },
         "Could not copy the game's settings file {ini} into Quellmark's work folder {work}. Check that the "
             "game's file is readable, that Quellmark's work folder is writable and that the disk has free space, "
             "and load the settings again.",
         "Не удалось скопировать файл настроек игры {ini} в рабочую папку Quellmark {work}. Проверьте, что "
             "файл игры можно прочитать, а в рабочую папку Quellmark можно записывать и на диске есть место, и "
             "загрузите настройки снова."},
        {"cannotReadCopy", [] { return ExchangeMessages::cannotReadCopy(Path("/games/work/l2.ini")); },
         "Could not read the copy of the game's settings file {local}. Check Quellmark's work folder and load "
             "the settings again.",
         "Не удалось прочитать копию файла настроек игры {local}. Проверьте рабочую папку Quellmark и "
             "загрузите настройки снова."},
        {"notDecodedByTool", [] { return ExchangeMessages::notDecoded(kTool, "Why.", false); },
         "L2encdec.exe did not decode the settings file. Why.",
         "L2encdec.exe не раскодировал файл настроек. Why."},
        {"notDecodedWithAdvice", [] { return ExchangeMessages::notDecoded(ExchangeMessages::ownCodecName(), "Why.", true); },
         "The built-in codec did not decode the settings file. Why. Check that the built-in codec fits your "
             "version of the game, and load the settings again.",
         "Встроенный кодировщик не раскодировал файл настроек. Why. Проверьте, что встроенный кодировщик "
             "подходит к вашей версии игры, и загрузите настройки снова."},
        {"cannotReadDecoded", [] { return ExchangeMessages::cannotReadDecoded(Path("/games/work/dec-l2.ini")); },
         "Could not read the decoded file {dec}. Check that no other program is holding it, and load the "
             "settings again.",
         "Не удалось прочитать раскодированный файл {dec}. Проверьте, что его не держит другая программа, и "
             "загрузите настройки снова."},
        {"notLikeDecoded", [] { return ExchangeMessages::notLikeDecoded(Path("/games/work/dec-l2.ini"), kTool); },
         "The file {dec} that l2encdec.exe left does not look like decoded game settings: it has no section "
             "such as [Name]. Check that l2encdec.exe fits your version of the game, and load the settings again.",
         "Файл {dec}, который оставил l2encdec.exe, не похож на раскодированные настройки игры: в нём нет ни "
             "одного раздела вида [Имя]. Проверьте, что l2encdec.exe подходит к вашей версии игры, и загрузите "
             "настройки снова."},
        {"loadStopped", [] { return ExchangeMessages::loadStopped(); },
         "Loading stopped. The settings on screen and the game's file were not changed.",
         "Загрузка остановлена. Настройки на экране и файл игры не изменились."},
        {"nothingLoaded", [] { return ExchangeMessages::nothingLoaded(); },
         "Load the game's settings first: click “1. Choose the game folder...” and choose the game's folder. "
             "There is nothing to save yet; the game's file was not changed.",
         "Сначала загрузите настройки игры: нажмите «1.Укажите папку с игрой...» и выберите папку игры. "
             "Сохранять пока нечего, файл игры не изменён."},
        {"saveStopped", [] { return ExchangeMessages::saveStopped(); },
         "Saving stopped. The game's settings file was not changed.",
         "Сохранение остановлено. Файл настроек игры не изменён."},
        {"numberNotThreeDigits", [] { return ExchangeMessages::numberNotThreeDigits("41a"); },
         "The format number “41a” will not do: it must have three digits, for example “413”. Type the number "
             "again.",
         "Номер ключа «41a» не подходит: нужны три цифры, например «413». Введите номер ещё раз."},
        {"numberNotForOwnCodec", [] { return ExchangeMessages::numberNotForOwnCodec("415", "413", kTool, Path("/games/work")); },
         "The format number “415” is not supported by the built-in codec: it knows only format numbers "
             "411–414 (your game's file has 413). Type a number from 411 to 414, or put l2encdec.exe "
             "into Quellmark's work folder ({work}).",
         "Номер ключа «415» встроенный кодировщик не поддерживает: он кодирует только протоколами 411–414 "
             "(файл вашей игры закодирован номером 413). Введите номер от 411 до 414 или положите l2encdec.exe в "
             "рабочую папку Quellmark ({work})."},
        {"notEncoded", [] { return ExchangeMessages::notEncoded(ExchangeMessages::ownCodecName(), "Why.", false); },
         "The built-in codec did not encode the settings file. Why.",
         "Встроенный кодировщик не закодировал файл настроек. Why."},
        {"notEncodedWithAdvice", [] { return ExchangeMessages::notEncoded(kTool, "Why.", true); },
         "L2encdec.exe did not encode the settings file. Why. Check the format number and save again.",
         "L2encdec.exe не закодировал файл настроек. Why. Проверьте номер ключа и сохраните ещё раз."},
        {"encodedUnreadable", [] { return ExchangeMessages::encodedUnreadable(Path("/games/work/enc-dec-l2.ini"), kTool); },
         "The encoded file {enc} could not be read or does not look like the game's settings file, so the "
             "game's file was not changed. Check l2encdec.exe and save again.",
         "Закодированный файл {enc} не удалось прочитать, или он не похож на файл настроек игры, поэтому файл "
             "игры не изменён. Проверьте l2encdec.exe и сохраните ещё раз."},
        {"encodedIncompletely", [] { return ExchangeMessages::encodedIncompletely(kTool); },
         "L2encdec.exe did not encode the whole file: decoded back, it differs from what was written. Check "
             "that the disk has free space, and save again.",
         "L2encdec.exe закодировал файл не полностью: раскодированный обратно, он не совпадает с тем, что "
             "было записано. Проверьте, что на диске есть место, и сохраните ещё раз."},
        {"saved", [] { return ExchangeMessages::saved(Path("/games/L2/system/l2.ini")); },
         "Settings saved to {ini}",
         "Настройки сохранены в {ini}"},
        {"gameFileGone", [] { return ExchangeMessages::gameFileGone(Path("/games/L2/system/l2.ini")); },
         "The game's settings file {ini} is no longer there, so the new settings were not written anywhere. "
             "Load the game's settings again and save again.",
         "Файл настроек игры {ini} больше не найден, поэтому новые настройки никуда не записаны. Загрузите "
             "настройки игры заново и сохраните ещё раз."},
        {"gameFileNotAFile", [] { return ExchangeMessages::gameFileNotAFile(Path("/games/L2/system/l2.ini")); },
         "{ini} is now a folder or something else, not a file, so the new settings were not written. Check "
             "the game folder and load the settings again.",
         "{ini} теперь не файл, а папка или что-то иное, поэтому новые настройки не записаны. Проверьте папку "
             "игры и загрузите настройки заново."},
        {"gameFileReadOnly", [] { return ExchangeMessages::gameFileReadOnly(Path("/games/L2/system/l2.ini")); },
         "The game's settings file {ini} is read-only, so it was not changed. Allow writing to it (clear its "
             "“read-only” attribute) and save again.",
         "Файл настроек игры {ini} доступен только для чтения, поэтому он не изменён. Разрешите запись в него "
             "(снимите атрибут «только чтение») и сохраните ещё раз."},
        {"gameFileDenied", [] { return ExchangeMessages::gameFileDenied(Path("/games/L2/system/l2.ini")); },
         "Windows does not allow writing to the game's settings file {ini}, so it was not changed. Allow "
             "writing to it (for example, run Quellmark as administrator) and save again.",
         "Windows не разрешает записывать в файл настроек игры {ini}, поэтому он не изменён. Разрешите запись "
             "в него (например, запустите Quellmark от имени администратора) и сохраните ещё раз."},
        {"backupBusy", [] { return ExchangeMessages::backupBusy(Path("/games/L2/system/l2.ini.bak")); },
         "The backup {bak} is open in another program, so the game's settings file was not changed. Close "
             "that program and save again.",
         "Резервная копия {bak} открыта другой программой, поэтому файл настроек игры не изменён. Закройте "
             "эту программу и сохраните ещё раз."},
        {"backupUnwritten", [] { return ExchangeMessages::backupUnwritten(Path("/games/L2/system/l2.ini.bak"), Path("/games/L2/system")); },
         "Could not write the backup {bak}, so the game's settings file was not changed. Check that the "
             "folder {system} is writable and the disk has free space, and save again.",
         "Не удалось записать резервную копию {bak}, поэтому файл настроек игры не изменён. Проверьте, что в "
             "папку {system} можно записывать и на диске есть место, и сохраните ещё раз."},
        {"writtenNotPlainText", [] { return ExchangeMessages::writtenNotPlainText(Path("/games/work/dec-l2.ini")); },
         "The game's settings file is plain text, but the file {dec} written for it no longer reads as text: a "
             "value holds a control character. Remove it and save again.",
         "Файл настроек игры — обычный текст, но записанный для него файл {dec} уже не читается как текст: в "
             "одном из значений есть управляющий символ. Уберите его и сохраните ещё раз."},
        {"gameFileBusy", [] { return ExchangeMessages::gameFileBusy(Path("/games/L2/system/l2.ini")); },
         "The game's settings file {ini} is open in another program (the game, for example), so it was not "
             "changed. Close that program and save again.",
         "Файл настроек игры {ini} открыт другой программой (например, игрой), поэтому он не изменён. "
             "Закройте эту программу и сохраните ещё раз."},
        {"gameFileUnwritten", [] { return ExchangeMessages::gameFileUnwritten(Path("/games/L2/system")); },
         "Could not write the new settings file into the folder {system}, so the game's file was not changed. "
             "Check that this folder is writable and the disk has free space, and save again.",
         "Не удалось записать новый файл настроек в папку {system}, поэтому файл игры не изменён. Проверьте, "
             "что в эту папку можно записывать и на диске есть место, и сохраните ещё раз."},
        {"nothingToSave", [] { return ExchangeMessages::nothingToSave(); },
         "Nothing has changed since the load, so there is nothing to save. The game's file is unchanged.",
         "После загрузки ничего не изменено, сохранять нечего. Файл настроек игры не изменён."},
        {"notRestored", [] { return ExchangeMessages::notRestored("Why.", Path("/games/L2/system/l2.ini")); },
         "The game's settings file was not restored.\nWhy.\nThe file {ini} is unchanged.",
         "Файл настроек игры не восстановлен.\nWhy.\nФайл {ini} не изменён."},
        {"restoreCopyMissing", [] { return ExchangeMessages::restoreCopyMissing(Path("/games/work/before-save-l2.ini")); },
         "The copy kept before the last save, {beforesave}, is missing.",
         "Копия файла игры перед последним сохранением ({beforesave}) не найдена."},
        {"restoreCopyUnreadable",
         [] { return ExchangeMessages::restoreCopyUnreadable(Path("/games/work/before-save-l2.ini")); },
         "The copy kept before the last save, {beforesave}, cannot be read.",
         "Не удалось прочитать копию файла игры перед последним сохранением ({beforesave})."},
        {"restoreCopyNotEncoded",
         [] { return ExchangeMessages::restoreCopyNotEncoded(Path("/games/work/before-save-l2.ini")); },
         "The copy kept before the last save, {beforesave}, is not an encoded game settings file.",
         "Копия файла игры перед последним сохранением ({beforesave}) не похожа на закодированный файл настроек "
             "игры."},
        {"restoreCopyNotPlainText",
         [] { return ExchangeMessages::restoreCopyNotPlainText(Path("/games/work/before-save-l2.ini")); },
         "The copy kept before the last save, {beforesave}, is not the game's settings file as plain text.",
         "Копия файла игры перед последним сохранением ({beforesave}) не похожа на файл настроек игры в виде "
             "обычного текста."},
        {"gameFileUnreadable", [] { return ExchangeMessages::gameFileUnreadable(Path("/games/L2/system/l2.ini")); },
         "The game's settings file {ini} cannot be read.",
         "Не удалось прочитать файл настроек игры {ini}."},
        {"gameFileMissing", [] { return ExchangeMessages::gameFileMissing(Path("/games/L2/system/l2.ini")); },
         "The game's settings file {ini} is no longer there.",
         "Файл настроек игры {ini} больше не найден."},
        {"nothingToRestore", [] { return ExchangeMessages::nothingToRestore(); },
         "There is nothing to restore: no save has replaced the game's settings file since Quellmark started.",
         "Восстанавливать нечего: с запуска Quellmark ни одно сохранение не заменяло файл настроек игры."},
        {"restored", [] { return ExchangeMessages::restored(Path("/games/L2/system/l2.ini")); },
         "Restored {ini} as it was before the last save.",
         "Файл {ini} восстановлен таким, каким был перед последним сохранением."},
    };
    // Returning a reference is fine because the vector is static and is never changed after it is
    // built. Building it runs none of the make functions, so no message is produced until a test
    // asks for one.
    return cases;
}

// Used in both directions: an English message must give false, a Russian one true. One letter is
// enough for true, and an empty text gives false. It also tells apart letters that look alike on
// screen, such as the Russian "с" and the Latin "c", which a reader comparing two texts by eye
// would miss.
bool HasCyrillic(const QString& text)
{
    // The range is the whole Cyrillic block, U+0400 to U+04FF. A range of А to я would cover only
    // U+0410 to U+044F and leave out Ё (U+0401) and ё (U+0451). The quotes “ ” and « » and the
    // dashes used in the messages lie outside the block, so they do not count as Russian. The
    // pattern is static so that the many test runs share one object.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // The pattern is not anchored, so a letter anywhere counts, including one that came in with an
    // argument. The arguments in the table are therefore kept in Latin letters; a Russian one
    // would fail the English test even if the wording were right.
    return cyrillic.match(text).hasMatch();
}

// Looks for the numbered markers that QString::arg() fills in. One that stays in a finished
// message means that an argument was not supplied, and the player would read "%1" in place of a
// path or a name. The {name} marks of this file are a separate matter: they exist only in the
// expected texts and are replaced by Filled().
bool HasPlaceholder(const QString& text)
{
    // A percent sign directly followed by a digit is what counts: "%1" matches, and so does "%12"
    // through its first digit, while "100 %" does not. A message that really had to show a percent
    // sign right before a digit would fail the tests and would need a different pattern here.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    // The finished text is searched, arguments included, so a table argument holding something
    // like "%2" would be reported as well. Keep such sequences out of the rows.
    return placeholder.match(text).hasMatch();
}

// An empty fixture, needed only to give the tests GetParam(). gtest creates a new object for every
// test and row, so no state passes from one message to the next through it. TEST_P and
// INSTANTIATE_TEST_SUITE_P both refer to it by this name, so renaming it means changing them
// together.
class MessageKind : public ::testing::TestWithParam<MessageCase> {};

// No language is set here: the test counts on English being in force whenever no ScopedLanguage
// object is alive. A test in the same program that switched to Russian and left it so would make
// this one fail for every row, though the messages themselves were right.
TEST_P(MessageKind, ReadsInEnglish)
{
    // The row belongs to gtest and outlives the test body, so a reference is enough and the
    // std::function is not copied again.
    const MessageCase& c = GetParam();
    // Made once and kept, so that all the checks below judge the same string. They are EXPECT and
    // not ASSERT checks, so one run reports every problem a message has and not just the first.
    const QString message = c.make();
    // Both sides are turned into UTF-8 std::string because gtest prints those as text, and shows a
    // line-by-line difference when they span several lines, which many of these messages do.
    // Comparing the QStrings directly would be just as strict but much harder to read on failure.
    EXPECT_EQ(message.toStdString(), Filled(c.english).toStdString());
    // The comparison above passes when the message and its expected text are both blank, for
    // instance in a row added with "" and filled in later. This check fails such a row, and
    // trimmed() makes a text of only spaces or line breaks count as blank too.
    EXPECT_FALSE(message.trimmed().isEmpty());
    // Not redundant after the comparison: if the same Russian letter was typed into the message
    // and copied into the table, the two agree and only this check notices. The text is streamed
    // out because EXPECT_FALSE on its own would report just true or false.
    EXPECT_FALSE(HasCyrillic(message)) << message.toStdString();
    // Catches the same kind of shared mistake: an expected text pasted from a message that still
    // showed "%1" would satisfy the comparison.
    EXPECT_FALSE(HasPlaceholder(message)) << message.toStdString();
}

// Pins the Russian wording character by character, so even a changed comma fails. Altering a
// Russian text therefore takes two edits, one in the message and one in its row, which keeps the
// wording from drifting by accident. There is no separate check for an empty text, since requiring
// a Russian letter already rules it out.
TEST_P(MessageKind, ReadsInRussianAsPlayersHaveAlwaysReadIt)
{
    const MessageCase& c = GetParam();
    // Has to be a named object declared before make() is called. An unnamed temporary would be
    // destroyed at the end of its own statement, and the message would then be made with the
    // language no longer held. This one lives to the end of the test body, whichever checks fail.
    const ScopedLanguage russian(Language::Russian);
    // Some rows nest one call in another, such as notDecoded(ownCodecName(), ...). Both run here
    // under the same language, so the codec's name and the sentence around it have to come out in
    // Russian together.
    const QString message = c.make();
    // Filled() does not look at the language: both languages show the same paths, and only the
    // words around them differ. A difference reported inside a path therefore points at the
    // arguments or the table in Filled(), not at the translation.
    EXPECT_EQ(message.toStdString(), Filled(c.russian).toStdString());
    // The reverse of the check in the English test. It fails a message that has no translation and
    // comes out in English, even if the row's Russian text was left in English too and the
    // comparison above passed.
    EXPECT_TRUE(HasCyrillic(message)) << message.toStdString();
    // Repeated for Russian because the English result does not vouch for it: the two wordings
    // place their arguments differently. In restoreCopyUnreadable, for example, the path stands
    // mid-sentence in English but at the end in Russian.
    EXPECT_FALSE(HasPlaceholder(message)) << message.toStdString();
}

// Each message is translated when it is made: nothing keeps the words of
// the language before.
TEST_P(MessageKind, FollowsTheLanguageChosenLast)
{
    // The same make function is called twice in this test with the same arguments, so any
    // difference between the results can come only from the language. Russian goes first because
    // English is what applies once the inner block ends; the change back then needs no second
    // ScopedLanguage. The test covers both languages by itself, so it also means something when it
    // is run alone through a filter.
    const MessageCase& c = GetParam();
    {
        // The inner braces are what ends this object's life before the second message is made.
        // Without them Russian would still be in force at the last check, and that check would
        // fail for every row.
        const ScopedLanguage russian(Language::Russian);
        // This check is more than a repeat of the Russian test. It proves that Russian really was
        // in force, without which the English result below would say nothing about switching, and
        // it gives a message that stores its words on first use the chance to store the Russian
        // ones.
        EXPECT_EQ(c.make().toStdString(), Filled(c.russian).toStdString());
    }
    // A text kept from the first call, say in a static QString, would come back in Russian here
    // and fail. The check also fails if English does not return when the ScopedLanguage object is
    // destroyed, so a failure in every row at once suggests the language switch and not the
    // messages.
    EXPECT_EQ(c.make().toStdString(), Filled(c.english).toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MessageKind, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.kind); });

}  // namespace
