// SPDX-License-Identifier: GPL-3.0-or-later
// RunCodecTool against the codec double, a real separate process.

#include "CodecTool.h"
#include "FakeCodec.h"
#include "CodecRequests.h"
#include "WorkFolder.h"
#include "ScopedGuards.h"
#include "TestFiles.h"
#include "ScopedLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <optional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#endif


namespace {

const QByteArray kPlain = "[Engine.GameEngine]\r\nCacheSizeMegs=128\r\n[WinDrv.WindowsClient]\r\n"
                          "WindowedViewportX=1024\r\nWindowedViewportY=768\r\n";

// Generous enough for a loaded machine, short enough for a fast suite.
constexpr int kLimitMs = 10000;

class CodecToolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(fakecodec::DoublePath(), tool()));
        ASSERT_TRUE(configure({}));
    }

    QString folder() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString tool() const { return path(kCodecToolName); }
    QString log() const { return path("runs.log"); }

    // The double's side file, always with its argument log.
    bool configure(QMap<QString, QString> knobs) const
    {
        knobs.insert("log", log());
        return fakecodec::WriteConfig(folder(), knobs);
    }

    QList<fakecodec::Run> runs() const { return fakecodec::ReadLog(log()); }

    CodecRequest decodeRequest(int limitMs = kLimitMs) const
    {
        CodecRequest request;
        request.program = tool();
        request.arguments = DecodeArguments();
        request.workingFolder = folder();
        request.inputFile = path(kLocalIniName);
        request.outputFile = path(kDecodedIniName);
        request.timeLimitMs = limitMs;
        return request;
    }

    CodecRequest encodeRequest(const QString& number, int limitMs = kLimitMs) const
    {
        CodecRequest request = decodeRequest(limitMs);
        request.arguments = EncodeArguments(number);
        request.outputFile = path(kEncodedIniName);
        request.job = CodecJob::Encode;
        request.inputFile = path(kDecodedIniName);
        request.number = number;
        return request;
    }

    CodecResult decode(int limitMs = kLimitMs) const { return RunCodecTool(decodeRequest(limitMs)); }
    CodecResult encode(const QString& number, int limitMs = kLimitMs) const
    {
        return RunCodecTool(encodeRequest(number, limitMs));
    }

    void writeEncodedInput(const QByteArray& plain = kPlain) const
    {
        ASSERT_TRUE(WriteBytes(path(kLocalIniName), fakecodec::Encode(plain, "413")));
    }
};

std::string Describe(const CodecResult& r)
{
    return "ok=" + std::to_string(r.ok) + " failure=" + std::to_string(int(r.failure)) + " exit="
        + std::to_string(r.exitCode) + " message=" + r.message.toStdString();
}

TEST_F(CodecToolTest, DecodesAndEncodesBack)
{
    writeEncodedInput();
    const CodecResult decoded = decode();
    ASSERT_TRUE(decoded.ok) << Describe(decoded);
    EXPECT_EQ(decoded.failure, CodecFailure::None);
    EXPECT_TRUE(decoded.message.isEmpty());
    EXPECT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);

    const CodecResult encoded = encode("280");
    ASSERT_TRUE(encoded.ok) << Describe(encoded);
    const QByteArray result = ReadBytes(path(kEncodedIniName));
    EXPECT_EQ(fakecodec::HeaderNumber(result), "280");
    EXPECT_EQ(fakecodec::Decode(result).value_or("<not encoded>"), kPlain);

    const QList<fakecodec::Run> all = runs();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].arguments, QStringList({"-s", "l2.ini"}));
    EXPECT_EQ(all[1].arguments, QStringList({"-h", "280", "dec-l2.ini"}));
}

