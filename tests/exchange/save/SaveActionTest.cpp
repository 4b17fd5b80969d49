// The save action against the codec double: a save writes the whole file of
// the last load with the edited sixteen values, encoded with the number
// asked for, in place of the game's file, keeping the previous file as a
// backup; a save that is cancelled or has no load behind it touches nothing.

#include "ActionTest.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "DecodedGameFile.h"

#include <QDir>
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
    // entries), flags both ways, and an emptied field.
    void editControls()
    {
        controls.setText("LabeledEdit1", "128");
        controls.setText("ComboBox4", "Higher");
        controls.setText("ComboBox5", "UltraHigh");
        controls.setText("LabeledEdit3", "");
        controls.setChecked("CheckBox6", true);
        controls.setChecked("CheckBox1", false);
    }
    static QByteArray EditedFixture()
    {
        QByteArray text = DecodedGameFile();
        text = WithValue(text, "Engine.GameEngine", "CacheSizeMegs", "128");
        text = WithValue(text, "WinDrv.WindowsClient", "TextureDetailWorld", "Higher");
        text = WithValue(text, "WinDrv.WindowsClient", "TextureDetailRenderMap", "UltraHigh");
        text = WithValue(text, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias", "");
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
    EXPECT_EQ(session.decodedBase, EditedFixture());
    EXPECT_EQ(captions, QStringList{gameFolder});
}

TEST_F(SaveActionTest, SecondSaveStillWritesTheWholeFile)
{
    editControls();
    ASSERT_EQ(save("521"), SaveOutcome::Saved);
    const QByteArray firstSave = ReadBytes(gameIni);

    controls.setText("LabeledEdit2", "15000");
    controls.setText("ComboBox1", "");
    EXPECT_EQ(save("521"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(numberPrompt.asked, QStringList({"413", "521"}));

    QByteArray expected = EditedFixture();
    expected = WithValue(expected, "ClippingRange", "Terrain", "15000");
    expected = WithValue(expected, "WinDrv.WindowsClient", "TextureDetailTerrain", "");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), firstSave);
}

TEST_F(SaveActionTest, UnchangedControlsGiveTheSameText)
{
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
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

// The number reaches the tool as one argument, exactly as typed. The double
// accepts only three digits, so these saves fail and leave the game's file.
class NumberArgumentTest : public SaveActionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NumberArgumentTest, PassesAsOneArgument)
{
    const QString number = QString::fromUtf8(GetParam());
    EXPECT_EQ(save(number), SaveOutcome::Failed);
    EXPECT_EQ(toolRuns().last(), QStringList({"-h", number, "dec-l2.ini"}));
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(reporter.errors.size(), 1);

    // A number the tool takes then saves as usual.
    editControls();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

INSTANTIATE_TEST_SUITE_P(Typed, NumberArgumentTest,
                         ::testing::Values(" 413", "4 1 3", "41\"3", "'413'", "413 dec-l2.ini", "", "-s"));

class SaveWithoutLoadTest : public ActionTest {};

TEST_F(SaveWithoutLoadTest, IsRefusedBeforeTheNumberIsAsked)
{
    controls = MarkerControls();
    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("загрузите")) << reporter.errors[0].toStdString();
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
    EXPECT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(toolRuns().size(), 1);  // the first load's decode only

    // A load that works makes saving possible again.
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    editControls();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(gameDecoded()), Text(EditedFixture()));
}

TEST_F(SaveActionTest, KeepsTheGameFilesPermissionBits)
{
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(gameIni, mode));
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    // Owner, group and other bits; the *User bits depend on who runs the test.
    EXPECT_EQ(QFileInfo(gameIni).permissions().toInt() & 0x7077, mode.toInt());
}

} // namespace
