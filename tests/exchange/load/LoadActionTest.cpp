// SPDX-License-Identifier: GPL-3.0-or-later
// The load action against the codec double: what a completed load keeps and
// shows, and that every way a load can fail says so, keeps the controls and
// leaves nothing a save could use.

#include "ActionTest.h"
#include "CodecRequests.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "DecodedGameFile.h"
#include "WorkFolder.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QTimer>
#include <QFile>
#include <QFileInfo>

namespace {

class LoadActionTest : public ActionTest {
protected:
    // After a load that failed: a message, no completed load, and a save
    // that is refused without asking for a number.
    void expectForgotten()
    {
        EXPECT_EQ(reporter.errors.size(), 1);
        EXPECT_FALSE(session.loadCompleted);
        EXPECT_TRUE(session.decodedBase.isEmpty());
        const int asked = numberPrompt.asked.size();
        EXPECT_EQ(save("413"), SaveOutcome::Refused);
        EXPECT_EQ(numberPrompt.asked.size(), asked);
        EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    }
};

TEST_F(LoadActionTest, FillsControlsAndKeepsWhatTheSaveNeeds)
{
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);

    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(controls.texts, FixtureControls().texts);
    EXPECT_EQ(controls.checks, FixtureControls().checks);
    EXPECT_EQ(captions, QStringList{gameFolder});
    EXPECT_EQ(folderPrompt.asked, QStringList{QDir::homePath()});

    EXPECT_EQ(session.GameIniPath, gameIni);
    EXPECT_EQ(session.LocalIniPath, programFile("l2.ini"));
    EXPECT_EQ(session.DecodeParameters, DecodeArguments());
    EXPECT_EQ(session.CodecToolPath, programFile("l2encdec.exe"));
    EXPECT_EQ(session.lastChosenFolder, gameFolder);
    EXPECT_TRUE(session.loadCompleted);
    EXPECT_EQ(session.decodedBase, DecodedGameFile());

    // The local copy is the game's file; the decoded file stays for the save.
    EXPECT_EQ(ReadBytes(programFile("l2.ini")), gameEncoded);
    EXPECT_EQ(ReadBytes(programFile("dec-l2.ini")), DecodedGameFile());
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);

    EXPECT_EQ(toolRuns(), QList<QStringList>{DecodeArguments()});
    EXPECT_EQ(toolFolders(), QStringList{QFileInfo(programFolder).canonicalFilePath()});
}

TEST_F(LoadActionTest, WaitsForASlowTool)
{
    setTool({{"delay_ms", "2000"}});
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(controls.texts, FixtureControls().texts);
    EXPECT_EQ(controls.checks, FixtureControls().checks);
}

class LoadToolFaultTest : public LoadActionTest, public ::testing::WithParamInterface<ToolFault> {};

TEST_P(LoadToolFaultTest, SaysSoAndKeepsTheControls)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const ToolFault& fault = GetParam();
    ASSERT_NO_FATAL_FAILURE(breakTool(fault));
    controls = MarkerControls();

    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_TRUE(captions.isEmpty()) << captions.join(", ").toStdString();  // no values of this folder on screen
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("не загружены")) << reporter.errors[0].toStdString();
    expectForgotten();
    EXPECT_FALSE(QFileInfo::exists(programFile("dec-l2.ini"))) << "a decoded file the load rejected is still there";

    // With the tool put right, the next load works.
    mendTool(fault);
    reporter.errors.clear();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(controls, FixtureControls());
}

INSTANTIATE_TEST_SUITE_P(Tools, LoadToolFaultTest, ::testing::ValuesIn(kBrokenToolFaults), ToolFaultName);
// Without the tool the own codec takes over, and cannot read the double's form.
INSTANTIATE_TEST_SUITE_P(NoTool, LoadToolFaultTest, ::testing::Values(kMissingTool), ToolFaultName);

TEST_F(LoadActionTest, FolderWithoutTheGameFile)
{
    const QString empty = scratch.path("not-a-game");
    ASSERT_TRUE(QDir().mkpath(empty));
    WriteBytes(programFile("l2.ini"), "left from an earlier load");
    controls = MarkerControls();

    EXPECT_EQ(load(empty), LoadOutcome::Failed);
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_TRUE(captions.isEmpty()) << captions.join(", ").toStdString();
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains(QDir::toNativeSeparators(empty))) << reporter.errors[0].toStdString();
    // In English on an English system, the head and the reason each whole.
    EXPECT_EQ(reporter.errors[0].toStdString(),
              QStringLiteral("The game's settings from the folder %1 were not loaded.\nThe folder %1 has no game "
                             "settings file %2. Choose the folder the game is installed in (the one that holds the "
                             "system folder), and load the settings again.")
                  .arg(QDir::toNativeSeparators(empty), QDir::toNativeSeparators("system/l2.ini"))
                  .toStdString());
    EXPECT_TRUE(toolRuns().isEmpty());
    EXPECT_EQ(ReadBytes(programFile("l2.ini")), QByteArray("left from an earlier load"));
    expectForgotten();
}

