// SPDX-License-Identifier: GPL-3.0-or-later
// A game settings file kept as plain INI text, as some servers' clients keep
// it: it loads as it is, with no codec run (the player's tool double lies in
// the work folder and must not be asked); a save asks to confirm the list of
// changes instead of a format number and writes the file back plain, byte for
// byte the loaded file with exactly the changed line replaced, in its own
// encoding and line endings, with the same backup and undo. A file that is
// neither encoded nor text (binary, a damaged header, a control character,
// broken UTF-8, half a UTF-16 unit, no section or key) keeps the message it
// always got.

#include "ActionTest.h"
#include "Codec.h"
#include "EncodedFile.h"
#include "ExchangeMessages.h"
#include "FakeCodec.h"
#include "IniText.h"
#include "RestoreAction.h"
#include "SampleGameFile.h"
#include "TestFiles.h"

#include <QFile>

#include <random>

namespace {

// The sample (code page 1251, CRLF) in one of the forms the INI engine reads.
struct PlainForm {
    const char* name;
    QByteArray (*make)(const QByteArray& ansiCrlf);
};

QString AnsiText(const QByteArray& ansi)
{
    const IniText text(ansi);
    return text.decode(0, text.size());
}

QByteArray AsUtf16LeWithBom(const QByteArray& ansi)
{
    const QString text = AnsiText(ansi);
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

const PlainForm kPlainForms[] = {
    {"AnsiCrlf", [](const QByteArray& ansi) { return ansi; }},
    {"AnsiLf", [](const QByteArray& ansi) { return QByteArray(ansi).replace("\r\n", "\n"); }},
    {"Utf8WithBom", [](const QByteArray& ansi) { return QByteArray("\xEF\xBB\xBF") + AnsiText(ansi).toUtf8(); }},
    {"Utf16LeWithBom", AsUtf16LeWithBom},
};

void PrintTo(const PlainForm& form, std::ostream* out)
{
    *out << form.name;
}

// The sample with its game cache size (the first CacheSizeMegs, in
// [Engine.GameEngine]) set to value.
QByteArray SampleWithCacheSize(const QByteArray& value)
{
    return WithValue(SampleGameFile(), "Engine.GameEngine", "CacheSizeMegs", value);
}

class AlwaysRestore : public RestorePrompt {
public:
    bool confirmRestore(const QString&) override { return true; }
};

class PlainFileTest : public ActionTest {
protected:
    void usePlainGameFile(const QByteArray& bytes)
    {
        plainOriginal = bytes;
        ASSERT_TRUE(WriteBytes(gameIni, bytes));
    }

    // The controls as the load left them, with the cache size changed.
    SaveOutcome saveCacheSize(const QString& value)
    {
        controls.setText("cacheSizeEdit", value);
        return save(QStringLiteral("413"));
    }

    void expectGameFileUntouched(const char* why)
    {
        EXPECT_EQ(ReadBytes(gameIni), plainOriginal) << why;
        EXPECT_FALSE(Exists(gameIni + ".bak")) << why;
    }

    QByteArray plainOriginal;
};

// --- What counts as a plain game file ---

struct KindCase {
    const char* name;
    QByteArray bytes;
    bool plain;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray Utf16(const char16_t* text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char16_t* p = text; *p; ++p) {
        bytes.append(char(*p & 0xFF));
        bytes.append(char(*p >> 8));
    }
    return bytes;
}

TEST(PlainGameFileKind, TextWithASectionOrKeyLineIsPlainAndNothingElseIs)
{
    const QByteArray encoded = fakecodec::Encode(SampleGameFile(), "413");
    ASSERT_TRUE(LooksEncoded(encoded));
    const KindCase cases[] = {
        {"Section", "[Engine.GameEngine]\r\nCacheSizeMegs=64\r\n", true},
        {"KeyOnly", "CacheSizeMegs=64", true},
        {"CommentThenSection", "; the game's options\n\n  [URL]\n", true},
        {"Cp1251Cyrillic", "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\n\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\r\n", true},
        {"Utf16LeWithBom", Utf16(u"[URL]\r\nServerAddr=127.0.0.1\r\n"), true},
        {"Utf8WithBom", QByteArray("\xEF\xBB\xBF[URL]\r\nName=\xD0\x98\xD0\xBC\xD1\x8F\r\n"), true},
        {"Empty", "", false},
        {"CommentsOnly", "; nothing\r\n;else\r\n", false},
        {"EmptySectionName", "[]\r\n", false},
        {"NoKeyName", " =value\r\n", false},
        {"WordsOnly", "some words\r\nand more\r\n", false},
        {"Nul", QByteArray("[URL]\r\nServerAddr=1\0\r\n", 20), false},
        {"Escape", "[URL]\r\nServerAddr=\x1B\r\n", false},
        {"Cp1251Hole", "[URL]\r\nServerAddr=\x98\r\n", false},
        {"BrokenUtf8", "\xEF\xBB\xBF[URL]\r\nName=\xC3\x28\r\n", false},
        {"Utf16HalfUnit", Utf16(u"[URL]\r\n") + "x", false},
        {"Utf16LoneSurrogate", Utf16(u"[URL]\r\nName=\xD800\r\n"), false},
        {"Utf16WithoutBom", Utf16(u"[URL]\r\n").mid(2), false},
        {"Encoded", encoded, false},
        {"EncodedTextAfterHeader", encoded.left(kHeaderSize) + "[URL]\r\n", false},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(IsPlainGameFile(c.bytes), c.plain) << c.name;
}

// --- Load and save, in every form the INI engine reads ---

class PlainFormTest : public PlainFileTest, public ::testing::WithParamInterface<PlainForm> {};

TEST_P(PlainFormTest, LoadsWithoutACodecAndSavesExactlyTheChangedLinePlain)
{
    usePlainGameFile(GetParam().make(SampleGameFile()));
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded) << reporter.errors.join("\n").toStdString();
    EXPECT_TRUE(session.plainGameFile);
    EXPECT_EQ(session.decodedBase, plainOriginal);
    EXPECT_EQ(controls.text("cacheSizeEdit"), "64");
    EXPECT_TRUE(toolRuns().isEmpty()) << "the player's tool ran for a plain file";

    ASSERT_EQ(saveCacheSize("256"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_TRUE(numberPrompt.asked.isEmpty()) << "a format number was asked for a plain file";
    ASSERT_EQ(numberPrompt.plainChanges.size(), 1);
    ASSERT_EQ(numberPrompt.plainChanges[0].size(), 1);
    EXPECT_STREQ(numberPrompt.plainChanges[0][0].row->control, "cacheSizeEdit");
    EXPECT_EQ(numberPrompt.plainChanges[0][0].before, "64");
    EXPECT_EQ(numberPrompt.plainChanges[0][0].after, "256");

    const QByteArray saved = ReadBytes(gameIni);
    EXPECT_EQ(saved.toStdString(), GetParam().make(SampleWithCacheSize("256")).toStdString());
    EXPECT_TRUE(IsPlainGameFile(saved));
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), plainOriginal);
    EXPECT_TRUE(toolRuns().isEmpty()) << "the player's tool ran for a plain file";
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));

