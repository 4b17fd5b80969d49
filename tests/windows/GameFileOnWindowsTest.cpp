// SPDX-License-Identifier: GPL-3.0-or-later
// The game file's replace as Windows does it, run under Wine: the read-only
// attribute, a file another program holds open while it is replaced, and a
// game folder whose path has Cyrillic letters and spaces.

#include "GameFile.h"
#include "GameFileAccess.h"
#include "ScopedLanguage.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// Three different contents, so that a check can tell which bytes ended up where: what is on the
// disk, what is to be written, and what the caller says it loaded earlier.
const QByteArray kOld = "Lineage2Ver413 old game file";
const QByteArray kNew = "Lineage2Ver413 new game file";
const QByteArray kAsLoaded = "Lineage2Ver413 as loaded";

// A handle on path as a reading program keeps one: others may read, nobody
// may delete or rename over the file while it is open.
class HeldOpen {
public:
    // OPEN_EXISTING makes a missing file fail instead of creating it, so tests check held() before
    // relying on the lock.
    explicit HeldOpen(const QString& path)
        : handle_(CreateFileW(path.toStdWString().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (held())
            CloseHandle(handle_);
        // Marks the handle as closed, so the destructor does not close it a second time after an
        // explicit release().
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// Each test gets its own scratch game folder with a writable l2.ini holding kOld and no backup
// yet.
class GameFileOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch_.isValid());
        system_ = scratch_.filePath(QStringLiteral("Игра Lineage II/system"));
        ASSERT_TRUE(QDir().mkpath(system_));
        gameFile_ = system_ + QStringLiteral("/l2.ini");
        backup_ = gameFile_ + QStringLiteral(".bak");
        ASSERT_TRUE(WriteBytes(gameFile_, kOld));
    }
    void TearDown() override
    {
        // Windows refuses to delete read-only files, so the attribute is cleared before scratch_
        // removes the folder in its destructor. For a backup that was never made the call just
        // fails, which does no harm.
        SetFileAttributesW(gameFile_.toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesW(backup_.toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // Anything in the system folder besides the game file and its backup:
    // a temporary file left by a failed replace.
    QStringList Leftovers() const
    {
        // Hidden and system files are listed too, or a temporary file with such an attribute would
        // go unnoticed.
        QStringList names = QDir(system_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("l2.ini"));
        names.removeAll(QStringLiteral("l2.ini.bak"));
        return names;
    }

    QTemporaryDir scratch_;
    QString system_;
    QString gameFile_;
    QString backup_;
};

TEST_F(GameFileOnWindows, ReplacesInAFolderWithCyrillicLettersAndSpaces)
{
    const ReplaceResult result = ReplaceGameIniFile(gameFile_, kNew, kAsLoaded);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(ReadBytes(gameFile_), kNew);
    // The backup holds the bytes passed as loaded, not the kOld that was on the disk just before
    // the replace.
    EXPECT_EQ(ReadBytes(backup_), kAsLoaded);
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(GameFileOnWindows, ReadOnlyAttributeLeavesTheFileAlone)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    ASSERT_TRUE(SetFileAttributesW(gameFile_.toStdWString().c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GameFileWriteAccess(gameFile_), WriteAccess::ReadOnly);

    const ReplaceResult result = ReplaceGameIniFile(gameFile_, kNew, kAsLoaded);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("только для чтения"))) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(gameFile_))) << "the message names the file with backslashes";
    EXPECT_EQ(ReadBytes(gameFile_), kOld);
    EXPECT_FALSE(QFile::exists(backup_));
    EXPECT_EQ(Leftovers(), QStringList());
    // The refusal must not clear the attribute on the way, not even for a moment that ends in
    // failure.
    EXPECT_TRUE(GetFileAttributesW(gameFile_.toStdWString().c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(GameFileOnWindows, WritableFileIsAllowed)
{
    EXPECT_EQ(GameFileWriteAccess(gameFile_), WriteAccess::Allowed);
    // Merely read by another program: still writable; the replace waits.
    HeldOpen reader(gameFile_);
    ASSERT_TRUE(reader.held());
    // The reader does not share writing, so opening the file for writing would fail right now.
    // That must not be taken for a lack of rights.
    EXPECT_EQ(GameFileWriteAccess(gameFile_), WriteAccess::Allowed);
}

struct HeldCase {
    const char* name;
    bool holdBackup;            // else the game file itself
    // The endings differ, "открыт" for the game file and "открыта" for the backup, so neither text
    // matches the other case's message.
    const char* messagePart;
};

// The parameter comes through WithParamInterface because the fixture already derives from a plain
// Test.
class HeldByAnotherProgram : public GameFileOnWindows, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldByAnotherProgram, WaitsBrieflyThenSaysSoAndChangesNothing)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const HeldCase& c = GetParam();
    // The backup has to exist beforehand, as one of the cases holds it open.
    ASSERT_TRUE(WriteBytes(backup_, kAsLoaded));
    const QString held = c.holdBackup ? backup_ : gameFile_;
    HeldOpen reader(held);
    ASSERT_TRUE(reader.held());

    QElapsedTimer clock;
    clock.start();
    const ReplaceResult result = ReplaceGameIniFile(gameFile_, kNew, QByteArray("a newer backup"));
    const qint64 waited = clock.elapsed();
    reader.release();

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.messagePart))) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(held))) << result.message.toStdString();
    // The wait may fall 200 ms short of the limit or run up to 3 seconds over it, which leaves
    // room for coarse timers and a slow machine.
    EXPECT_GE(waited, kGameFileBusyLimitMs - 200) << "gave up without waiting for the other program";
    EXPECT_LT(waited, kGameFileBusyLimitMs + 3000);
    EXPECT_EQ(ReadBytes(gameFile_), kOld);
    EXPECT_EQ(Leftovers(), QStringList());
}

// The name function makes the cases readable in the test list, ending in /GameFile and /Backup
// instead of /0 and /1.
INSTANTIATE_TEST_SUITE_P(
    Windows, HeldByAnotherProgram,
    ::testing::Values(HeldCase{"GameFile", false, "открыт другой программой"},
                      HeldCase{"Backup", true, "открыта другой программой"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFileOnWindows, FileLetGoWhileWaitingIsReplaced)
{
    auto reader = std::make_unique<HeldOpen>(gameFile_);
    ASSERT_TRUE(reader->held());
    // ReplaceGameIniFile blocks this thread while it waits, so the file has to be let go from
    // another one.
    std::thread letGo([&] {
        Sleep(400);
        reader->release();
    });

    QElapsedTimer clock;
    clock.start();
    const ReplaceResult result = ReplaceGameIniFile(gameFile_, kNew, kAsLoaded);
    const qint64 waited = clock.elapsed();
    // Joined before the first assertion: leaving the test early with a joinable thread would end
    // the whole program, and the thread uses reader by reference.
    letGo.join();

    ASSERT_TRUE(result.ok) << result.message.toStdString();
    // The bound is below the 400 ms of the sleep because the clock starts a little after the
    // thread does.
    EXPECT_GE(waited, 300) << "the file was replaced while still held";
    EXPECT_EQ(ReadBytes(gameFile_), kNew);
    EXPECT_EQ(ReadBytes(backup_), kAsLoaded);
    EXPECT_EQ(Leftovers(), QStringList());
}

} // namespace