TEST_F(CodecToolTest, NumberArrivesAsOneArgumentExactlyAsTyped)
{
    ASSERT_TRUE(WriteBytes(path(kDecodedIniName), kPlain));
    const QString numbers[] = {
        "",
        " 280",
        "280 ",
        "2 8 0",
        "\"280\"",
        "'280'",
        "280\" \"dec-l2.ini",
        "280; touch pwned",
        "280 && touch pwned",
        "280 | touch pwned",
        "$(touch pwned)",
        "`touch pwned`",
        "${HOME}",
        "%PATH%",
        "--help",
        "-s",
        "280 dec-l2.ini",
        "280\\",
        "*",
        "> pwned",
        QString::fromUtf8("ключ"),
    };
    for (const QString& number : numbers) {
        SCOPED_TRACE(number.toStdString());
        const CodecResult result = encode(number);
        // The double encodes only three-digit numbers; the others it refuses.
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failure, CodecFailure::NoOutput) << Describe(result);
        EXPECT_EQ(result.exitCode, 1);
        const QList<fakecodec::Run> all = runs();
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(all.last().arguments, QStringList({"-h", number, "dec-l2.ini"}));
        EXPECT_FALSE(QFileInfo::exists(path("pwned")));
    }
    EXPECT_EQ(runs().size(), qsizetype(std::size(numbers)));
}

TEST_F(CodecToolTest, ToolRunsInTheProgramFolderWhereverTheCurrentFolderIs)
{
    QTemporaryDir elsewhere;
    const QString programFolder = dir.filePath(QString::fromUtf8("Папка программы (x86)"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    ASSERT_TRUE(WriteBytes(programFolder + "/l2.ini", fakecodec::Encode(kPlain, "280")));

    struct Case {
        const char* name;
        QString program;
    };
    // The side file with the log sits beside the tool in both cases.
    const QString toolElsewhere = elsewhere.filePath("tools/l2encdec.exe");
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("tools")));
    ASSERT_TRUE(QFile::copy(tool(), toolElsewhere));
    ASSERT_TRUE(QFile::copy(path(fakecodec::kConfigName), elsewhere.filePath(QString("tools/") + fakecodec::kConfigName)));
    const Case cases[] = {
        {"tool in the program folder", tool()},
        {"tool in another folder", toolElsewhere},
    };

    CurrentFolderGuard current(elsewhere.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(programFolder + "/dec-l2.ini");
        CodecRequest request;
        request.program = c.program;
        request.arguments = DecodeArguments();
        request.workingFolder = programFolder;
        request.outputFile = programFolder + "/dec-l2.ini";
        request.timeLimitMs = kLimitMs;
        const CodecResult result = RunCodecTool(request);
        EXPECT_TRUE(result.ok) << Describe(result);
        EXPECT_EQ(ReadBytes(programFolder + "/dec-l2.ini"), kPlain);
        EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("dec-l2.ini")));
        ASSERT_FALSE(runs().isEmpty());
        EXPECT_EQ(QDir(runs().last().workingFolder).canonicalPath(), QDir(programFolder).canonicalPath());
    }
}

TEST_F(CodecToolTest, SlowToolIsWaitedFor)
{
    writeEncodedInput();
    ASSERT_TRUE(configure({{"delay_ms", "2000"}}));
    const CodecResult result = decode();
    EXPECT_TRUE(result.ok) << Describe(result);
    EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);
}

TEST_F(CodecToolTest, HangingToolIsKilledAtTheLimit)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    writeEncodedInput();
    ASSERT_TRUE(configure({{"mode", "hang"}}));
    const CodecResult result = decode(3000);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, CodecFailure::TimedOut);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_TRUE(result.message.contains(QString::fromUtf8("за 3 с"))) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("fake_l2encdec: hanging")) << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(kDecodedIniName)));
#ifndef _WIN32
    const QList<fakecodec::Run> all = runs();
    ASSERT_EQ(all.size(), 1);
    errno = 0;
    EXPECT_EQ(::kill(pid_t(all[0].pid), 0), -1);
    EXPECT_EQ(errno, ESRCH);
#endif
}