    // A second save of the same load: the backup stays the loaded file.
    controls.setText("terrainRangeEdit", "15000");
    ASSERT_EQ(save(QStringLiteral("413")), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(numberPrompt.plainChanges.size(), 2);
    EXPECT_EQ(numberPrompt.plainChanges[1].size(), 1);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), plainOriginal);
    EXPECT_TRUE(IsPlainGameFile(ReadBytes(gameIni)));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PlainFormTest, ::testing::ValuesIn(kPlainForms),
                         [](const ::testing::TestParamInfo<PlainForm>& info) { return info.param.name; });

TEST_F(PlainFileTest, NeedsNoCodecAtAll)
{
    // Without the player's tool the own codec would run, and it reads only
    // encoded files: the load and the save work because neither runs.
    ASSERT_TRUE(QFile::remove(programFile("l2encdec.exe")));
    usePlainGameFile(SampleGameFile());
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded) << reporter.errors.join("\n").toStdString();
    ASSERT_EQ(saveCacheSize("128"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(gameIni), SampleWithCacheSize("128"));
}

TEST_F(PlainFileTest, CancellingTheQuestionWritesNothing)
{
    usePlainGameFile(SampleGameFile());
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    controls.setText("cacheSizeEdit", "256");
    EXPECT_EQ(save(std::nullopt), SaveOutcome::Cancelled);
    EXPECT_EQ(numberPrompt.plainChanges.size(), 1);
    EXPECT_TRUE(reporter.errors.isEmpty());
    expectGameFileUntouched("after a cancelled save");
    EXPECT_FALSE(HasRestorePoint(session));
}

TEST_F(PlainFileTest, AValueThatWouldBreakTheTextIsRefused)
{
    usePlainGameFile(SampleGameFile());
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    const QString terrain = controls.text("terrainDetailBox");
    controls.setText("terrainDetailBox", terrain + QChar(0x01));  // a free text, unlike a number
    EXPECT_EQ(save(QStringLiteral("413")), SaveOutcome::Failed);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_EQ(reporter.errors[0], ExchangeMessages::notSavedGameFileUnchanged(
                                      ExchangeMessages::writtenNotPlainText(programFile("dec-l2.ini"))));
    expectGameFileUntouched("after a refused save");
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));

    // Mended, the same load saves.
    reporter.clear();
    controls.setText("terrainDetailBox", terrain);
    EXPECT_EQ(saveCacheSize("96"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(gameIni), SampleWithCacheSize("96"));
}

