// SPDX-License-Identifier: GPL-3.0-or-later
// The save action against the codec double: a save writes the whole file of
// the last load with the edited sixteen values, encoded with the number
// asked for, in place of the game's file, keeping the previous file as a
// backup; a save that is cancelled or has no load behind it touches nothing.

#include "ActionTest.h"
#include "CodecRequests.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "DecodedGameFile.h"
#include "SampleGameFile.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QTimer>
#include <QFile>
#include <QFileInfo>

namespace {

class SaveActionTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
        ASSERT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    }

    // Edits of every kind: text, detail (an entry and a value none of the
    // entries), flags both ways.
    void editControls()
    {
        controls.setText("cacheSizeEdit", "128");
        controls.setText("worldDetailBox", "Higher");
        controls.setText("renderMapDetailBox", "UltraHigh");
        controls.setText("mipBiasEdit", "-1.25");
        controls.setChecked("vsyncBox", true);
        controls.setChecked("fullscreenBox", false);
    }
    static QByteArray EditedFixture()
    {
        QByteArray text = DecodedGameFile();
        text = WithValue(text, "Engine.GameEngine", "CacheSizeMegs", "128");
        text = WithValue(text, "WinDrv.WindowsClient", "TextureDetailWorld", "Higher");
        text = WithValue(text, "WinDrv.WindowsClient", "TextureDetailRenderMap", "UltraHigh");
        text = WithValue(text, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias", "-1.25");
        text = WithValue(text, "D3DDrv.D3DRenderDevice", "UseVSync", "True");
        text = WithValue(text, "WinDrv.WindowsClient", "StartupFullscreen", "False");
        return text;
    }

    QByteArray gameDecoded() const { return fakecodec::Decode(ReadBytes(gameIni)).value_or("(not encoded)"); }
    QString gameNumber() const { return fakecodec::HeaderNumber(ReadBytes(gameIni)); }
};

TEST_F(SaveActionTest, RoundTripChangesOnlyTheEditedLines)
{
    editControls();
    const MapControls edited = controls;
    const ExchangeSession before = session;

    EXPECT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    ASSERT_EQ(reporter.successes.size(), 1);
    EXPECT_TRUE(reporter.successes[0].contains(QDir::toNativeSeparators(gameIni)));
    EXPECT_EQ(numberPrompt.asked, QStringList{"413"});  // the number in the game file's header

    EXPECT_EQ(gameNumber(), "521");
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);

    // The encode, then the decode of its result that checks it.
    const QList<QStringList> runs = toolRuns();
    ASSERT_GE(runs.size(), 2);
    EXPECT_EQ(runs[runs.size() - 2], EncodeArguments("521"));
    EXPECT_EQ(runs.last(), QStringList({"-s", "enc-dec-l2.ini"}));
    EXPECT_EQ(toolFolders().last(), QFileInfo(programFolder).canonicalFilePath());
    EXPECT_FALSE(Exists(programFile("dec-enc-dec-l2.ini")));

    // Working files gone, local copy kept; controls and stored texts as they were.
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    EXPECT_EQ(ReadBytes(programFile("l2.ini")), gameEncoded);
    EXPECT_EQ(controls, edited);
    EXPECT_EQ(session.GameIniPath, before.GameIniPath);
    EXPECT_EQ(session.LocalIniPath, before.LocalIniPath);
    EXPECT_EQ(session.DecodeParameters, before.DecodeParameters);
    EXPECT_EQ(session.CodecToolPath, before.CodecToolPath);
    EXPECT_EQ(session.lastChosenFolder, before.lastChosenFolder);
    EXPECT_TRUE(session.loadCompleted);
    EXPECT_EQ(session.decodedBase, DecodedGameFile());  // every save of this load starts from it
    EXPECT_EQ(captions, QStringList{gameFolder});
}