// The link always names the folder whose values are on screen; the message
// names the folder that was tried.
TEST_F(LoadActionTest, FailedLoadAfterAGoodOneLeavesTheLinkOnTheLoadedFolder)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    const MapControls loaded = controls;
    setTool({{"mode", "garbage"}});
    const QString otherFolder = scratch.path("other game");
    scratch.makeGame("other game", WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "256"));

    EXPECT_EQ(load(otherFolder), LoadOutcome::Failed);
    EXPECT_EQ(captions, QStringList{gameFolder});
    EXPECT_EQ(controls, loaded);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains(QDir::toNativeSeparators(otherFolder))) << reporter.errors[0].toStdString();
}

TEST_F(LoadActionTest, StoppedLoadLeavesTheLoadedStateAsItWas)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    controls.texts["cacheSizeEdit"] = "128";
    const MapControls edited = controls;
    const ExchangeSession before = session;

    const QString otherFolder = scratch.path("other game");
    scratch.makeGame("other game", WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "256"));
    setTool({{"mode", "hang"}});
    CodecRunWatch watch;
    StopSoonAfterStart stopper(watch);
    session.runWatch = &watch;

    EXPECT_EQ(load(otherFolder), LoadOutcome::Stopped);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    ASSERT_EQ(reporter.stops.size(), 1);
    EXPECT_TRUE(reporter.stops[0].contains("остановлена")) << reporter.stops[0].toStdString();
    EXPECT_EQ(controls, edited);
    EXPECT_EQ(captions, QStringList{gameFolder});
    EXPECT_TRUE(session.loadCompleted);
    EXPECT_EQ(session.GameIniPath, before.GameIniPath);
    EXPECT_EQ(session.decodedBase, before.decodedBase);
    EXPECT_EQ(session.loadedGameFile, before.loadedGameFile);
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));

    // The save still goes to the game whose values are on screen.
    setTool({});
    // The player lets the next run go: without this the stopper would stop
    // the save too whenever encoding and checking take over 200 ms (as in a
    // sanitizer build).
    watch.disconnect();
    watch.reset();
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(fakecodec::Decode(ReadBytes(gameIni)).value_or("")),
              Text(WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "128")));
}

TEST_F(LoadActionTest, CancelChangesNothing)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    const ExchangeSession before = session;
    const QByteArray local = ReadBytes(programFile("l2.ini"));
    controls.texts["cacheSizeEdit"] = "128";
    const MapControls edited = controls;
    const auto runs = toolRuns().size();

    EXPECT_EQ(load(std::nullopt), LoadOutcome::Cancelled);
    EXPECT_EQ(folderPrompt.asked.last(), gameFolder);
    EXPECT_EQ(session.GameIniPath, before.GameIniPath);
    EXPECT_EQ(session.LocalIniPath, before.LocalIniPath);
    EXPECT_EQ(session.DecodeParameters, before.DecodeParameters);
    EXPECT_EQ(session.CodecToolPath, before.CodecToolPath);
    EXPECT_EQ(session.lastChosenFolder, before.lastChosenFolder);
    EXPECT_TRUE(session.loadCompleted);
    EXPECT_EQ(session.decodedBase, before.decodedBase);
    EXPECT_EQ(controls, edited);
    EXPECT_EQ(captions, QStringList{gameFolder});
    EXPECT_TRUE(reporter.errors.isEmpty());
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(programFile("l2.ini")), local);
    EXPECT_EQ(ReadBytes(programFile("dec-l2.ini")), DecodedGameFile());

    // The save still goes to the loaded game.
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(fakecodec::Decode(ReadBytes(gameIni)).value_or("")),
              Text(WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "128")));
}

TEST_F(LoadActionTest, SecondLoadStartsAtTheLastFolderAndReplacesTheCopy)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);

    const QByteArray other = WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "256");
    const QString otherIni = scratch.makeGame("other-game", other, "121");
    const QString otherFolder = scratch.path("other-game");
    EXPECT_EQ(load(otherFolder), LoadOutcome::Loaded);

    EXPECT_EQ(folderPrompt.asked, QStringList({QDir::homePath(), gameFolder}));
    EXPECT_EQ(captions, QStringList({gameFolder, otherFolder}));
    EXPECT_EQ(session.GameIniPath, otherIni);
    EXPECT_EQ(session.lastChosenFolder, otherFolder);
    EXPECT_EQ(session.decodedBase, other);
    EXPECT_EQ(controls.text("cacheSizeEdit"), "256");
    EXPECT_EQ(ReadBytes(programFile("l2.ini")), ReadBytes(otherIni));
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);

    // The next prompt starts where the player chose last.
    EXPECT_EQ(load(std::nullopt), LoadOutcome::Cancelled);
    EXPECT_EQ(folderPrompt.asked.last(), otherFolder);
}

