// SPDX-License-Identifier: GPL-3.0-or-later
// The folder prompt of a new run starts where the last successful load of an
// earlier run was: each "run" here is a window of its own, made after the
// one before it is gone, with the settings in the test program's own
// configuration folder (TestMain.cpp).

#include "FakeCodec.h"
#include "RememberedGameFolder.h"
#include "NamedChild.h"
#include "TestFiles.h"
#include "UiTestSupport.h"
#include "MainWindow.h"
#include "WorkFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class RememberedFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.ok()) << "the sample game could not be made"; }

    // One run of the program up to its window: the window, its prompts
    // answering with folder, a recording reporter.
    struct Run {
        std::unique_ptr<MainWindow> form;
        ScriptedFolderPrompt* folders = nullptr;
        RecordingReporter* messages = nullptr;
    };
    Run startRun(std::optional<QString> folder)
    {
        Run run;
        // As main() makes it: the game folder remembered by the runs before.
        run.form = std::make_unique<MainWindow>(
            MainWindowEnvironment{WorkFolder(game.programFolder()), RememberedGameFolder()});
        auto prompt = std::make_unique<ScriptedFolderPrompt>(std::move(folder));
        auto reporter = std::make_unique<RecordingReporter>();
        run.folders = prompt.get();
        run.messages = reporter.get();
        run.form->setFolderPrompt(std::move(prompt));
        run.form->setActionReporter(std::move(reporter));
        run.form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(run.form.get()));
        return run;
    }
    static void load(Run& run) { ClickOn(NamedChild<QLabel>(*run.form, "loadLink")); }

    // Where the next run's first prompt starts.
    QString nextRunsPromptStart()
    {
        Run next = startRun(std::nullopt);  // the player cancels
        load(next);
        return next.folders->asked.value(0, QStringLiteral("<not asked>"));
    }

    // The first run: a successful load of the sample game.
    void loadTheGameInARun()
    {
        Run first = startRun(game.gameFolder());
        load(first);
        ASSERT_TRUE(first.messages->errors.isEmpty()) << first.messages->errors.join('\n').toStdString();
        ASSERT_EQ(NamedChild<QLabel>(*first.form, "loadLink")->text(), QDir::toNativeSeparators(game.gameFolder()));
    }

    ScratchGame game;
};

TEST_F(RememberedFolder, NewRunStartsInTheFolderOfTheLastSuccessfulLoad)
{
    loadTheGameInARun();
    EXPECT_EQ(nextRunsPromptStart(), game.gameFolder());

    // Kept in the player's configuration on disk, not only in this process.
    bool found = false;
    QDirIterator files(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();  // every file, also after a find
        found = found || ReadBytes(file).contains(QFile::encodeName(game.gameFolder()));
    }
    EXPECT_TRUE(found) << "no file in the configuration folder names " << game.gameFolder().toStdString();
}

TEST_F(RememberedFolder, FailedLoadKeepsTheEarlierFolderForLaterRuns)
{
    loadTheGameInARun();

    const QString noGame = game.scratchPath(QStringLiteral("not a game"));
    ASSERT_TRUE(QDir().mkpath(noGame));
    Run second = startRun(noGame);
    load(second);
    ASSERT_EQ(second.messages->errors.size(), 1) << "the load of a folder without the game did not fail";
    // Within the run the next prompt starts in the folder that failed...
    load(second);
    EXPECT_EQ(second.folders->asked.value(1), noGame);
    second.form.reset();

    // ...but a later run starts where the last load worked.
    EXPECT_EQ(nextRunsPromptStart(), game.gameFolder());
}

TEST_F(RememberedFolder, CancelledPromptKeepsTheEarlierFolderForLaterRuns)
{
    loadTheGameInARun();
    {
        Run second = startRun(std::nullopt);
        load(second);
    }
    EXPECT_EQ(nextRunsPromptStart(), game.gameFolder());
}

TEST_F(RememberedFolder, FolderRemovedSinceFallsBackToTheHomeFolder)
{
    loadTheGameInARun();
    ASSERT_TRUE(QDir(game.gameFolder()).removeRecursively());
    EXPECT_EQ(nextRunsPromptStart(), QDir::homePath());
}

} // namespace
