// SPDX-License-Identifier: GPL-3.0-or-later
// A save that cannot be carried out raises EIniFileException with
// "Unable to write to <file>" and leaves the old file whole.

#include "DecodedSettings.h"
#include "IniFile.h"
#include "SettingsCatalogue.h"
#include "RunAsNobody.h"
#include "SettingsTestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Makes saves fail in several ways, through a missing folder, a file or folder in the wrong place,
// or permission bits, then compares the message and what is left on disk. The first tests save
// inside this process, through the settings controls with saveChangedValue or straight through
// IniFile. The fixture at the end runs a separate probe program as another user and judges it by
// exit code and output. OldFile is the content that must survive; its Terrain=1 makes a save of 2
// a real change, and its comment line would expose a rewrite that keeps only keys.
const QByteArray OldFile = "[ClippingRange]\r\nTerrain=1\r\n; keep me\r\n";

// Runs a save of one changed value and returns the exception's message,
// or "saved" when no exception came.
QString saveChangedValue(const QString& path)
{
    FakeControls controls;
    // Taken before the edit below, so it still holds the value that came from the file while the
    // controls hold the new one.
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    controls.setText("terrainRangeEdit", "2");
    try {
        WriteDecodedSettings(controls, path, asLoaded);
    } catch (const EIniFileException& e) {
        // Decoding what() as UTF-8 must give the same text as message(), so handlers may use
        // either.
        EXPECT_EQ(e.message(), QString::fromStdString(e.what()));
        return e.message();
    }
    // This can never equal an expected message, so a save that wrongly succeeds fails the caller's
    // comparison.
    return QStringLiteral("saved");
}

QString expectedMessage(const QString& path)
{
    return QStringLiteral("Unable to write to ") + path;
}

TEST(IniWriteFailure, MessageNamesTheFullFileNameWithoutFullStop)
{
    const EIniFileException e(QStringLiteral("C:\\Игра\\dec-l2.ini"));
    EXPECT_EQ(e.message(), QString::fromUtf8("Unable to write to C:\\Игра\\dec-l2.ini"));
    // The hex escapes are the UTF-8 bytes of the four Cyrillic letters, two bytes each, so what()
    // has to be UTF-8 whatever the system code page is.
    EXPECT_STREQ(e.what(), "Unable to write to C:\\\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\\dec-l2.ini");
}

TEST(IniWriteFailure, FolderThatDoesNotExist)
{
    ScratchFolder folder;
    const QString path = folder.file("missing/dec-l2.ini");
    EXPECT_EQ(saveChangedValue(path), expectedMessage(path));
    // The failed save must not create the missing folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(folder.file("missing")));
}

TEST(IniWriteFailure, ParentIsARegularFile)
{
    ScratchFolder folder;
    WriteBytes(folder.file("plain"), "not a folder");
    const QString path = folder.file("plain/dec-l2.ini");
    EXPECT_EQ(saveChangedValue(path), expectedMessage(path));
    EXPECT_EQ(ReadBytes(folder.file("plain")), QByteArray("not a folder"));
}

TEST(IniWriteFailure, ReadOnlyFileIsNotReplaced)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, OldFile);
    // On POSIX a rename over a file needs write permission on the folder, not on the file, so
    // these bits alone would not stop a save that replaces the file by renaming.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    EXPECT_EQ(saveChangedValue(path), expectedMessage(path));
    EXPECT_EQ(ReadBytes(path), OldFile);
    // A save that lifted the write protection to get its way would show here, even if the bytes
    // stayed the same.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_EQ(folder.entries(), QStringList{"dec-l2.ini"}) << "no temporary file may be left behind";
}

TEST(IniWriteFailure, ReadOnlyFileWithNothingToChangeIsNoFailure)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, OldFile);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    IniFile ini(path);
    // Writes back the text the control got from the file. As it equals the stored value, release
    // has nothing to save and the missing write permission must not matter.
    ini.writeString("ClippingRange", "Terrain", controls.text("terrainRangeEdit"));
    EXPECT_NO_THROW(ini.release());
    EXPECT_EQ(ReadBytes(path), OldFile);
}

TEST(IniWriteFailure, FolderInPlaceOfTheFile)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    // This makes dec-l2.ini itself a folder, and the folder inside it shows afterwards that
    // nothing was cleared away to make room.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_EQ(saveChangedValue(path), expectedMessage(path));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}

TEST(IniWriteFailure, TheObjectCanBeUsedAgainAfterAFailure)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, OldFile);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    IniFile ini(path);
    ini.writeString("ClippingRange", "Terrain", "5");
    EXPECT_THROW(ini.release(), EIniFileException);

    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // The read must fall back to the file's 1. If the 5 were still pending, a later release could
    // write a change whose failure was already reported.
    EXPECT_EQ(ini.readString("ClippingRange", "Terrain", "none"), QStringLiteral("1")) << "the failed change is gone";
    ini.writeString("ClippingRange", "Terrain", "6");
    EXPECT_NO_THROW(ini.release());
    EXPECT_EQ(ReadBytes(path), QByteArray("[ClippingRange]\r\nTerrain=6\r\n; keep me\r\n"));
}