TEST_F(LoadActionTest, PromptStartsAtHomeWhenTheLastFolderIsGone)
{
    session.lastChosenFolder = scratch.path("removed-since");
    EXPECT_EQ(load(std::nullopt), LoadOutcome::Cancelled);
    EXPECT_EQ(folderPrompt.asked, QStringList{QDir::homePath()});
}

TEST_F(LoadActionTest, SystemFolderChosenDirectly)
{
    const QString systemFolder = QDir(gameFolder).filePath("system");
    EXPECT_EQ(load(systemFolder), LoadOutcome::Loaded);
    EXPECT_EQ(QDir::cleanPath(session.GameIniPath), gameIni);
    EXPECT_EQ(captions, QStringList{systemFolder});
    EXPECT_EQ(controls, FixtureControls());
}

TEST_F(LoadActionTest, FindsTheFileWhateverItsLetterCase)
{
    const QString upperIni = scratch.makeGame("UPPER", DecodedGameFile(), "413", "SYSTEM", "L2.INI");
    EXPECT_EQ(load(scratch.path("UPPER")), LoadOutcome::Loaded);
    EXPECT_EQ(QDir::cleanPath(session.GameIniPath), upperIni);
    EXPECT_EQ(controls, FixtureControls());

    // And the save goes back to that very file.
    controls.texts["terrainRangeEdit"] = "9000";
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(Text(fakecodec::Decode(ReadBytes(upperIni)).value_or("")),
              Text(WithValue(DecodedGameFile(), "ClippingRange", "Terrain", "9000")));
#ifndef _WIN32   // where letter case matters, no second file was made beside it
    EXPECT_FALSE(QFileInfo::exists(QDir(scratch.path("UPPER")).filePath("system/l2.ini")));
#endif
}

// The program placed in the game's system folder, given as that folder and
// as a link to it: its local copy would be the game's file itself.
class ProgramInGameFolderTest : public LoadActionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramInGameFolderTest, RefusesAndDeletesNothing)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const QString systemFolder = QDir(gameFolder).filePath("system");
    scratch.installTool(systemFolder);
    WriteBytes(QDir(systemFolder).filePath("dec-l2.ini"), "[Kept]\r\nA=1\r\n");
    QString programAt = systemFolder;
    if (GetParam()) {
        programAt = scratch.path("link-to-system");
        ASSERT_TRUE(QFile::link(systemFolder, programAt));
    }
    workFolder = WorkFolder(programAt);
    controls = MarkerControls();
    const QStringList entriesBefore = QDir(systemFolder).entryList(QDir::Files);

    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("Перенесите программу")) << reporter.errors[0].toStdString();
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(ReadBytes(QDir(systemFolder).filePath("dec-l2.ini")), QByteArray("[Kept]\r\nA=1\r\n"));
    EXPECT_EQ(QDir(systemFolder).entryList(QDir::Files), entriesBefore);
    EXPECT_TRUE(toolRuns().isEmpty());
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_FALSE(session.loadCompleted);
}

// A link on Windows is a shortcut file, not a folder: only the direct case.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Placements, ProgramInGameFolderTest, ::testing::Values(false),
#else
INSTANTIATE_TEST_SUITE_P(Placements, ProgramInGameFolderTest, ::testing::Values(false, true),
#endif
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ThroughALink" : "Directly");
                         });

TEST_F(LoadActionTest, NeverReadsAStaleDecodedFile)
{
    const QByteArray stale = WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "999");
    WriteBytes(programFile("dec-l2.ini"), stale);
    setTool({{"mode", "no-output"}});
    controls = MarkerControls();

    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_FALSE(QFileInfo::exists(programFile("dec-l2.ini")));
    expectForgotten();
}

TEST_F(LoadActionTest, FailedLoadAfterACompletedOneForgetsIt)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    setTool({{"mode", "abort"}});
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(controls, FixtureControls());
    expectForgotten();
}

TEST_F(LoadActionTest, CopyThatFailsTwiceStopsTheLoad)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    // Injected for any user: a folder where the local copy goes, which
    // neither the delete before the copy nor the one before the retry removes.
    ASSERT_TRUE(QDir().mkpath(programFile("l2.ini")));
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(controls, MarkerControls());
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("скопировать")) << reporter.errors[0].toStdString();
    EXPECT_TRUE(toolRuns().isEmpty());
    EXPECT_TRUE(QFileInfo(programFile("l2.ini")).isDir());
    expectForgotten();

    ASSERT_TRUE(QDir().rmdir(programFile("l2.ini")));
    reporter.errors.clear();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_EQ(controls, FixtureControls());
}

TEST_F(LoadActionTest, DecodedFileThatCannotBeRemovedStopsTheLoad)
{
    // A folder in the decoded file's place: removing it as a file fails for
    // any user, so the load cannot make sure it reads fresh output.
    ASSERT_TRUE(QDir().mkpath(programFile("dec-l2.ini")));
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_TRUE(toolRuns().isEmpty());
    expectForgotten();
}

} // namespace
