// SPDX-License-Identifier: GPL-3.0-or-later
// The codec double keeps its contract, so tests built on it mean something.

#include "FakeCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaults describe a run that did not finish, so a timeout cannot pass for a normal exit with
// code 0.
struct Outcome {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray stdErr;
};

// Each test gets a temporary folder of its own, which is the double's working folder. Side files
// written there therefore affect only the runs of that test.
class FakeCodecDouble : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A failed ASSERT_TRUE leaves this helper only; the calling test goes on. The file is closed
    // on return, so its bytes are on disk before the double starts.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file and an empty one both give an empty array, so tests that care about absence
    // ask QFile::exists instead.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Outcome run(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) const
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.setProcessEnvironment(env);
        process.start(fakecodec::DoublePath(), arguments);
        // Gives the double end of file on stdin, so a run with wait_stdin=1 ends instead of
        // blocking until the time limit.
        process.closeWriteChannel();
        Outcome outcome;
        // Also false when the program could not be started; the outcome then keeps its defaults.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        outcome.exitCode = process.exitCode();
        outcome.status = process.exitStatus();
        outcome.stdErr = process.readAllStandardError();
        return outcome;
    }
};

const QByteArray kPlain = "[Engine.GameEngine]\r\nCacheSizeMegs=128\r\n\x00\x01\xff binary tail\r\n";

