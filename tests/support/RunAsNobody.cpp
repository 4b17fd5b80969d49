// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunAsNobody.h"

#include "FakeCodec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Runs the current test again as an unprivileged user when the process is root. The parent copies
// itself and the codec double into a temporary folder open to others, starts the copy through
// setpriv with a filter naming that one test, and turns the outcome into checks on its own test.
// Two environment variables carry state across: one marks the child, the other gives it the copied
// double's path. The parent must wait for the child, because the folder is removed when the
// function returns.
constexpr char kChildMark[] = "QUELLMARK_NOBODY_CHILD";
constexpr char kDoubleCopy[] = "QUELLMARK_NOBODY_DOUBLE";

// In Qt's flags 0x7755 is rwxr-xr-x: the owner may do everything, group and others may read and
// execute. QFile::copy never overwrites, so an existing target gives false.
bool CopyExecutable(const QString& from, const QString& to)
{
    return QFile::copy(from, to) && QFile::setPermissions(to, QFileDevice::Permissions(0x7755));
}

} // namespace

NobodyRun RunCommandAsNobody(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& extra, int timeLimitMs)
{
    NobodyRun run;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        run.whyNot = "setpriv (util-linux) is missing, so nothing can run as an unprivileged user";
        return run;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A test program started here runs the cases its arguments name, not
    // its share of a run split into parts (the sanitizer build's tests).
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QString::fromLatin1(shard));
    // The order matters: TMPDIR and HOME go in after extra and win over it, while extra could
    // bring a shard variable back.
    env.insert(extra);
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QStringLiteral("/tmp"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                     QStringLiteral("--clear-groups"), program}
                             + arguments);
    // A program that reads standard input gets end of file instead of waiting for the time limit.
    child.closeWriteChannel();
    run.started = child.waitForStarted();
    run.ended = run.started && child.waitForFinished(timeLimitMs);
    if (run.started && !run.ended) {
        // This reaches the program itself, since setpriv replaces itself with it. The wait that
        // follows collects the ended process.
        child.kill();
        child.waitForFinished();
    }
    // A crash, a timeout and a failed start all give -1, so none can pass for exit code 0.
    run.exitCode = run.ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

bool RunningAsNobodyChild()
{
    return qEnvironmentVariableIsSet(kChildMark);
}

Privilege RunThisTestAsNobody(std::string* whyNot)
{
#ifdef _WIN32
    // No other user to switch to and no permission bits: Windows marks a file
    // read-only by its attribute, which the Windows tests try instead.
    *whyNot = "permission bits of another user are a POSIX matter";
    return Privilege::CannotDrop;
#else
    if (geteuid() != 0)
        return Privilege::RunHere;
    // Without this stop, a child that kept uid 0 would start a child of its own, and so on without
    // end.
    if (RunningAsNobodyChild()) {
        *whyNot = "still root after setpriv";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }

    // Copies in a folder anyone may read: the build folder may not be.
    QTemporaryDir bin(QDir::tempPath() + QStringLiteral("/quellmark-nobody-bin-XXXXXX"));
    // QTemporaryDir gives access to its owner only, so nobody could not enter the folder without
    // the wider permissions.
    if (!bin.isValid() || !QFile::setPermissions(bin.path(), QFileDevice::Permissions(0x7755))) {
        *whyNot = "cannot make a folder for the unprivileged run";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }
    const QString self = bin.filePath(QStringLiteral("test_program"));
    const QString tool = bin.filePath(QStringLiteral("fake_l2encdec"));
    if (!CopyExecutable(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), self)
        || !CopyExecutable(CodecDoublePath(), tool)) {
        *whyNot = "cannot copy the test program and the codec double for the unprivileged run";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name());

    QProcessEnvironment extra;
    extra.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    extra.insert(QString::fromLatin1(kDoubleCopy), tool);
    const NobodyRun run = RunCommandAsNobody(self, {QStringLiteral("--gtest_filter=") + name}, extra);
    if (!run.started) {
        *whyNot = "running as root and " + run.whyNot;
        return Privilege::CannotDrop;
    }
    const std::string output = run.output.toStdString();
    // A failed check marks the parent's test as failed, but the result stays RanInChild, so the
    // body does not run as root afterwards.
    EXPECT_TRUE(run.ended) << "the unprivileged run did not end:\n" << output;
    EXPECT_EQ(run.exitCode, 0) << "the test failed as user nobody:\n" << output;
    // It must really have run there, and not been filtered away or skipped.
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << "the test did not run as user nobody:\n" << output;
    EXPECT_FALSE(run.output.contains(QStringLiteral("[  SKIPPED ]")))
        << "the test skipped as user nobody:\n" << output;
    return Privilege::RanInChild;
#endif
}

QString CodecDoublePath()
{
    const QString copied = qEnvironmentVariable(kDoubleCopy);
    return copied.isEmpty() ? fakecodec::DoublePath() : copied;
}

bool HandTestToNobody()
{
    std::string whyNot;
    switch (RunThisTestAsNobody(&whyNot)) {
    case Privilege::RunHere:
        return false;
    case Privilege::RanInChild:
        return true;
    case Privilege::CannotDrop:
        // GTEST_SKIP returns from its enclosing function without a value, which a bool function
        // can't do; the lambda gives it a void one.
        [&] { GTEST_SKIP() << whyNot; }();
        return true;
    }
    return true;
}