TEST_F(CodecToolTest, VerdictFollowsWhatTheToolDidAndLeft)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    struct Case {
        const char* name;
        bool encodeRequest;
        QMap<QString, QString> knobs;
        QByteArray input;
        CodecFailure failure;
        int exitCode;
    };
    QByteArray longPlain;
    for (int i = 0; i < 200; ++i)
        longPlain += "Key" + QByteArray::number(i) + "=Value\r\n";
    const Case cases[] = {
        // What a tool that reports failure wrote is never used.
        {"decoded, exit code 1", false, {{"exit_code", "1"}}, {}, CodecFailure::ReportedError, 1},
        {"encoded, exit code 3", true, {{"exit_code", "3"}}, {}, CodecFailure::ReportedError, 3},
        {"nothing written, exit code 0", false, {{"mode", "no-output"}}, {}, CodecFailure::NoOutput, 0},
        {"nothing written, exit code 1", false, {{"mode", "no-output"}, {"exit_code", "1"}}, {}, CodecFailure::NoOutput, 1},
        {"nothing encoded", true, {{"mode", "no-output"}}, {}, CodecFailure::NoOutput, 0},
        {"empty decoded file", false, {{"mode", "empty"}}, {}, CodecFailure::EmptyOutput, 0},
        {"empty encoded file", true, {{"mode", "empty"}}, {}, CodecFailure::EmptyOutput, 0},
        {"encoded file without header", true, {{"mode", "garbage"}}, {}, CodecFailure::NotEncoded, 0},
        {"half an encoded file, cut inside the header", true, {{"mode", "half"}}, "k=1", CodecFailure::NotEncoded, 0},
        // A file cut after its header passes here; see the report on this check.
        {"half an encoded file, cut after the header", true, {{"mode", "half"}}, longPlain, CodecFailure::None, 0},
        {"half a decoded file", false, {{"mode", "half"}}, {}, CodecFailure::None, 0},
        {"abort before writing", false, {{"mode", "abort"}}, {}, CodecFailure::Crashed, -1},
        {"segfault before writing", false, {{"mode", "segfault"}}, {}, CodecFailure::Crashed, -1},
        {"abort after writing", false, {{"mode", "abort-after-write"}}, {}, CodecFailure::Crashed, -1},
        {"abort after encoding", true, {{"mode", "abort-after-write"}}, {}, CodecFailure::Crashed, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray plain = c.input.isEmpty() ? kPlain : c.input;
        writeEncodedInput(plain);
        ASSERT_TRUE(WriteBytes(path(kDecodedIniName), plain));
        ASSERT_TRUE(configure(c.knobs));
        const CodecResult result = c.encodeRequest ? encode("280") : decode();
        EXPECT_EQ(result.failure, c.failure) << Describe(result);
        EXPECT_EQ(result.ok, c.failure == CodecFailure::None);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.message.isEmpty(), result.ok);
        if (!result.ok) {
            EXPECT_TRUE(result.message.contains("l2encdec.exe")) << result.message.toStdString();
            if (c.exitCode >= 0) {
                EXPECT_TRUE(result.message.contains(QString::fromUtf8("код выхода %1").arg(c.exitCode)))
                    << result.message.toStdString();
            }
        }
    }
}

TEST_F(CodecToolTest, FailureMessagesShowTheToolsLastLines)
{
    writeEncodedInput();
    ASSERT_TRUE(configure({{"mode", "abort"}}));
    const CodecResult result = decode();
    ASSERT_EQ(result.failure, CodecFailure::Crashed);
    EXPECT_TRUE(result.output.contains("fake_l2encdec: crashing (abort)")) << result.output.toStdString();
    EXPECT_TRUE(result.message.contains(result.output));
}

TEST_F(CodecToolTest, KeepsOnlyTheEndOfALongOutput)
{
    writeEncodedInput();
    ASSERT_TRUE(configure({{"mode", "no-output"}, {"noise_lines", "200000"}}));
    const CodecResult result = decode();
    ASSERT_EQ(result.failure, CodecFailure::NoOutput) << Describe(result);
    const QStringList lines = result.output.split('\n');
    EXPECT_LE(lines.size(), 10);
    EXPECT_EQ(lines.last(), "noise 199999");
    EXPECT_EQ(lines.first(), QString("noise %1").arg(200000 - lines.size()));
    EXPECT_LT(result.message.size(), 4000);
}