TEST_F(FakeCodecDouble, EncodesWithTheNumberAskedAndDecodesBack)
{
    write("dec-l2.ini", kPlain);
    const Outcome encoded = run({"-h", "413", "dec-l2.ini"});
    ASSERT_EQ(encoded.status, QProcess::NormalExit);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.stdErr.toStdString();
    const QByteArray encodedBytes = read("enc-dec-l2.ini");
    EXPECT_TRUE(encodedBytes.startsWith(fakecodec::Magic()));
    EXPECT_EQ(fakecodec::HeaderNumber(encodedBytes), "413");
    // The XOR keeps the length, so the file grows by the header alone: (11 + 3) characters of 2
    // bytes, 28 bytes.
    EXPECT_EQ(encodedBytes.size(), qsizetype(fakecodec::format::kHeaderBytes) + kPlain.size());
    // For number 413 the first key byte is (413 * 131) mod 256 = 0x57, XOR 0x5A = 0x0D, so the
    // leading '[' (0x5B) is stored as 0x56.
    EXPECT_NE(encodedBytes.mid(fakecodec::format::kHeaderBytes), kPlain);

    write("l2.ini", encodedBytes);
    const Outcome decoded = run({"-s", "l2.ini"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.stdErr.toStdString();
    EXPECT_EQ(read("dec-l2.ini"), kPlain);
}

TEST_F(FakeCodecDouble, InProcessHelperMatchesTheProgram)
{
    write("dec-l2.ini", kPlain);
    ASSERT_EQ(run({"-h", "280", "dec-l2.ini"}).exitCode, 0);
    // Both sides use FakeCodecFormat.h, so what this compares is the program around it: its
    // arguments, the output name and the binary reading and writing.
    EXPECT_EQ(read("enc-dec-l2.ini"), fakecodec::Encode(kPlain, "280"));
    EXPECT_EQ(fakecodec::Decode(fakecodec::Encode(kPlain, "121")).value_or("missing"), kPlain);
    EXPECT_NE(fakecodec::Encode(kPlain, "121"), fakecodec::Encode(kPlain, "280"));
}

TEST_F(FakeCodecDouble, RefusesWhatTheToolCannotDo)
{
    struct Case {
        const char* name;
        QStringList arguments;
        const char* input;      // written as the input file when not null
        const char* output;     // must not appear, when not null
    };
    // " 280" fails on its length of four before its digits are looked at. The empty number still
    // counts as an argument, so it gets past the usage check and is refused by the encoder.
    const Case cases[] = {
        {"decode without header", {"-s", "l2.ini"}, "[plain]\r\nkey=value\r\n", "dec-l2.ini"},
        {"decode of a short file", {"-s", "l2.ini"}, "L", "dec-l2.ini"},
        {"decode of a missing file", {"-s", "l2.ini"}, nullptr, "dec-l2.ini"},
        {"two digits", {"-h", "28", "dec-l2.ini"}, "x=1", "enc-dec-l2.ini"},
        {"four digits", {"-h", "2800", "dec-l2.ini"}, "x=1", "enc-dec-l2.ini"},
        {"letters", {"-h", "abc", "dec-l2.ini"}, "x=1", "enc-dec-l2.ini"},
        {"padded digits", {"-h", " 280", "dec-l2.ini"}, "x=1", "enc-dec-l2.ini"},
        {"empty number", {"-h", "", "dec-l2.ini"}, "x=1", "enc-dec-l2.ini"},
        {"no arguments", {}, nullptr, nullptr},
        {"unknown verb", {"-x", "l2.ini"}, "x=1", "dec-l2.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. A dec-l2.ini that was the input of an encoding case would
        // look like output in a decoding case, so it goes before this case's input is written.
        QFile::remove(path("l2.ini"));
        QFile::remove(path("dec-l2.ini"));
        if (c.input) {
            // The file comes last: index 2 after "-h N", index 1 after "-s".
            const QString inputName = c.arguments.size() == 3 ? c.arguments[2] : c.arguments.value(1);
            write(inputName, c.input);
        }
        const Outcome outcome = run(c.arguments);
        // A refusal is an orderly exit with code 1; a crash would fail here.
        EXPECT_EQ(outcome.status, QProcess::NormalExit);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_FALSE(outcome.stdErr.isEmpty());
        if (c.output) {
            EXPECT_FALSE(QFile::exists(path(c.output)));
        }
    }
}

TEST_F(FakeCodecDouble, SideFileAndEnvironmentSwitchMisbehaviour)
{
    const QByteArray encoded = fakecodec::Encode(kPlain, "280");
    write("l2.ini", encoded);

    ASSERT_TRUE(fakecodec::WriteConfig(dir.path(), {{"mode", "half"}, {"exit_code", "7"}}));
    Outcome outcome = run({"-s", "l2.ini"});
    EXPECT_EQ(outcome.exitCode, 7);
    // The double decodes first and then cuts the result, so this is half of the plain text,
    // rounded down, and not the decoding of half a file.
    EXPECT_EQ(read("dec-l2.ini"), kPlain.left(kPlain.size() / 2));

    // The environment wins over the side file.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FAKE_L2ENCDEC_MODE", "garbage");
    outcome = run({"-s", "l2.ini"}, env);
    // Only the mode was overridden. The 7 still comes from the side file, which shows that the
    // sources are merged key by key.
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_FALSE(read("dec-l2.ini").startsWith(fakecodec::Magic()));
    EXPECT_NE(read("dec-l2.ini"), kPlain.left(kPlain.size() / 2));

    // The previous run left this file, and it would hide whether the next one wrote anything.
    QFile::remove(path("dec-l2.ini"));
    env.insert("FAKE_L2ENCDEC_MODE", "no-output");
    outcome = run({"-s", "l2.ini"}, env);
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_FALSE(QFile::exists(path("dec-l2.ini")));

    env.insert("FAKE_L2ENCDEC_MODE", "abort");
    outcome = run({"-s", "l2.ini"}, env);
    EXPECT_EQ(outcome.status, QProcess::CrashExit);
    EXPECT_FALSE(QFile::exists(path("dec-l2.ini")));
}

TEST_F(FakeCodecDouble, LogsEachRunWithItsArgumentsAndFolder)
{
    const QString log = path("runs.log");
    ASSERT_TRUE(fakecodec::WriteConfig(dir.path(), {{"log", log}}));
    write("dec-l2.ini", kPlain);
    // Not three digits, so the double refuses this run, yet it is logged, because the log is
    // written before the arguments are checked. The spaces, semicolon and quotes show that an
    // argument arrives unsplit and unchanged.
    run({"-h", "2 8 0; \"x\"", "dec-l2.ini"});
    run({"-h", "280", "dec-l2.ini"});

    const QList<fakecodec::Run> runs = fakecodec::ReadLog(log);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].arguments, QStringList({"-h", "2 8 0; \"x\"", "dec-l2.ini"}));
    EXPECT_EQ(runs[1].arguments, QStringList({"-h", "280", "dec-l2.ini"}));
    // The double may report the folder with symbolic links resolved, so both sides are made
    // canonical before comparing.
    EXPECT_EQ(QDir(runs[1].workingFolder).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_GT(runs[1].pid, 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Lives until the tests have finished, as the Qt classes they use may rely on an application
    // object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
