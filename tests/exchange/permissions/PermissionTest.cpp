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

#include <optional>
#include <ostream>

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

// What a save finds it may not write, one case each: the save fails with
// the message its row gives, the game's file stays as it was, and once the
// bits are put right the next save writes the edit.
enum class Locked { ProgramFolder, GameSystemFolder, GameFile };

struct UnwritableForSave {
    const char* name;
    Locked locked;
    QFileDevice::Permissions lockedBits;
    QFileDevice::Permissions openBits;
    bool russian;                // the words players have always read
    const char* message;         // %1: the decoded working file
    bool wholeMessage;           // the error is message itself, else it contains it
    bool toolNeverRuns;          // the save stops before the codec tool runs
    bool noBackup;               // no .bak of the game's file is made
    bool systemFolderUntouched;  // nothing beside l2.ini, no encoded working file
};

void PrintTo(const UnwritableForSave& unwritable, std::ostream* out)
{
    *out << unwritable.name;
}

const UnwritableForSave kUnwritableForSave[] = {
    {"ProgramFolderNotWritableStopsTheSaveWithTheIniMessage", Locked::ProgramFolder, kReadOnlyFolder, kOpenFolder,
     false, "Unable to write to %1.", true, true, true, false},
    {"GameSystemFolderNotWritable", Locked::GameSystemFolder, kReadOnlyFolder, kOpenFolder, true, "не изменён", false,
     false, true, true},
    {"GameFileReadOnly", Locked::GameFile, QFileDevice::ReadOwner | QFileDevice::ReadOther,
     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther, true, "только для чтения", false, false,
     false, false},
};

class UnprivilegedSaveTest : public UnprivilegedTest, public ::testing::WithParamInterface<UnwritableForSave> {
protected:
    QString lockedPath(Locked locked) const
    {
        switch (locked) {
        case Locked::ProgramFolder:
            return programFolder;
        case Locked::GameSystemFolder:
            return QFileInfo(gameIni).absolutePath();
        case Locked::GameFile:
            return gameIni;
        }
        return {};
    }
};

TEST_P(UnprivilegedSaveTest, FailsLeavesTheGameFileAndTheNextSaveWorks)
{
    if (delegated)
        return;
    const UnwritableForSave& unwritable = GetParam();
    std::optional<ScopedLanguage> language;
    if (unwritable.russian)
        language.emplace(Language::Russian);
    loadAndEdit();
    const auto runs = toolRuns().size();
    const QString locked = lockedPath(unwritable.locked);
    ASSERT_TRUE(QFile::setPermissions(locked, unwritable.lockedBits));

    reporter.errors.clear();
    SaveOutcome outcome = SaveOutcome::Saved;
    EXPECT_NO_THROW(outcome = save("413"));
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    ASSERT_EQ(reporter.errors.size(), 1);
    const QString message = QString::fromUtf8(unwritable.message);
    if (unwritable.wholeMessage)
        EXPECT_EQ(reporter.errors[0], message.arg(programFile("dec-l2.ini")));
    else
        EXPECT_TRUE(reporter.errors[0].contains(message)) << reporter.errors[0].toStdString();
    if (unwritable.toolNeverRuns)
        EXPECT_EQ(toolRuns().size(), runs);
    if (unwritable.noBackup)
        EXPECT_FALSE(Exists(gameIni + ".bak"));
    if (unwritable.systemFolderUntouched) {
        EXPECT_EQ(QDir(QFileInfo(gameIni).absolutePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"l2.ini"});
        EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));
    }

    ASSERT_TRUE(QFile::setPermissions(locked, unwritable.openBits));
    expectSavedWithEdit();
}

INSTANTIATE_TEST_SUITE_P(Unwritable, UnprivilegedSaveTest, ::testing::ValuesIn(kUnwritableForSave),
                         [](const ::testing::TestParamInfo<UnwritableForSave>& info) { return info.param.name; });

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
