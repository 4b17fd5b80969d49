/*
 * Runs the current test a second time as an unprivileged user when the suite itself runs as root,
 * because root is not held back by permission bits. A caller that is not root is told to go on in
 * its own process. Otherwise the test binary and the codec double are copied to a readable folder,
 * setpriv starts the copy with a filter for this one test, and the child's result becomes
 * expectations in the parent. An environment variable marks the child, so that it cannot start a
 * child of its own.
 */
#include "FaultScene.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace faults {

namespace {

constexpr char kChildMark[] = "QUELLMARK_FAULTS_CHILD";

bool CopyExecutable(const QString& from, const QString& to)
{
    // Qt keeps one hex digit each for owner, current user, group and others, so 0x7755 means
    // rwxr-xr-x. QFile::copy does not overwrite, so the target must not exist yet.
    return QFile::copy(from, to) && QFile::setPermissions(to, QFileDevice::Permissions(0x7755));
}

} // namespace

Privilege RunAsNobody(std::string* whyNot)
{
#ifdef _WIN32
    // No other user to switch to, and no permission bits: Windows marks a
    // file read-only by its attribute, which the Windows tests try instead.
    *whyNot = "permission bits of another user are a POSIX matter";
    return Privilege::CannotDrop;
#else
    if (geteuid() != 0)
        return Privilege::RunHere;
    // Only reached as root, so a marked process means that the switch of user had no effect. Going
    // on would start children without end.
    if (qEnvironmentVariableIsSet(kChildMark)) {
        *whyNot = "still root after setpriv";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        *whyNot = "running as root and setpriv (util-linux) is missing, so permission bits cannot be tested";
        return Privilege::CannotDrop;
    }

    // Copies in a folder anyone may read: the build folder may not be.
    QTemporaryDir bin(QDir::tempPath() + QStringLiteral("/quellmark-faults-bin-XXXXXX"));
    if (!bin.isValid() || !QFile::setPermissions(bin.path(), QFileDevice::Permissions(0x7755))) {
        *whyNot = "cannot make a folder for the unprivileged run";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }
    const QString self = bin.filePath(QStringLiteral("faults_tests"));
    const QString tool = bin.filePath(QStringLiteral("fake_l2encdec"));
    if (!CopyExecutable(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), self)
        || !CopyExecutable(DoublePath(), tool)) {
        *whyNot = "cannot copy the test binary and the codec double for the unprivileged run";
        ADD_FAILURE() << *whyNot;
        return Privilege::CannotDrop;
    }

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // For a parameterized test the parts already contain the slashes, as in
    // Faults/FolderFaultTest.GameFileSafePlayerToldNextActionsWork/ProgramFolderReadOnly_Load, so
    // the filter picks exactly one row.
    const QString name = QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    env.insert(QStringLiteral("QUELLMARK_FAULTS_DOUBLE"), tool);
    // Root's own temporary and home folders may be closed to the new user, while /tmp is open to
    // all.
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QStringLiteral("/tmp"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), self,
                          QStringLiteral("--gtest_filter=") + name});
    child.closeWriteChannel();
    // Three minutes at most. A child that hangs is killed, and what it printed so far is still
    // read for the report.
    const bool ended = child.waitForFinished(180000);
    if (!ended)
        child.kill();
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(ended) << "the unprivileged run did not end:\n" << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    // An exit code of 0 is not enough, since GoogleTest also returns it when the filter matches
    // nothing or the test skips; hence the two checks on the output.
    EXPECT_EQ(child.exitCode(), 0) << "the test failed as user nobody:\n" << output.toStdString();
    // It must really have run there, and not been filtered away or skipped.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << "the test did not run as user nobody:\n" << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]")))
        << "the test skipped as user nobody:\n" << output.toStdString();
    return Privilege::RanInChild;
#endif
}

} // namespace faults
