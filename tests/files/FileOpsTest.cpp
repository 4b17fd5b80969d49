// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileOps.h"
#include "RunAsNobody.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif


namespace {

// GoogleTest makes a new fixture for each test, so each starts with an empty folder of its own,
// which QTemporaryDir deletes at the end.
class FileOpsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Everything in the folder, hidden temporary files included.
    QStringList entries() const
    {
        // Sorted by name, so the result can be compared with a plain list. The System filter also
        // brings in links whose target is missing.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};

// An empty file still counts as a file, while a folder, a missing name and an empty path do not.
TEST_F(FileOpsTest, FileExistsOnlyForFiles)
{
    ASSERT_TRUE(WriteBytes(path("l2.ini"), "x"));
    ASSERT_TRUE(WriteBytes(path("empty.ini"), ""));
    ASSERT_TRUE(QDir(dir.path()).mkdir("system"));
    EXPECT_TRUE(fileops::FileExists(path("l2.ini")));
    EXPECT_TRUE(fileops::FileExists(path("empty.ini")));
    EXPECT_FALSE(fileops::FileExists(path("system")));
    EXPECT_FALSE(fileops::FileExists(path("missing.ini")));
    EXPECT_FALSE(fileops::FileExists(QString()));
}

TEST_F(FileOpsTest, RemoveFileRemovesFilesOnly)
{
    ASSERT_TRUE(WriteBytes(path("dec-l2.ini"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_TRUE(fileops::RemoveFile(path("dec-l2.ini")));
    EXPECT_FALSE(QFileInfo::exists(path("dec-l2.ini")));
    // The second call on the same path must return false: a file that is already gone is not a
    // success.
    EXPECT_FALSE(fileops::RemoveFile(path("dec-l2.ini")));
    EXPECT_FALSE(fileops::RemoveFile(path("folder")));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_FALSE(fileops::RemoveFile(QString()));
}

TEST_F(FileOpsTest, CopyMakesAWholeCopy)
{
    QByteArray binary;
    for (int i = 0; i < 300000; ++i)
        binary.append(char(i * 7));
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"text", "[Engine.GameEngine]\r\nCacheSizeMegs=128\r\n"},
        {"empty", ""},
        {"binary, several buffers long", binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy of the previous round, since CopyFailIfExists refuses a target that is
        // there. In the first round there is nothing to remove, so the result is not checked.
        QFile::remove(path("target.ini"));
        ASSERT_TRUE(WriteBytes(path("source.ini"), c.content));
        EXPECT_TRUE(fileops::CopyFailIfExists(path("source.ini"), path("target.ini")));
        EXPECT_EQ(ReadBytes(path("target.ini")), c.content);
        EXPECT_EQ(ReadBytes(path("source.ini")), c.content);
        // Exactly these two names: a temporary file left behind by the copy would be a third
        // entry.
        EXPECT_EQ(entries(), QStringList({"source.ini", "target.ini"}));
    }
}

TEST_F(FileOpsTest, CopyRefusesAndLeavesEverythingAsItWas)
{
    ASSERT_TRUE(WriteBytes(path("source.ini"), "new content"));
    ASSERT_TRUE(WriteBytes(path("existing.ini"), "old content"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
#ifndef _WIN32
    // An existence check that follows links reports false for this one, although the name is
    // taken. The copy must refuse it and must not create "nowhere" through it.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
#endif
    const struct {
        const char* name;
        QString source;
        QString target;
    } cases[] = {
        {"target exists", path("source.ini"), path("existing.ini")},
        {"target is the source", path("source.ini"), path("source.ini")},
        {"target is a folder", path("source.ini"), path("folder")},
#ifndef _WIN32
        {"target is a dangling link", path("source.ini"), path("dangling")},
#endif
        {"source missing", path("missing.ini"), path("target.ini")},
        {"source is a folder", path("folder"), path("target.ini")},
        {"empty source", QString(), path("target.ini")},
        {"empty target", path("source.ini"), QString()},
        {"both empty", QString(), QString()},
        {"target folder missing", path("source.ini"), path("no-such-folder/target.ini")},
    };
    // Taken once for all cases, so anything one refused copy leaves behind also fails the cases
    // after it.
    const QStringList before = entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fileops::CopyFailIfExists(c.source, c.target));
        EXPECT_EQ(ReadBytes(path("existing.ini")), "old content");
        EXPECT_EQ(ReadBytes(path("source.ini")), "new content");
        EXPECT_TRUE(QFileInfo(path("folder")).isDir());
        // Catches a new target, a leftover temporary file and a file created at the end of the
        // dangling link.
        EXPECT_EQ(entries(), before);
    }
}

#ifndef _WIN32
TEST_F(FileOpsTest, CopyFailsCleanlyWithoutPermission)
{
    // Permission bits count only for a user who is not root.
    RUN_THIS_TEST_AS_NOBODY();
    // The unprivileged user must reach the folder to meet the file bits.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    // Readable and enterable but not writable, so the copy fails when it tries to create a file
    // inside.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(WriteBytes(path("secret.ini"), "secret"));
    // Write permission only, so this copy already fails at opening the source.
    ASSERT_TRUE(QFile::setPermissions(path("secret.ini"), QFileDevice::WriteOwner));
    ASSERT_TRUE(WriteBytes(path("source.ini"), "content"));
    // The source can be read here, which leaves the locked folder as the only cause of the second
    // failure.
    ASSERT_TRUE(QFile::setPermissions(path("source.ini"), QFileDevice::ReadOwner | QFileDevice::ReadOther));

    const QStringList before = entries();
    EXPECT_FALSE(fileops::CopyFailIfExists(path("secret.ini"), path("target.ini")));
    EXPECT_FALSE(fileops::CopyFailIfExists(path("source.ini"), path("locked/target.ini")));
    EXPECT_EQ(entries(), before);
    // entries() does not look into subfolders, so the locked one is checked by itself.
    EXPECT_TRUE(QDir(path("locked")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(FileOpsTest, CopyThatFailsHalfwayLeavesNoTarget)
{
    // Four times the limit of 64 KiB set below, so the copy is well under way when its writes
    // begin to fail.
    QByteArray big(256 * 1024, 'x');
    ASSERT_TRUE(WriteBytes(path("source.ini"), big));

    // Writes beyond 64 KiB fail (EFBIG) while the limit is in force.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error that the copy has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit holds for the whole process and
    // would also hit a test report being written to a file.
    const bool copied = fileops::CopyFailIfExists(path("source.ini"), path("target.ini"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(copied);
    // The part that was already written must be gone too, under the target's name or any temporary
    // one.
    EXPECT_EQ(entries(), QStringList({"source.ini"}));
}
#endif

} // namespace
