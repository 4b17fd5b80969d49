// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that go wrong: each leaves the game's file byte for byte as it was,
// says so, leaves no encoded file behind, and the next save works.

#include "ActionTest.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "DecodedGameFile.h"
#include "IniFile.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class SaveFaultTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
        controls.setText("cacheSizeEdit", "128");
        controls.setChecked("vsyncBox", true);
    }

    static QByteArray Edited()
    {
        return WithValue(WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "128"),
                         "D3DDrv.D3DRenderDevice", "UseVSync", "True");
    }

    // The game's file as it was, one message, no encoded file left over.
    void expectUntouched(const char* expectedInMessage)
    {
        EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
        ASSERT_EQ(reporter.errors.size(), 1);
        EXPECT_TRUE(reporter.errors[0].contains(QString::fromUtf8(expectedInMessage)))
            << reporter.errors[0].toStdString();
        EXPECT_TRUE(reporter.successes.isEmpty());
        EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
        EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
        EXPECT_EQ(session.decodedBase, DecodedGameFile());
        EXPECT_TRUE(session.loadCompleted);
    }

    // With the fault put right, a save works and still carries the whole file.
    void expectNextSaveWorks()
    {
        reporter.errors.clear();
        EXPECT_EQ(save("413"), SaveOutcome::Saved);
        EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
        EXPECT_EQ(Text(fakecodec::Decode(ReadBytes(gameIni)).value_or("(not encoded)")), Text(Edited()));
        EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);
    }
};

class SaveToolFaultTest : public SaveFaultTest, public ::testing::WithParamInterface<ToolFault> {};

TEST_P(SaveToolFaultTest, LeavesTheGameFile)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const ToolFault& fault = GetParam();
    ASSERT_NO_FATAL_FAILURE(breakTool(fault));

    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    expectUntouched("Файл настроек игры не изменён");
    EXPECT_FALSE(Exists(gameIni + ".bak"));

    mendTool(fault);
    expectNextSaveWorks();
}

// The tool's faults the load test puts in place too (ActionTest.h); the
// missing tool is the case below.
INSTANTIATE_TEST_SUITE_P(Tools, SaveToolFaultTest, ::testing::ValuesIn(kBrokenToolFaults), ToolFaultName);

// The tool taken away after it loaded a file in a key the own codec does
// not know (the double's form stands for a server's own key): the own codec
// would write a file that game cannot read, so the save is refused before
// the number is asked for, and says to put the tool back.
TEST_F(SaveFaultTest, ToolTakenAwayAfterTheLoadRefusesAFileInAnotherKey)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const ToolFault& gone = kMissingTool;
    ASSERT_NO_FATAL_FAILURE(breakTool(gone));

    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("Файл настроек игры не изменён")) << reporter.errors[0].toStdString();
    EXPECT_TRUE(reporter.errors[0].contains("l2encdec.exe")) << reporter.errors[0].toStdString();
    EXPECT_TRUE(reporter.successes.isEmpty());
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    EXPECT_FALSE(Exists(gameIni + ".bak"));

    mendTool(gone);
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, StaleEncodedFileIsNeverUsed)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    // An encoded file left from an earlier run, and a tool that writes nothing.
    WriteBytes(programFile("enc-dec-l2.ini"), fakecodec::Encode("[Stale]\r\nA=1\r\n", "413"));
    setTool({{"mode", "no-output"}});
    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    expectUntouched("Файл настроек игры не изменён");
    setTool({});
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, DecodedFileThatCannotBeWrittenFailsWithTheIniMessage)
{
    // Injected: a folder in the decoded file's place cannot be written by any
    // user (the unprivileged test makes the program folder read-only).
    const QString decoded = programFile("dec-l2.ini");
    ASSERT_TRUE(QFile::remove(decoded));
    ASSERT_TRUE(QDir().mkpath(decoded));
    const auto runs = toolRuns().size();

    SaveOutcome outcome = SaveOutcome::Saved;
    EXPECT_NO_THROW(outcome = save("413"));
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(reporter.errors, QStringList{"Unable to write to " + decoded + "."});
    EXPECT_TRUE(reporter.successes.isEmpty());
    EXPECT_EQ(numberPrompt.asked.size(), 1);
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    EXPECT_EQ(session.decodedBase, DecodedGameFile());

    ASSERT_TRUE(QDir(decoded).removeRecursively());
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, GameFileThatVanishedIsNotCreated)
{
    ASSERT_TRUE(QFile::remove(gameIni));
    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    EXPECT_FALSE(Exists(gameIni));
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains(QDir::toNativeSeparators(gameIni))) << reporter.errors[0].toStdString();
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));

    WriteBytes(gameIni, gameEncoded);
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, FolderInPlaceOfTheGameFileIsLeftAlone)
{
    ASSERT_TRUE(QFile::remove(gameIni));
    ASSERT_TRUE(QDir().mkpath(gameIni));
    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    EXPECT_TRUE(QFileInfo(gameIni).isDir());
    EXPECT_TRUE(QDir(gameIni).isEmpty());
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    EXPECT_EQ(reporter.errors.size(), 1);

    ASSERT_TRUE(QDir().rmdir(gameIni));
    WriteBytes(gameIni, gameEncoded);
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, ReadOnlyGameFileIsLeftAlone)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    // Judged by the permission bits, so this runs as root too; the
    // unprivileged test checks the same as a user the bits stop.
    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    expectUntouched("только для чтения");
    EXPECT_FALSE(Exists(gameIni + ".bak"));

    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther));
    expectNextSaveWorks();
}

TEST_F(SaveFaultTest, BackupThatCannotBeWrittenStopsTheSave)
{
    // Injected for any user: a folder where the backup goes.
    ASSERT_TRUE(QDir().mkpath(gameIni + ".bak"));
    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    expectUntouched("l2.ini.bak");

    ASSERT_TRUE(QDir().rmdir(gameIni + ".bak"));
    expectNextSaveWorks();
}

} // namespace