TEST_F(SaveActionTest, SecondSaveStillWritesTheWholeFile)
{
    editControls();
    ASSERT_EQ(save("521"), SaveOutcome::Saved);

    controls.setText("terrainRangeEdit", "15000");
    controls.setText("terrainDetailBox", "");
    EXPECT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(numberPrompt.asked, QStringList({"413", "521"}));

    QByteArray expected = EditedFixture();
    expected = WithValue(expected, "ClippingRange", "Terrain", "15000");
    expected = WithValue(expected, "WinDrv.WindowsClient", "TextureDetailTerrain", "");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));
}

// A second save of the same load follows the same rule against what the
// load showed: a setting put back as it was loaded goes back to its line as
// the game's file had it.
TEST_F(SaveActionTest, SecondSaveComparesWithWhatTheLoadShowed)
{
    editControls();
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    ASSERT_EQ(Text(gameDecoded()), Text(EditedFixture()));

    controls.setText("cacheSizeEdit", "64");    // as loaded
    controls.setChecked("fullscreenBox", true);    // as loaded
    controls.setChecked("vsyncBox", false);   // as loaded
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();

    QByteArray expected = DecodedGameFile();
    expected = WithValue(expected, "WinDrv.WindowsClient", "TextureDetailWorld", "Higher");
    expected = WithValue(expected, "WinDrv.WindowsClient", "TextureDetailRenderMap", "UltraHigh");
    expected = WithValue(expected, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias", "-1.25");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));
}

// A game file as a real client keeps it, loaded and saved with one change:
// it decodes to the file as loaded with exactly that line changed; switches
// spelled "true" show checked and stay as they were.
TEST_F(SaveActionTest, RealClientFileChangesInTheEditedLineOnly)
{
    const QByteArray original = SampleGameFile();
    gameEncoded = fakecodec::Encode(original, "413");
    WriteBytes(gameIni, gameEncoded);
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_TRUE(controls.isChecked("fullscreenBox"));   // StartupFullscreen=true
    EXPECT_TRUE(controls.isChecked("windowFrameBox"));   // UseWindowFrame=true

    controls.setText("cacheSizeEdit", "512");
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();

    QByteArray expected = original;
    const QByteArray line = "\r\nCacheSizeMegs=64\r\n";
    ASSERT_EQ(expected.count(line), 1);
    expected.replace(line, "\r\nCacheSizeMegs=512\r\n");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
}

// A save can write a file that is wrong in a way nobody sees (a tool that
// decodes only part of the file and exits 0). The backup must therefore stay
// the game's file as it was loaded for every save of that load, and only the
// first save after the next load replaces it.
TEST_F(SaveActionTest, BackupKeepsTheFileAsLoadedThroughEverySaveOfThatLoad)
{
    const QByteArray oldBackup = "a backup from an earlier session";
    WriteBytes(gameIni + ".bak", oldBackup);

    editControls();
    ASSERT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
    controls.setText("terrainRangeEdit", "15000");
    ASSERT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
    controls.setChecked("screenFlashesBox", false);
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();

    // A failed load keeps nothing, so the backup stays as it is.
    const QString empty = scratch.path("not-a-game");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_EQ(load(empty), LoadOutcome::Failed);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);

    // The next good load starts a new backup at its first save.
    const QByteArray loadedAgain = ReadBytes(gameIni);
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    controls.setText("cacheSizeEdit", "32");
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), loadedAgain);
    controls.setText("cacheSizeEdit", "48");
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), loadedAgain);
}

// A tool that cuts the decoded file short and exits 0 passes the load; the
// short file then goes into the game. The backup still holds the whole file.
TEST_F(SaveActionTest, ShortDecodeCannotReachTheBackup)
{
    setTool({{"mode", "half"}});
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    setTool({});
    controls.setText("cacheSizeEdit", "128");
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    controls.setText("cacheSizeEdit", "256");
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
}

