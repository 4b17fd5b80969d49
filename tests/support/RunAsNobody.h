// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way tests run something as an unprivileged user. We run as root,
// and permission bits stop nobody who is root, so every permission fault is
// tested as the user "nobody" (uid and gid 65534) through setpriv.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

struct NobodyRun {
    bool started = false;   // false: setpriv is missing (whyNot says so)
    bool ended = false;     // false: killed at the time limit
    int exitCode = -1;
    QString output;         // standard output and error together
    std::string whyNot;
};

// Runs program with arguments as nobody, in /tmp, with HOME and TMPDIR set
// to /tmp and extra added to the environment. program must be readable and
// executable by nobody.
NobodyRun RunCommandAsNobody(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& extra = {}, int timeLimitMs = 180000);

// Run as root, this runs the current test again as nobody, from copies of
// this test program and the codec double that nobody may read, and checks
// that it ran and passed there (RanInChild); the caller then returns.
// Run as any other user it returns RunHere and the test goes on here.
enum class Privilege { RunHere, RanInChild, CannotDrop };
Privilege RunThisTestAsNobody(std::string* whyNot);

// First line of a test (or of its SetUp) that needs permission bits to count.
#define RUN_THIS_TEST_AS_NOBODY()                                           \
    do {                                                                    \
        std::string whyNot_;                                                \
        switch (::RunThisTestAsNobody(&whyNot_)) {                          \
        case ::Privilege::RanInChild: return;                               \
        case ::Privilege::CannotDrop: GTEST_SKIP() << whyNot_;              \
        case ::Privilege::RunHere: break;                                   \
        }                                                                   \
    } while (false)

// The same for a fixture's SetUp, whose test body runs after it: true when
// the test must not go on in this process (it ran and was checked as nobody,
// or it is skipped because it cannot drop root); the fixture keeps the
// answer and its test returns at once.
bool HandTestToNobody();

// True in the copy that RunThisTestAsNobody started.
bool RunningAsNobodyChild();

// The codec double's path: the built one, or the copy that the privileged
// parent made for the unprivileged run.
QString CodecDoublePath();