// Windows has no other user to switch to here (and no setpriv): these run
// only where permission bits can be tried as the unprivileged user.
#ifndef _WIN32
// Permission bits do not stop root, so these run the save as the
// unprivileged user "nobody" through setpriv.
class UnprivilegedSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to set up files that another user cannot write";
        // Others need the execute bit on this folder to reach anything below it; 0x7755 gives them
        // that without write permission.
        ASSERT_TRUE(QFile::setPermissions(m_root.path(), QFile::Permissions(0x7755)));
        // A copy of the probe that "nobody" can surely run.
        m_probe = m_root.file("ini_write_probe");
        ASSERT_TRUE(QFile::copy(QStringLiteral(INI_WRITE_PROBE), m_probe));
        ASSERT_TRUE(QFile::setPermissions(m_probe, QFile::Permissions(0x7755)));
        m_folder = m_root.file("work");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_file = m_folder + "/dec-l2.ini";
        // The test runs as root here, so the file belongs to root and "nobody" is held to the bits
        // for others.
        WriteBytes(m_file, OldFile);
    }

    void setModes(QFile::Permissions folder, QFile::Permissions file)
    {
        ASSERT_TRUE(QFile::setPermissions(m_folder, folder));
        ASSERT_TRUE(QFile::setPermissions(m_file, file));
    }

    // Exit code and output of a save of "Terrain=2" run as nobody.
    std::pair<int, QString> saveAsNobody()
    {
        const NobodyRun run = RunCommandAsNobody(m_probe, {m_file, "ClippingRange", "Terrain", "2"}, {}, 30000);
        // The probe itself returns 0, 1 or 2, so -1 cannot be mistaken for the outcome of a save,
        // and the reason takes the place of the output in the failure text.
        if (!run.started)
            return {-1, QString::fromStdString(run.whyNot)};
        if (!run.ended)
            return {-1, QStringLiteral("probe did not finish")};
        return {run.exitCode, run.output};
    }

    QStringList folderEntries() const
    {
        // Hidden entries are listed too, since a left-over temporary file whose name starts with a
        // dot would otherwise go unseen.
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    ScratchFolder m_root;
    QString m_probe;
    QString m_folder;
    QString m_file;
};

// The hex digits of QFile::Permissions stand for owner, current user, group and others, each
// adding 4 for read, 2 for write and 1 for execute. So 0x7755 lets others list and enter a folder
// but not create files in it, and 0x6644 lets them read a file but not write it.
const auto Open = QFile::Permissions(0x7777);
const auto Shut = QFile::Permissions(0x7755);
const auto AllMayWrite = QFile::Permissions(0x6666);
const auto OwnerMayWrite = QFile::Permissions(0x6644);
const auto WriteOnly = QFile::Permissions(0x2222);

// The counterpart to the failures below: it shows that the probe can save as "nobody" at all, so
// their exit code 1 comes from the modes they set.
TEST_F(UnprivilegedSave, SucceedsWhereTheUserMayWrite)
{
    setModes(Open, AllMayWrite);
    const auto [code, output] = saveAsNobody();
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(ReadBytes(m_file), QByteArray("[ClippingRange]\r\nTerrain=2\r\n; keep me\r\n"));
}

TEST_F(UnprivilegedSave, FolderNotWritableFailsAndKeepsTheOldFile)
{
    // The file is open to writing but no new file can be made beside it. The save must fail rather
    // than overwrite the old file in place.
    setModes(Shut, AllMayWrite);
    const auto [code, output] = saveAsNobody();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, expectedMessage(m_file));
    EXPECT_EQ(ReadBytes(m_file), OldFile);
    EXPECT_EQ(folderEntries(), QStringList{"dec-l2.ini"});
}

TEST_F(UnprivilegedSave, FileOfAnotherUserIsNotReplacedEvenInAnOpenFolder)
{
    // The reverse case: the folder would allow a rename over the file, so only respect for the
    // file's own bits can stop the save.
    setModes(Open, OwnerMayWrite);
    const auto [code, output] = saveAsNobody();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, expectedMessage(m_file));
    EXPECT_EQ(ReadBytes(m_file), OldFile);
    EXPECT_EQ(QFileInfo(m_file).ownerId(), 0u) << "the file must still be root's own";
    EXPECT_EQ(folderEntries(), QStringList{"dec-l2.ini"});
}

TEST_F(UnprivilegedSave, FileThatCannotBeReadIsNotReplacedByTheSixteenAlone)
{
    // Others may write the file but not read it. A save that took the unreadable file for an empty
    // one would leave just the new section and key.
    setModes(Open, WriteOnly);
    const auto [code, output] = saveAsNobody();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, expectedMessage(m_file));
    // This read is done as root, which the missing read bits do not stop.
    EXPECT_EQ(ReadBytes(m_file), OldFile);
}
#endif // _WIN32

} // namespace