// Nothing changed since the load: the save says so, asks for no number,
// runs no codec and writes nothing, not even the backup.
TEST_F(SaveActionTest, UnchangedControlsWriteNothingAndSaySo)
{
    const auto runs = toolRuns().size();
    EXPECT_EQ(save("413"), SaveOutcome::Unchanged);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_TRUE(reporter.errors.isEmpty());
    ASSERT_EQ(reporter.successes.size(), 1);
    EXPECT_TRUE(reporter.successes[0].contains("nothing to save")) << reporter.successes[0].toStdString();
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    EXPECT_EQ(ReadBytes(programFile("dec-l2.ini")), DecodedGameFile());  // as the load left it
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
}

// The list the number prompt shows names what this save changes in the
// game's file as it is now: after a first save, a setting put back as
// loaded is a change again, and one left as that save wrote it is not.
TEST_F(SaveActionTest, ThePromptListsWhatTheSaveChangesInTheFileAsItIsNow)
{
    controls.setText("cacheSizeEdit", "128");
    controls.setChecked("vsyncBox", true);
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    ASSERT_EQ(numberPrompt.shownChanges.size(), 1);
    const ChangeList first = numberPrompt.shownChanges[0];
    ASSERT_EQ(first.size(), 2);
    EXPECT_STREQ(first[0].row->control, "cacheSizeEdit");
    EXPECT_EQ(first[0].before, "64");
    EXPECT_EQ(first[0].after, "128");
    EXPECT_STREQ(first[1].row->control, "vsyncBox");
    EXPECT_EQ(first[1].before, "off");
    EXPECT_EQ(first[1].after, "on");

    controls.setText("cacheSizeEdit", "64");  // as loaded, no longer as in the file
    ASSERT_EQ(save("413"), SaveOutcome::Saved);
    ASSERT_EQ(numberPrompt.shownChanges.size(), 2);
    const ChangeList second = numberPrompt.shownChanges[1];
    ASSERT_EQ(second.size(), 1);
    EXPECT_STREQ(second[0].row->control, "cacheSizeEdit");
    EXPECT_EQ(second[0].before, "128");
    EXPECT_EQ(second[0].after, "64");
    QByteArray expected = WithValue(DecodedGameFile(), "D3DDrv.D3DRenderDevice", "UseVSync", "True");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));

    // Nothing differs from the file now.
    EXPECT_EQ(save("413"), SaveOutcome::Unchanged);
    EXPECT_EQ(numberPrompt.shownChanges.size(), 2);
}

