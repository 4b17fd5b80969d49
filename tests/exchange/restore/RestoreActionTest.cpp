// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing the last save against the codec double: the game's file goes back
// byte for byte to what it was before that save (also after two saves of one
// load), the file it replaces becomes the backup and can be put back in its
// turn, and every fault (nothing to restore, the kept copy missing,
// unreadable or not an encoded file, a read-only game file or folder) says
// what went wrong and leaves the game's file byte for byte as it was.

#include "ActionTest.h"
#include "DecodedGameFile.h"
#include "FakeCodec.h"
#include "RestoreAction.h"
#include "RunAsNobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

class ScriptedRestorePrompt : public RestorePrompt {
public:
    bool confirmRestore(const QString& gameIniPath) override
    {
        asked << gameIniPath;
        return answer;
    }
    bool answer = true;
    QStringList asked;
};

class RestoreTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    }

    RestoreOutcome restore() { return RunRestoreAction(workFolder, session, prompt, reporter); }

    // Saves with one setting changed and returns the game file's bytes after it.
    QByteArray saveWith(const QString& control, const QString& text)
    {
        controls.setText(control, text);
        EXPECT_EQ(save("413"), SaveOutcome::Saved) << reporter.errors.join("\n").toStdString();
        return ReadBytes(gameIni);
    }

    QString restoreCopy() const { return RestoreCopyFile(workFolder); }

    ScriptedRestorePrompt prompt;

public:
    QString copyFile() const { return restoreCopy(); }
    QString gameFile() const { return gameIni; }
};

TEST_F(RestoreTest, NothingToRestoreBeforeASaveSaysSo)
{
    EXPECT_FALSE(HasRestorePoint(session));
    EXPECT_EQ(restore(), RestoreOutcome::NothingToRestore);
    EXPECT_EQ(reporter.errors, QStringList{NothingToRestoreMessage()});
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));
}

TEST_F(RestoreTest, PutsBackTheFileAsItWasBeforeTheLastSaveEvenAfterTwoSaves)
{
    const QByteArray afterFirst = saveWith("cacheSizeEdit", "128");
    const QByteArray afterSecond = saveWith("terrainRangeEdit", "15000");
    ASSERT_NE(afterFirst, afterSecond);
    ASSERT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);  // the backup of the load, made once
    ASSERT_TRUE(HasRestorePoint(session));

    reporter.clear();
    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(prompt.asked, QStringList{gameIni});
    EXPECT_EQ(ReadBytes(gameIni), afterFirst);
    // The file it replaced is the backup now, and the next restore puts it back.
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), afterSecond);
    ASSERT_EQ(reporter.successes.size(), 1);
    EXPECT_TRUE(reporter.successes[0].contains(QDir::toNativeSeparators(gameIni)));
    EXPECT_EQ(session.lastChosenFolder, gameFolder);  // loaded again from there

    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(gameIni), afterSecond);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), afterFirst);
}

TEST_F(RestoreTest, RestoreAfterOneSaveGivesTheLoadedFileByteForByte)
{
    saveWith("cacheSizeEdit", "128");
    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(fakecodec::Decode(ReadBytes(gameIni)).value_or(""), DecodedGameFile());
}

TEST_F(RestoreTest, CancelChangesNothing)
{
    const QByteArray saved = saveWith("cacheSizeEdit", "128");
    const QByteArray backup = ReadBytes(gameIni + ".bak");
    prompt.answer = false;
    reporter.clear();
    EXPECT_EQ(restore(), RestoreOutcome::Cancelled);
    EXPECT_EQ(prompt.asked, QStringList{gameIni});
    EXPECT_TRUE(reporter.errors.isEmpty());
    EXPECT_EQ(ReadBytes(gameIni), saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), backup);
    EXPECT_TRUE(HasRestorePoint(session));
}

TEST_F(RestoreTest, ASaveWithNothingChangedWritesNothingAndSaysSo)
{
    const QByteArray saved = saveWith("cacheSizeEdit", "128");
    const auto runs = toolRuns().size();
    const qsizetype asked = numberPrompt.asked.size();
    reporter.clear();
    EXPECT_EQ(save("413"), SaveOutcome::Unchanged);
    EXPECT_EQ(numberPrompt.asked.size(), asked);  // no prompt
    EXPECT_TRUE(reporter.errors.isEmpty());
    ASSERT_EQ(reporter.successes.size(), 1);
    EXPECT_TRUE(reporter.successes[0].contains("nothing to save")) << reporter.successes[0].toStdString();
    EXPECT_EQ(toolRuns().size(), runs);
    EXPECT_EQ(ReadBytes(gameIni), saved);
    // The undo still puts back the file before the save that changed something.
    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
}

