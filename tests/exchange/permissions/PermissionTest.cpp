// SPDX-License-Identifier: GPL-3.0-or-later
// Folders and files the user may not write. Permission bits stop nobody
// running as root, so each test here runs as user nobody: started as root,
// it runs itself again through setpriv in a child process (see
// RunThisTestAsNobody) and checks that the child passed.

#include "ActionTest.h"
#include "RunAsNobody.h"
#include "FakeCodec.h"
#include "GameFile.h"
#include "DecodedGameFile.h"
#include "IniFile.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr auto kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

class UnprivilegedTest : public ActionTest {
protected:
    void SetUp() override
    {
        delegated = HandTestToNobody();
        if (!delegated)
            ActionTest::SetUp();
    }

    void loadAndEdit()
    {
        ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
        controls.setText("cacheSizeEdit", "128");
    }
    void expectSavedWithEdit()
    {
        reporter.errors.clear();
        EXPECT_EQ(save("413"), SaveOutcome::Saved);
        EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
        EXPECT_EQ(Text(fakecodec::Decode(ReadBytes(gameIni)).value_or("")),
                  Text(WithValue(DecodedGameFile(), "Engine.GameEngine", "CacheSizeMegs", "128")));
    }

    bool delegated = false;
};

TEST_F(UnprivilegedTest, ProgramFolderNotWritableStopsTheSaveWithTheIniMessage)
{
    if (delegated)
        return;
    loadAndEdit();
    const auto runs = toolRuns().size();
    ASSERT_TRUE(QFile::setPermissions(programFolder, kReadOnlyFolder));

    reporter.errors.clear();
    SaveOutcome outcome = SaveOutcome::Saved;
    EXPECT_NO_THROW(outcome = save("413"));
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(reporter.errors, QStringList{"Unable to write to " + programFile("dec-l2.ini") + "."});
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));

    ASSERT_TRUE(QFile::setPermissions(programFolder, kOpenFolder));
    expectSavedWithEdit();
}

TEST_F(UnprivilegedTest, ProgramFolderNotWritableStopsTheLoad)
{
    if (delegated)
        return;
    ASSERT_TRUE(QFile::setPermissions(programFolder, kReadOnlyFolder));
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    EXPECT_EQ(reporter.errors.size(), 1);
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_FALSE(session.loadCompleted);

    ASSERT_TRUE(QFile::setPermissions(programFolder, kOpenFolder));
    reporter.errors.clear();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_EQ(controls, FixtureControls());
}

TEST_F(UnprivilegedTest, GameFileUnreadableStopsTheLoad)
{
    if (delegated)
        return;
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::WriteOwner));
    controls = MarkerControls();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("скопировать")) << reporter.errors[0].toStdString();
    EXPECT_EQ(controls, MarkerControls());
    EXPECT_TRUE(toolRuns().isEmpty());

    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    reporter.errors.clear();
    EXPECT_EQ(load(gameFolder), LoadOutcome::Loaded);
    EXPECT_EQ(controls, FixtureControls());
}

TEST_F(UnprivilegedTest, GameSystemFolderNotWritable)
{
    if (delegated)
        return;
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    loadAndEdit();
    const QString systemFolder = QFileInfo(gameIni).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(systemFolder, kReadOnlyFolder));

    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("не изменён")) << reporter.errors[0].toStdString();
    EXPECT_EQ(QDir(systemFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"l2.ini"});
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));

    ASSERT_TRUE(QFile::setPermissions(systemFolder, kOpenFolder));
    expectSavedWithEdit();
}

TEST_F(UnprivilegedTest, GameFileReadOnly)
{
    if (delegated)
        return;
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    loadAndEdit();
    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    EXPECT_EQ(save("413"), SaveOutcome::Failed);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("только для чтения")) << reporter.errors[0].toStdString();

    ASSERT_TRUE(QFile::setPermissions(gameIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    expectSavedWithEdit();
}

TEST_F(UnprivilegedTest, GameFileOfAnotherUserThatWeMayNotWrite)
{
    if (delegated)
        return;
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    // Write bits for its owner only, and we are not the owner: the folder
    // would let a rename replace it, but the file is not ours to write.
    const QString shared = QStringLiteral("/etc/hostname");
    if (!QFileInfo(shared).isFile() || QFileInfo(shared).isWritable())
        GTEST_SKIP() << "needs a file of another user that we may not write";
    const ReplaceResult result = ReplaceGameIniFile(shared, "x", QByteArray("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("только для чтения")) << result.message.toStdString();
}

} // namespace
