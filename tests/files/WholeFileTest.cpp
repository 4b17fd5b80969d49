// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads, the read-only rule and native paths: the small rules that
// the INI engine, the game file and the actions share.

#include "NativePath.h"
#include "ReadOnlyFile.h"
#include "RunAsNobody.h"
#include "TestFiles.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(WholeFileTest, ReadsEveryByteOrSaysWhyNot)
{
    ASSERT_TRUE(WriteBytes(path("full.ini"), QByteArray("[S]\r\nk=\0v\r\n", 11)));
    ASSERT_TRUE(WriteBytes(path("empty.ini"), QByteArray()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    struct Case {
        const char* name;
        bool opened;
        bool ok;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"full.ini", true, true, QByteArray("[S]\r\nk=\0v\r\n", 11)},
        {"empty.ini", true, true, QByteArray()},
        {"missing.ini", false, false, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeFile file = ReadWholeFile(path(QString::fromLatin1(c.name)));
        EXPECT_EQ(file.opened, c.opened);
        EXPECT_EQ(file.ok(), c.ok);
        EXPECT_EQ(file.bytes, c.bytes);
    }
    EXPECT_FALSE(ReadWholeFile(path("folder")).ok());
}

TEST_F(WholeFileTest, ReadOnlyMeansNoWriteBitWhoeverAsks)
{
    // Root may write a file without write bits, yet it counts as read-only.
    ASSERT_TRUE(WriteBytes(path("l2.ini"), "x"));
    struct Case {
        QFileDevice::Permissions permissions;
        bool readOnly;
    };
    const Case cases[] = {
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, false},
        {QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther, true},
        {QFileDevice::ReadOwner | QFileDevice::WriteOther, false},
#ifndef _WIN32   // Windows cannot take the read right away, only set read-only
        {QFileDevice::Permissions(), true},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.permissions));
        ASSERT_TRUE(QFile::setPermissions(path("l2.ini"), c.permissions));
        EXPECT_EQ(IsReadOnly(QFileInfo(path("l2.ini"))), c.readOnly);
    }
}

TEST_F(WholeFileTest, ReadOnlyForAUserWhoMayNotWriteIt)
{
    RUN_THIS_TEST_AS_NOBODY();
    // Root's own file carries a write bit, yet another user may not write it.
    const QFileInfo rootsFile(QStringLiteral("/etc/passwd"));
    ASSERT_TRUE(rootsFile.exists());
    ASSERT_EQ(rootsFile.ownerId(), 0u);
    ASSERT_TRUE(rootsFile.permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(IsReadOnly(rootsFile));
}

TEST(NativePathTest, ShowsTheSystemsSeparators)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(NativePath(QStringLiteral("C:/Games/system/l2.ini")), QStringLiteral("C:\\Games\\system\\l2.ini"));
#else
    EXPECT_EQ(NativePath(QStringLiteral("/games/system/l2.ini")), QStringLiteral("/games/system/l2.ini"));
#endif
}

} // namespace