// A fault put in place after a save, and what the message names.
struct RestoreFault {
    const char* name;
    std::function<void(RestoreTest&)> breakIt;
    std::function<void(RestoreTest&)> mendIt;
    const char* says;  // part of the message
    bool asNobody = false;
};

void PrintTo(const RestoreFault& fault, std::ostream* out)
{
    *out << fault.name;
}

constexpr auto kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr auto kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteGroup
                             | QFileDevice::WriteOther;
constexpr auto kReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

class RestoreFaultTest : public RestoreTest, public ::testing::WithParamInterface<RestoreFault> {
protected:
    void SetUp() override
    {
        delegated = GetParam().asNobody && HandTestToNobody();
        if (!delegated)
            RestoreTest::SetUp();
    }
    bool delegated = false;
};

TEST_P(RestoreFaultTest, SaysWhyAndLeavesTheGameFileAsItWas)
{
    if (delegated)
        return;
    const RestoreFault& fault = GetParam();
    const QByteArray afterFirst = saveWith("cacheSizeEdit", "128");
    const QByteArray saved = saveWith("mipBiasEdit", "-1.25");
    const QByteArray backup = ReadBytes(gameIni + ".bak");
    fault.breakIt(*this);

    reporter.clear();
    EXPECT_EQ(restore(), RestoreOutcome::Failed);
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains(QString::fromUtf8(fault.says))) << reporter.errors[0].toStdString();
    EXPECT_TRUE(reporter.errors[0].contains(QDir::toNativeSeparators(gameIni))) << reporter.errors[0].toStdString();
    EXPECT_TRUE(reporter.successes.isEmpty());

    fault.mendIt(*this);
    EXPECT_EQ(ReadBytes(gameIni), saved);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), backup);
    // Mended, the same restore works.
    if (QFileInfo::exists(restoreCopy()) && fault.says != std::string("not an encoded")) {
        reporter.clear();
        EXPECT_EQ(restore(), RestoreOutcome::Restored) << reporter.errors.join("\n").toStdString();
        EXPECT_EQ(ReadBytes(gameIni), afterFirst);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RestoreFaultTest,
    ::testing::Values(
        RestoreFault{"CopyMissing", [](RestoreTest& t) { ASSERT_TRUE(QFile::remove(t.copyFile())); },
                     [](RestoreTest&) {}, "is missing"},
        RestoreFault{"CopyNotEncoded",
                     [](RestoreTest& t) { WriteBytes(t.copyFile(), "[Engine.GameEngine]\r\nCacheSizeMegs=1\r\n"); },
                     [](RestoreTest&) {}, "not an encoded"},
        RestoreFault{"CopyEmpty", [](RestoreTest& t) { WriteBytes(t.copyFile(), ""); },
                     [](RestoreTest&) {}, "not an encoded"},
        RestoreFault{"CopyUnreadable",
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(t.copyFile(), QFileDevice::WriteOwner)); },
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(t.copyFile(), kReadWrite)); },
                     "cannot be read", true},
        // The game or an updater wrote the file since the save: putting the
        // copy back would undo their change, not the player's.
        RestoreFault{"GameFileWrittenSince",
                     [](RestoreTest& t) {
                         QFile file(t.gameFile());
                         ASSERT_TRUE(file.open(QIODevice::Append));
                         ASSERT_EQ(file.write("\0", 1), 1);
                     },
                     [](RestoreTest& t) {
                         ASSERT_TRUE(QFile::resize(t.gameFile(), QFileInfo(t.gameFile()).size() - 1));
                     },
                     "has changed since"},
        RestoreFault{"GameFileReadOnly",
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(t.gameFile(), QFileDevice::ReadOwner | QFileDevice::ReadOther)); },
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(t.gameFile(), kReadWrite)); },
                     "was not restored"},
        RestoreFault{"GameFolderReadOnly",
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(QFileInfo(t.gameFile()).absolutePath(), kReadOnlyFolder)); },
                     [](RestoreTest& t) { ASSERT_TRUE(QFile::setPermissions(QFileInfo(t.gameFile()).absolutePath(), kOpenFolder)); },
                     "was not restored", true}),
    [](const ::testing::TestParamInfo<RestoreFault>& info) { return std::string(info.param.name); });

}  // namespace
