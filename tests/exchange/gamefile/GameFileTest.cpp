// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's file under a chosen folder, and replacing the file
// without ever leaving it missing or half written.

#include "ActionTest.h"
#include "FakeCodec.h"
#include "GameFile.h"
#include "DecodedGameFile.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct FindCase {
    const char* name;
    QStringList files;    // files to create, relative to the scratch folder
    QStringList folders;  // extra folders to create
    QString chosen;       // the folder the player picks
    QString expected;     // relative path of the file found, empty for none
};

class FindGameIniFileTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindGameIniFileTest, FindsTheGameFile)
{
    const FindCase& c = GetParam();
    Scratch scratch;
    ASSERT_TRUE(scratch.valid());
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(scratch.path(folder)));
    for (const QString& file : c.files) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(scratch.path(file)).absolutePath()));
        WriteBytes(scratch.path(file), "x");
    }
    const QString chosen = c.chosen.isEmpty() ? QString() : scratch.path(c.chosen);
    const QString found = FindGameIniFile(chosen);
    if (c.expected.isEmpty())
        EXPECT_EQ(found.toStdString(), "");
    else
        EXPECT_EQ(QDir::cleanPath(found).toStdString(), QDir::cleanPath(scratch.path(c.expected)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FindGameIniFileTest,
    ::testing::Values(
        FindCase{"GameRoot", {"g/system/l2.ini"}, {}, "g", "g/system/l2.ini"},
        FindCase{"UpperCase", {"g/SYSTEM/L2.INI"}, {}, "g", "g/SYSTEM/L2.INI"},
        FindCase{"MixedCase", {"g/System/L2.ini"}, {}, "g", "g/System/L2.ini"},
        FindCase{"SystemChosenDirectly", {"g/system/l2.ini"}, {}, "g/system", "g/system/l2.ini"},
        FindCase{"SystemChosenWithSeparator", {"g/system/l2.ini"}, {}, "g/system/", "g/system/l2.ini"},
        FindCase{"UpperSystemChosenDirectly", {"g/SYSTEM/L2.INI"}, {}, "g/SYSTEM", "g/SYSTEM/L2.INI"},
        FindCase{"OtherFolderWithIni", {"g/config/l2.ini"}, {}, "g/config", ""},
        FindCase{"IniBesideSystem", {"g/l2.ini"}, {"g/system"}, "g", ""},
        FindCase{"IniIsAFolder", {}, {"g/system/l2.ini"}, "g", ""},
        FindCase{"SystemIsAFile", {"g/system"}, {}, "g", ""},
        FindCase{"EmptyFolder", {}, {"g"}, "g", ""},
        FindCase{"MissingFolder", {}, {}, "nowhere", ""},
        FindCase{"NothingChosen", {}, {}, "", ""}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// Names that differ only in letter case side by side: a file system that
// ignores letter case (Windows) cannot hold both.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    TwoSpellings, FindGameIniFileTest,
    ::testing::Values(
        FindCase{"ExactFolderFirst", {"g/System/l2.ini", "g/system/l2.ini"}, {}, "g", "g/system/l2.ini"},
        FindCase{"ExactFileFirst", {"g/system/L2.INI", "g/system/l2.ini"}, {}, "g", "g/system/l2.ini"},
        FindCase{"ExactFolderWithoutFile", {"g/system/readme.txt", "g/System/l2.ini"}, {}, "g",
                 "g/System/l2.ini"}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });
#endif

// The game file's folder, holding l2.ini with known bytes.
class ReplaceGameIniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.valid());
        folder = scratch.path("system");
        ASSERT_TRUE(QDir().mkpath(folder));
        gameFile = QDir(folder).filePath("l2.ini");
        WriteBytes(gameFile, previous);
    }
    QStringList entries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    Scratch scratch;
    QString folder;
    QString gameFile;
    const QByteArray previous = fakecodec::Encode(DecodedGameFile(), "413");
    const QByteArray next = fakecodec::Encode(DecodedGameFile() + "[Extra]\r\nKey=1\r\n", "521");
};

TEST_F(ReplaceGameIniFileTest, WritesNewContentAndTheBackupItIsGiven)
{
    const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(ReadBytes(gameFile), next);
    EXPECT_EQ(ReadBytes(gameFile + ".bak"), previous);
    // No temporary file is left beside them.
    EXPECT_EQ(entries(), QStringList({"l2.ini", "l2.ini.bak"}));
}

TEST_F(ReplaceGameIniFileTest, WithoutABackupTheOldBackupStays)
{
    ASSERT_TRUE(ReplaceGameIniFile(gameFile, next, previous).ok);
    const QByteArray third = fakecodec::Encode("[Only]\r\nKey=3\r\n", "121");
    ASSERT_TRUE(ReplaceGameIniFile(gameFile, third, std::nullopt).ok);
    EXPECT_EQ(ReadBytes(gameFile), third);
    EXPECT_EQ(ReadBytes(gameFile + ".bak"), previous);
    EXPECT_EQ(entries(), QStringList({"l2.ini", "l2.ini.bak"}));
}

// Permission bits for owner, group and others: a POSIX matter (Windows
// keeps only the read-only attribute, tried in the Windows tests).
#ifndef _WIN32
TEST_F(ReplaceGameIniFileTest, KeepsPermissionBits)
{
    for (const QFileDevice::Permissions permissions :
         {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
              | QFileDevice::ReadOther}) {
        ASSERT_TRUE(QFile::setPermissions(gameFile, permissions));
        const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        // QFileInfo also reports the *User bits, which depend on who runs the test.
        const auto ownerGroupOther = [](QFileDevice::Permissions p) { return p.toInt() & 0x7777 & ~0x0f00; };
        EXPECT_EQ(ownerGroupOther(QFileInfo(gameFile).permissions()), ownerGroupOther(permissions));
    }
}
#endif

TEST_F(ReplaceGameIniFileTest, ReadOnlyFileIsLeftAlone)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    // Judged by the permission bits, so this holds for root as well.
    ASSERT_TRUE(QFile::setPermissions(gameFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("только для чтения")) << result.message.toStdString();
    EXPECT_EQ(ReadBytes(gameFile), previous);
    EXPECT_EQ(entries(), QStringList({"l2.ini"}));
}

TEST_F(ReplaceGameIniFileTest, VanishedFileIsNotCreatedAgain)
{
    ASSERT_TRUE(QFile::remove(gameFile));
    const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(gameFile))) << result.message.toStdString();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(", ").toStdString();
}

TEST_F(ReplaceGameIniFileTest, FolderInPlaceOfTheFileIsLeftAlone)
{
    ASSERT_TRUE(QFile::remove(gameFile));
    ASSERT_TRUE(QDir().mkpath(QDir(gameFile).filePath("inside")));
    const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_TRUE(QFileInfo(gameFile).isDir());
    EXPECT_TRUE(QFileInfo(QDir(gameFile).filePath("inside")).isDir());
    EXPECT_EQ(entries(), QStringList({"l2.ini"}));
}

TEST_F(ReplaceGameIniFileTest, UnwritableBackupStopsBeforeTheGameFile)
{
    // A folder in the backup's place makes writing the backup fail, for any user.
    ASSERT_TRUE(QDir().mkpath(gameFile + ".bak"));
    const ReplaceResult result = ReplaceGameIniFile(gameFile, next, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("l2.ini.bak")) << result.message.toStdString();
    EXPECT_EQ(ReadBytes(gameFile), previous);
    EXPECT_EQ(entries(), QStringList({"l2.ini", "l2.ini.bak"}));
}

} // namespace