// --- Undo ---

TEST_F(PlainFileTest, UndoPutsThePlainFileBackByteForByteAndCanItselfBeUndone)
{
    usePlainGameFile(SampleGameFile());
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    ASSERT_EQ(saveCacheSize("512"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    const QByteArray saved = ReadBytes(gameIni);
    ASSERT_EQ(saved, SampleWithCacheSize("512"));
    ASSERT_TRUE(HasRestorePoint(session));

    AlwaysRestore prompt;
    reporter.clear();
    ASSERT_EQ(RunRestoreAction(workFolder, session, prompt, reporter), RestoreOutcome::Restored)
        << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(gameIni), plainOriginal);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), saved);

    ASSERT_EQ(RunRestoreAction(workFolder, session, prompt, reporter), RestoreOutcome::Restored)
        << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(gameIni), saved);
    EXPECT_TRUE(toolRuns().isEmpty());
}

TEST_F(PlainFileTest, UndoRefusesACopyThatIsNoLongerPlainText)
{
    usePlainGameFile(SampleGameFile());
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    ASSERT_EQ(saveCacheSize("512"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
    const QByteArray saved = ReadBytes(gameIni);
    const QString copy = RestoreCopyFile(workFolder);
    ASSERT_TRUE(WriteBytes(copy, QByteArray(4096, '\0')));

    AlwaysRestore prompt;
    reporter.clear();
    EXPECT_EQ(RunRestoreAction(workFolder, session, prompt, reporter), RestoreOutcome::Failed);
    EXPECT_EQ(reporter.errors,
              QStringList{ExchangeMessages::notRestored(ExchangeMessages::restoreCopyNotPlainText(copy), gameIni)});
    EXPECT_EQ(ReadBytes(gameIni), saved);
}

// --- A file that is neither encoded nor text: the message it always got ---

QByteArray RandomBytes(qsizetype size)
{
    std::mt19937 random(20240611);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random() & 0xFF);
    return bytes;
}

QByteArray Inserted(QByteArray bytes, qsizetype at, const QByteArray& what)
{
    return bytes.insert(at, what);
}

struct NotTextCase {
    const char* name;
    QByteArray (*make)(const QByteArray& encoded);
};

void PrintTo(const NotTextCase& c, std::ostream* out)
{
    *out << c.name;
}

const NotTextCase kNotText[] = {
    {"Binary", [](const QByteArray&) { return RandomBytes(10240); }},
    {"DamagedHeader", [](const QByteArray& encoded) { return QByteArray(encoded).replace(0, 1, "M"); }},
    {"TextWithANul", [](const QByteArray&) { return Inserted(SampleGameFile(), 5000, QByteArray(1, '\0')); }},
    {"TextWithAControlCharacter", [](const QByteArray&) { return Inserted(SampleGameFile(), 5000, "\x07"); }},
    {"BrokenUtf8",
     [](const QByteArray&) {
         return QByteArray("\xEF\xBB\xBF") + Inserted(AnsiText(SampleGameFile()).toUtf8(), 5000, "\xC3\x28");
     }},
    {"Utf16HalfUnitAtTheEnd", [](const QByteArray&) { return AsUtf16LeWithBom(SampleGameFile()) + "x"; }},
    {"NoSectionOrKey", [](const QByteArray&) { return QByteArray("some words, no settings\r\n").repeated(100); }},
};

class NotTextTest : public PlainFileTest, public ::testing::WithParamInterface<NotTextCase> {};

TEST_P(NotTextTest, KeepsTheMessageItAlwaysGot)
{
    usePlainGameFile(GetParam().make(gameEncoded));
    ASSERT_FALSE(IsPlainGameFile(plainOriginal));
    ASSERT_TRUE(QFile::remove(programFile("l2encdec.exe")));  // the own codec's message
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_FALSE(session.loadCompleted);
    EXPECT_FALSE(session.plainGameFile);
    EXPECT_EQ(controls, MarkerControls());
    ASSERT_EQ(reporter.errors.size(), 1);
    const QString noHeader = ExchangeMessages::decodeProblem(DecodeProblem::NoHeader, 0, gameIni);
    EXPECT_TRUE(reporter.errors[0].contains(noHeader)) << reporter.errors[0].toStdString();
    expectGameFileUntouched("after a failed load");

    // With the player's tool in the work folder, the tool is asked, as always.
    scratch.installTool(programFolder);
    reporter.clear();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(toolRuns().size(), 1);
    EXPECT_FALSE(session.plainGameFile);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NotTextTest, ::testing::ValuesIn(kNotText),
                         [](const ::testing::TestParamInfo<NotTextCase>& info) { return info.param.name; });

}  // namespace