TEST_F(CodecToolTest, ToolWaitingForAKeyGetsEndOfInput)
{
    writeEncodedInput();
    ASSERT_TRUE(configure({{"wait_stdin", "1"}}));
    const CodecResult result = decode();
    EXPECT_TRUE(result.ok) << Describe(result);
    EXPECT_TRUE(result.output.contains("Press any key")) << result.output.toStdString();
}

TEST_F(CodecToolTest, MissingToolIsNamedWithItsFolder)
{
    ASSERT_TRUE(QDir(folder()).mkdir("l2encdec-folder.exe"));
    const struct {
        const char* name;
        QString program;
        QString expectedName;
    } cases[] = {
        {"no file", path("missing/l2encdec.exe"), "l2encdec.exe"},
        {"empty program path", QString(), "l2encdec.exe"},
        {"a folder of that name", path("l2encdec-folder.exe"), "l2encdec-folder.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodecRequest request = decodeRequest();
        request.program = c.program;
        const CodecResult result = RunCodecTool(request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failure, CodecFailure::ToolMissing);
        EXPECT_TRUE(result.message.contains(c.expectedName)) << result.message.toStdString();
        const QString expectedFolder = c.program.isEmpty() ? folder() : QFileInfo(c.program).absolutePath();
        EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(expectedFolder))) << result.message.toStdString();
    }
    EXPECT_TRUE(runs().isEmpty());
}

TEST_F(CodecToolTest, FolderThatDoesNotExistFailsToStart)
{
    CodecRequest request = decodeRequest();
    request.workingFolder = path("gone");
    const CodecResult result = RunCodecTool(request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, CodecFailure::FailedToStart) << Describe(result);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(path("gone")))) << result.message.toStdString();
}

#ifndef _WIN32
TEST_F(CodecToolTest, FileThatIsNoProgramIsRefused)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"text", "not a program\n"},
        {"empty", ""},
        {"one letter of MZ", "M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(tool());
        ASSERT_TRUE(WriteBytes(tool(), c.content));
        ASSERT_TRUE(QFile::setPermissions(tool(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const CodecResult result = decode();
        EXPECT_EQ(result.failure, CodecFailure::NotExecutable) << Describe(result);
        EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(folder()))) << result.message.toStdString();
    }
}

class WindowsToolTest : public CodecToolTest {
protected:
    QTemporaryDir pathFolder; // the only folder on PATH

    void SetUp() override
    {
        CodecToolTest::SetUp();
        QFile::remove(tool());
        ASSERT_TRUE(WriteBytes(tool(), QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8) + QByteArray(120, '\0')));
    }
};

TEST_F(WindowsToolTest, NeedsWineOnPath)
{
    EnvGuard onlyThisPath("PATH", QFile::encodeName(pathFolder.path()));
    const CodecResult result = decode();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, CodecFailure::NoWine) << Describe(result);
    EXPECT_TRUE(result.message.contains("wine")) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("l2encdec.exe")) << result.message.toStdString();
}