TEST_F(SaveActionTest, WaitsForASlowTool)
{
    editControls();
    setTool({{"delay_ms", "2000"}});
    EXPECT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

TEST_F(SaveActionTest, CancelAtTheNumberWritesNothing)
{
    editControls();
    const auto runs = toolRuns().size();
    EXPECT_EQ(save(std::nullopt), SaveOutcome::Cancelled);
    EXPECT_EQ(numberPrompt.asked.size(), 1);
    EXPECT_TRUE(reporter.errors.isEmpty());
    EXPECT_TRUE(reporter.successes.isEmpty());
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    EXPECT_EQ(ReadBytes(programFile("dec-l2.ini")), DecodedGameFile());
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    EXPECT_EQ(session.decodedBase, DecodedGameFile());
}

// Blanks around the number do not count: the tool gets the three digits.
TEST_F(SaveActionTest, BlanksAroundTheNumberAreDropped)
{
    editControls();
    EXPECT_EQ(save(" 413 "), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(toolRuns()[toolRuns().size() - 2], QStringList({"-h", "413", "dec-l2.ini"}));
    EXPECT_EQ(gameNumber(), "413");
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

// Anything but three digits is refused before the tool runs, and the prompt
// opens again with the text as typed; a good number then saves.
class NumberNotThreeDigitsTest : public SaveActionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NumberNotThreeDigitsTest, IsAskedAgainWithTheTextTyped)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const QString typed = QString::fromUtf8(GetParam());
    editControls();
    const auto runs = toolRuns().size();
    numberPrompt.script = {typed, QStringLiteral("521")};

    EXPECT_EQ(save(std::nullopt), SaveOutcome::Saved);
    EXPECT_EQ(numberPrompt.asked, QStringList({"413", typed}));
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("«413»")) << reporter.errors[0].toStdString();
    EXPECT_EQ(toolRuns().size(), runs + 2);  // the good number's encode and check only
    EXPECT_EQ(gameNumber(), "521");
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

TEST_P(NumberNotThreeDigitsTest, CancelAfterwardsWritesNothing)
{
    editControls();
    numberPrompt.script = {QString::fromUtf8(GetParam()), std::nullopt};
    EXPECT_EQ(save("413"), SaveOutcome::Cancelled);
    EXPECT_EQ(toolRuns().size(), 1);  // the load's decode only
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(Typed, NumberNotThreeDigitsTest,
                         ::testing::Values("4 1 3", "41\"3", "'413'", "413 dec-l2.ini", "", "  ", "-s", "41",
                                           "4130", "４１３", "٤١٣"));

// The number fields: a value the player typed that the game cannot read is
// refused before anything runs, naming the field and the value as it should
// be written; a value from the file goes back as it came, whatever it is.
struct NumberFieldCase {
    const char* name;
    const char* control;
    const char* typed;
    const char* caption;    // "" when the save goes through
    const char* suggested;
};

void PrintTo(const NumberFieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberFieldTest : public SaveActionTest, public ::testing::WithParamInterface<NumberFieldCase> {};

TEST_P(NumberFieldTest, RefusesWhatTheGameCannotRead)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const NumberFieldCase& c = GetParam();
    controls.setText(QString::fromLatin1(c.control), QString::fromUtf8(c.typed));
    const SaveOutcome outcome = save("413");
    if (*c.caption == '\0') {
        EXPECT_EQ(outcome, SaveOutcome::Saved);
        EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
        return;
    }
    EXPECT_EQ(outcome, SaveOutcome::Refused);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_EQ(toolRuns().size(), 1);  // the load's decode only
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    ASSERT_EQ(reporter.errors.size(), 1);
    const QString message = reporter.errors[0];
    EXPECT_TRUE(message.contains(QStringLiteral("«%1»").arg(QString::fromUtf8(c.caption)))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("«%1»").arg(QString::fromUtf8(c.suggested)))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberFieldTest,
    ::testing::Values(
        NumberFieldCase{"CacheWithALetter", "cacheSizeEdit", "12a", "Размер кеша(МБ)", "256"},
        NumberFieldCase{"CacheEmpty", "cacheSizeEdit", "", "Размер кеша(МБ)", "256"},
        NumberFieldCase{"CacheNegative", "cacheSizeEdit", "-64", "Размер кеша(МБ)", "256"},
        NumberFieldCase{"CacheDecimal", "cacheSizeEdit", "64.5", "Размер кеша(МБ)", "256"},
        NumberFieldCase{"CacheWhole", "cacheSizeEdit", "512", "", ""},
        NumberFieldCase{"CacheWithBlanks", "cacheSizeEdit", " 512 ", "", ""},
        NumberFieldCase{"MipBiasDecimalComma", "mipBiasEdit", "-0,5", "DefaultTexMipBias", "-0.5"},
        NumberFieldCase{"MipBiasEmpty", "mipBiasEdit", "", "DefaultTexMipBias", "-0.5"},
        NumberFieldCase{"MipBiasWord", "mipBiasEdit", "low", "DefaultTexMipBias", "-0.5"},
        NumberFieldCase{"MipBiasTwoPoints", "mipBiasEdit", "1.2.3", "DefaultTexMipBias", "-0.5"},
        NumberFieldCase{"MipBiasPoint", "mipBiasEdit", "-0.75", "", ""},
        NumberFieldCase{"MipBiasWhole", "mipBiasEdit", "1", "", ""},
        NumberFieldCase{"TerrainDecimalComma", "terrainRangeEdit", "6,0", "Terrain", "6.0"},
        NumberFieldCase{"TerrainWithUnit", "terrainRangeEdit", "6000m", "Terrain", "6.0"},
        NumberFieldCase{"TerrainPoint", "terrainRangeEdit", "6.0", "", ""}),
    [](const ::testing::TestParamInfo<NumberFieldCase>& info) { return std::string(info.param.name); });

TEST_F(SaveActionTest, NumberFieldValuesFromTheFileGoBackAsTheyCame)
{
    QByteArray odd = DecodedGameFile();
    odd = WithValue(odd, "Engine.GameEngine", "CacheSizeMegs", "lots");
    odd = WithValue(odd, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias", "-0,5");
    WriteBytes(gameIni, fakecodec::Encode(odd, "413"));
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    controls.setChecked("screenFlashesBox", false);

    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(Text(gameDecoded()), Text(WithValue(odd, "WinDrv.WindowsClient", "ScreenFlashes", "False")));

    // Changed, then put back as loaded: still as it came, and not refused
    // as a number the game cannot read.
    controls.setText("cacheSizeEdit", "x");
    controls.setText("cacheSizeEdit", "lots");
    controls.setChecked("screenFlashesBox", true);  // as loaded, so the save has something to write
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(Text(gameDecoded()), Text(odd));
}

// The player stops the encode: the game's file and its backup stay as they
// were, the working files go, and the next save works.
TEST_F(SaveActionTest, StoppedSaveLeavesTheGameFile)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    editControls();
    setTool({{"mode", "hang"}});
    CodecRunWatch watch;
    StopSoonAfterStart stopper(watch);
    session.runWatch = &watch;

    EXPECT_EQ(save("413"), SaveOutcome::Stopped);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    ASSERT_EQ(reporter.stops.size(), 1);
    EXPECT_TRUE(reporter.stops[0].contains("не изменён")) << reporter.stops[0].toStdString();
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    EXPECT_EQ(session.decodedBase, DecodedGameFile());

    setTool({});
    // The player lets the next run go: without this the stopper would stop
    // the save too whenever encoding and checking take over 200 ms (as in a
    // sanitizer build).
    watch.disconnect();
    watch.reset();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

class SaveWithoutLoadTest : public ActionTest {};

// The same refusal in English, the language of an English system: a hint
// of what to do first, not an error, since nothing failed.
TEST_F(SaveWithoutLoadTest, IsRefusedInEnglish)
{
    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join('\n').toStdString();
    ASSERT_EQ(reporter.hints.size(), 1);
    EXPECT_EQ(reporter.hints[0].toStdString(),
              "Load the game's settings first: click “1. Choose the game folder...” and choose the game's folder. "
              "There is nothing to save yet; the game's file was not changed.");
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
}

TEST_F(SaveWithoutLoadTest, IsRefusedBeforeTheNumberIsAsked)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    controls = MarkerControls();
    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_TRUE(reporter.errors.isEmpty());
    ASSERT_EQ(reporter.hints.size(), 1);
    EXPECT_TRUE(reporter.hints[0].contains("загрузите")) << reporter.hints[0].toStdString();
    EXPECT_TRUE(toolRuns().isEmpty());
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(controls, MarkerControls());
}

TEST_F(SaveActionTest, RefusedAfterAFailedLoad)
{
    const QString empty = scratch.path("not-a-game");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_EQ(load(empty), LoadOutcome::Failed);
    editControls();
    reporter.errors.clear();

    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_TRUE(reporter.errors.isEmpty());
    EXPECT_EQ(reporter.hints.size(), 1);  // load first
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(toolRuns().size(), 1);  // the first load's decode only

    // A load that works makes saving possible again.
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    editControls();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

// Permission bits for owner, group and others: a POSIX matter (Windows
// keeps only the read-only attribute, tried in the Windows tests).
#ifndef _WIN32
TEST_F(SaveActionTest, KeepsTheGameFilesPermissionBits)
{
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(gameIni, mode));
    editControls();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    // Owner, group and other bits; the *User bits depend on who runs the test.
    EXPECT_EQ(QFileInfo(gameIni).permissions().toInt() & 0x7077, mode.toInt());
}
#endif

} // namespace