TEST_F(WindowsToolTest, RunsThroughWineWithTheToolFirst)
{
    // A stand-in wine: note its arguments, then run the double on the rest.
    const QString wineArgs = path("wine-args.txt");
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(wineArgs)
        + "'\nshift\nexec '" + QFile::encodeName(fakecodec::DoublePath()) + "' \"$@\"\n";
    const QString wine = pathFolder.filePath("wine");
    ASSERT_TRUE(WriteBytes(wine, script));
    ASSERT_TRUE(QFile::setPermissions(wine, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EnvGuard onlyThisPath("PATH", QFile::encodeName(pathFolder.path()));

    writeEncodedInput();
    const CodecResult result = decode();
    ASSERT_TRUE(result.ok) << Describe(result);
    EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);
    EXPECT_EQ(ReadBytes(wineArgs), QFile::encodeName(tool()) + "\n-s\nl2.ini\n");
    ASSERT_EQ(runs().size(), 1);
    EXPECT_EQ(runs().first().arguments, QStringList({"-s", "l2.ini"}));
    EXPECT_EQ(QDir(runs().first().workingFolder).canonicalPath(), QDir(folder()).canonicalPath());
}

// A stand-in wine that prints what Wine itself prints on a system without
// its 32-bit part, and the environment it got, then runs nothing.
class ChattyWineTest : public WindowsToolTest {
protected:
    void SetUp() override
    {
        WindowsToolTest::SetUp();
        const QByteArray script =
            "#!/bin/sh\n"
            "echo 'it looks like wine32 is missing, you should install it.' >&2\n"
            "echo 'multiarch needs to be enabled first.  as root, please' >&2\n"
            "echo 'execute \"dpkg --add-architecture i386 && apt-get update &&' >&2\n"
            "echo 'apt-get install wine32:i386\"' >&2\n"
            "echo '0024:fixme:ntdll:NtQuerySystemInformation info_class SYSTEM_PERFORMANCE_INFORMATION'\n"
            "echo \"WINEDEBUG=${WINEDEBUG-unset}\"\n"
            "echo \"WINEPREFIX=${WINEPREFIX-unset}\"\n"
            "echo '0030:err:module:import_dll Library MSVCR100.dll not found' >&2\n"
            "echo 'Application could not be started, or no application associated with the specified file.'\n"
            "echo 'ShellExecuteEx failed: Internal error.'\n";
        const QString wine = pathFolder.filePath("wine");
        ASSERT_TRUE(WriteBytes(wine, script));
        ASSERT_TRUE(QFile::setPermissions(wine, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    // The tool file as a PE program for the given machine.
    void makeTool(quint16 machine)
    {
        QByteArray bytes(0x80 + 24, '\0');
        bytes[0] = 'M';
        bytes[1] = 'Z';
        bytes[0x3C] = char(0x80);
        bytes.replace(0x80, 4, QByteArray("PE\0\0", 4));
        bytes[0x84] = char(machine & 0xFF);
        bytes[0x85] = char(machine >> 8);
        QFile::remove(tool());
        ASSERT_TRUE(WriteBytes(tool(), bytes));
    }
};

TEST_F(ChattyWineTest, WinesOwnLinesNeverReachTheMessage)
{
    EnvGuard onlyThisPath("PATH", QFile::encodeName(pathFolder.path()));
    EnvGuard prefix("WINEPREFIX", "/home/player/.wine-l2");
    const struct {
        const char* name;
        std::optional<QByteArray> playersSetting;
        const char* seen;
    } cases[] = {
        {"not set", std::nullopt, "WINEDEBUG=-all"},
        {"set by the player", QByteArray("+relay"), "WINEDEBUG=+relay"},
        {"set empty by the player", QByteArray(""), "WINEDEBUG=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<EnvGuard> setting;
        if (c.playersSetting)
            setting.emplace("WINEDEBUG", *c.playersSetting);
        else
            qunsetenv("WINEDEBUG");
        const CodecResult result = decode();
        EXPECT_EQ(result.failure, CodecFailure::NoOutput) << Describe(result);
        EXPECT_TRUE((result.output + "\n").contains(QString::fromLatin1(c.seen))) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains("WINEPREFIX=/home/player/.wine-l2")) << result.output.toStdString();
        for (const char* chatter : {"wine32", "multiarch", "dpkg", "fixme", ":err:", "ShellExecuteEx", "Application"})
            EXPECT_FALSE(result.message.contains(chatter)) << chatter << " in " << result.message.toStdString();
    }
}

TEST_F(ChattyWineTest, A32BitToolWithoutOutputIsNamedAsSuch)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    EnvGuard onlyThisPath("PATH", QFile::encodeName(pathFolder.path()));
    const struct {
        const char* name;
        quint16 machine;
        CodecFailure failure;
        bool names32Bit;
    } cases[] = {
        {"32-bit", 0x014C, CodecFailure::Wine32Missing, true},
        {"64-bit", 0x8664, CodecFailure::NoOutput, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(makeTool(c.machine));
        const CodecResult result = decode();
        EXPECT_EQ(result.failure, c.failure) << Describe(result);
        EXPECT_EQ(result.message.contains("32-битная программа для Windows"), c.names32Bit)
            << result.message.toStdString();
        EXPECT_EQ(result.message.contains("wine32:i386"), c.names32Bit) << result.message.toStdString();
        EXPECT_EQ(result.message.contains("dpkg --add-architecture i386"), c.names32Bit);
    }
}

// The player stops a run: the tool ends at once, and what it wrote is gone.
TEST_F(CodecToolTest, StopEndsTheToolAndRemovesWhatItWrote)
{
    QFile::remove(tool());
    ASSERT_TRUE(WriteBytes(tool(), "#!/bin/sh\nprintf '[Half' > dec-l2.ini\nexec sleep 60\n"));
    ASSERT_TRUE(QFile::setPermissions(tool(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    CodecRunWatch watch;
    QStringList seen;
    QObject::connect(&watch, &CodecRunWatch::runStarted, [&](const QString& codec, const QString& activity,
                                                             bool throughWine) {
        seen << codec << activity << (throughWine ? "wine" : "native");
        QTimer::singleShot(300, &watch, [&] {
            seen << (QFileInfo::exists(path(kDecodedIniName)) ? "written" : "not written");
            watch.requestStop();
        });
    });
    QObject::connect(&watch, &CodecRunWatch::runEnded, [&] { seen << "ended"; });

    CodecRequest request = decodeRequest(20000);
    request.activity = "раскодирует";
    request.watch = &watch;
    QElapsedTimer clock;
    clock.start();
    const CodecResult result = RunCodecTool(request);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(result.failure, CodecFailure::Stopped) << Describe(result);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(kDecodedIniName)));
    EXPECT_EQ(seen, QStringList({"l2encdec.exe", "раскодирует", "native", "written", "ended"}));

    // Stopped once, the watch keeps later runs of the action from starting,
    // until it is reset for the next action.
    ASSERT_TRUE(QFile::remove(tool()));
    ASSERT_TRUE(QFile::copy(fakecodec::DoublePath(), tool()));
    writeEncodedInput();
    EXPECT_EQ(RunCodecTool(request).failure, CodecFailure::Stopped);
    EXPECT_FALSE(QFileInfo::exists(path(kDecodedIniName)));
    watch.reset();
    EXPECT_TRUE(RunCodecTool(request).ok);
}
#endif

#ifdef FAKE_L2ENCDEC_WIN32_PATH
// The Windows builds of the double through real wine, in a prefix of the
// tests' own (made by the test command; the test skips without one).
class RealWineTest : public CodecToolTest {
protected:
    void SetUp() override
    {
        CodecToolTest::SetUp();
        prefix = QStringLiteral(QUELLMARK_TEST_WINEPREFIX);
        if (!QFile::exists(prefix + "/system.reg") || QStandardPaths::findExecutable("wine").isEmpty())
            GTEST_SKIP() << "no test Wine prefix at " << QUELLMARK_TEST_WINEPREFIX << " (ctest makes it) or no wine";
    }
    void useTool(const QString& windowsDouble)
    {
        QFile::remove(tool());
        ASSERT_TRUE(QFile::copy(windowsDouble, tool()));
    }
    QString prefix;
};

TEST_F(RealWineTest, SixtyFourBitDoubleDecodesQuietly)
{
    EnvGuard wineprefix("WINEPREFIX", QFile::encodeName(prefix));
    qunsetenv("WINEDEBUG");
    ASSERT_NO_FATAL_FAILURE(useTool(FAKE_L2ENCDEC_WIN64_PATH));
    writeEncodedInput();
    const CodecResult result = RunCodecTool(decodeRequest(180000));
    ASSERT_TRUE(result.ok) << Describe(result);
    EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);
    for (const char* chatter : {"wine32", "fixme", ":err:", "multiarch"})
        EXPECT_FALSE(result.output.contains(chatter)) << result.output.toStdString();
}

TEST_F(RealWineTest, ThirtyTwoBitDoubleWorksOrIsNamed)
{
    EnvGuard wineprefix("WINEPREFIX", QFile::encodeName(prefix));
    qunsetenv("WINEDEBUG");
    ASSERT_NO_FATAL_FAILURE(useTool(FAKE_L2ENCDEC_WIN32_PATH));
    writeEncodedInput();
    const CodecResult result = RunCodecTool(decodeRequest(180000));
    if (result.ok) {
        EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);  // this wine runs 32-bit programs
    } else {
        EXPECT_EQ(result.failure, CodecFailure::Wine32Missing) << Describe(result);
        EXPECT_TRUE(result.message.contains("wine32:i386")) << result.message.toStdString();
    }
    for (const char* chatter : {"wine32 is missing", "fixme", ":err:", "multiarch", "stack overflow", "ShellExecuteEx"})
        EXPECT_FALSE(result.message.contains(chatter)) << result.message.toStdString();
}
#endif

TEST_F(CodecToolTest, StaleOutputIsRemovedFirstAndNeverCounts)
{
    writeEncodedInput();
    const QByteArray stalePlain = "[Stale]\r\nFromAnEarlierRun=1\r\n";

    // A tool that leaves nothing: the old file must not pass for its result.
    ASSERT_TRUE(WriteBytes(path(kDecodedIniName), stalePlain));
    ASSERT_TRUE(configure({{"mode", "no-output"}}));
    CodecResult result = decode();
    EXPECT_EQ(result.failure, CodecFailure::NoOutput) << Describe(result);
    EXPECT_FALSE(QFileInfo::exists(path(kDecodedIniName)));

    ASSERT_TRUE(WriteBytes(path(kEncodedIniName), fakecodec::Encode(stalePlain, "280")));
    ASSERT_TRUE(WriteBytes(path(kDecodedIniName), kPlain));
    ASSERT_TRUE(configure({}));
    result = encode("28x");
    EXPECT_EQ(result.failure, CodecFailure::NoOutput) << Describe(result);
    EXPECT_FALSE(QFileInfo::exists(path(kEncodedIniName)));

    // A tool that works: the new file replaces the old one.
    ASSERT_TRUE(WriteBytes(path(kDecodedIniName), stalePlain));
    result = decode();
    EXPECT_TRUE(result.ok) << Describe(result);
    EXPECT_EQ(ReadBytes(path(kDecodedIniName)), kPlain);
}

TEST_F(CodecToolTest, OutputThatCannotBeRemovedStopsTheRun)
{
    writeEncodedInput();
    ASSERT_TRUE(QDir(folder()).mkpath("dec-l2.ini/inside"));
    const CodecResult result = decode();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, CodecFailure::StaleOutput) << Describe(result);
    EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(path(kDecodedIniName))));
    EXPECT_TRUE(runs().isEmpty());
}

TEST_F(CodecToolTest, EventsKeepFlowingDuringTheWait)
{
    writeEncodedInput();
    ASSERT_TRUE(configure({{"delay_ms", "1500"}}));

    bool returned = false;
    bool firedWhileToolRan = false;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QTimer::singleShot(100, [&] {
        firedWhileToolRan = !returned && !QFileInfo::exists(path(kDecodedIniName));
    });

    const CodecResult result = decode();
    returned = true;
    ticker.stop();
    EXPECT_TRUE(result.ok) << Describe(result);
    EXPECT_TRUE(firedWhileToolRan);
    EXPECT_GE(ticks, 3);
}

TEST(CodecArguments, AreTheToolsTwoCommandLines)
{
    EXPECT_EQ(DecodeArguments(), QStringList({"-s", "l2.ini"}));
    EXPECT_EQ(EncodeArguments("280"), QStringList({"-h", "280", "dec-l2.ini"}));
    EXPECT_EQ(EncodeArguments(""), QStringList({"-h", "", "dec-l2.ini"}));
    EXPECT_EQ(EncodeArguments(" 2 8 0 "), QStringList({"-h", " 2 8 0 ", "dec-l2.ini"}));
}

} // namespace
