// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save with no l2encdec.exe in the work folder: the program's
// own codec reads and writes the game's file. The game files are known
// answers the independent oracle made (tests/codec/known), and what a save
// writes is decoded by that oracle where python3 is at hand.

#include "ActionTest.h"
#include "CodecRequests.h"
#include "CodecTestSupport.h"
#include "EncodedFile.h"
#include "FakeCodec.h"
#include "NativePath.h"
#include "OwnCodec.h"
#include "SettingsCodec.h"
#include "ScopedLanguage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

namespace {

class OwnCodecActionTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        ASSERT_TRUE(QFile::remove(programFile("l2encdec.exe")));
        useGameFile(KnownFile("realistic-crlf.encoded"));
    }

    void useGameFile(const QByteArray& encoded)
    {
        ASSERT_TRUE(WriteBytes(gameIni, encoded));
        gameEncoded = encoded;
    }

    // The game's file decoded by the oracle where it can run, else by the
    // program's own decoder (the Windows build under Wine has no python3).
    QByteArray gameDecoded() const
    {
        if (!PythonForOracle().isEmpty()) {
            const QString out = scratch.path("oracle-decoded.ini");
            const OracleRun run = RunOracle({QStringLiteral("decode"), gameIni, out});
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
            EXPECT_EQ(run.output.trimmed(), "tool");
            return ReadBytes(out);
        }
        const DecodedSettings decoded = DecodeSettingsFile(ReadBytes(gameIni));
        EXPECT_EQ(decoded.problem, DecodeProblem::None);
        return decoded.text;
    }
};

TEST_F(OwnCodecActionTest, LoadAndSaveChangeOnlyTheEditedLine)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    ASSERT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(session.codec, CodecKind::OwnCodec);
    EXPECT_EQ(controls.text("cacheSizeEdit"), "64");
    EXPECT_TRUE(controls.isChecked("fullscreenBox"));   // StartupFullscreen=true

    controls.setText("cacheSizeEdit", "512");
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(numberPrompt.asked, QStringList{"413"});   // the number in the game file's header

    QByteArray expected = KnownFile("realistic-crlf.plain");
    ASSERT_EQ(expected.count("\r\nCacheSizeMegs=64\r\n"), 1);
    expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=512\r\n");
    EXPECT_EQ(Text(gameDecoded()), Text(expected));
    EXPECT_EQ(EncodedNumber(ReadBytes(gameIni)).value_or("-"), "413");
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), gameEncoded);

    // No tool ran, and only the local copy and the copy for undo (the game's
    // file before this save) are left in the work folder.
    EXPECT_TRUE(toolRuns().isEmpty());
    EXPECT_EQ(QDir(programFolder).entryList(QDir::Files),
              QStringList({"before-save-l2.ini", "before-save-l2.json", "fake-l2encdec.cfg", "l2.ini"}));
    EXPECT_EQ(ReadBytes(programFile("before-save-l2.ini")), gameEncoded);
}

TEST_F(OwnCodecActionTest, NumbersTheOwnCodecCannotEncodeAreAskedAgain)
{
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    controls.setText("cacheSizeEdit", "96");  // a save writes only a change
    numberPrompt.script = {QStringLiteral("211"), QStringLiteral("999")};
    EXPECT_EQ(save("414"), SaveOutcome::Saved);
    EXPECT_EQ(numberPrompt.asked, QStringList({"413", "211", "999"}));   // each time as typed
    ASSERT_EQ(reporter.errors.size(), 2);
    for (const QString& error : reporter.errors) {
        EXPECT_TRUE(error.contains("411–414")) << error.toStdString();
        EXPECT_TRUE(error.contains("l2encdec.exe")) << error.toStdString();
    }
    EXPECT_EQ(EncodedNumber(ReadBytes(gameIni)).value_or("-"), "414");
    EXPECT_EQ(Text(gameDecoded()),
              Text(WithValue(KnownFile("realistic-crlf.plain"), "Engine.GameEngine", "CacheSizeMegs", "96")));
}

// A file only the game's own key opens (an unmodified client's) loads as
// usual, but the own codec cannot write it back in a form that client
// reads: the save is refused before anything runs. The player's own tool,
// once put beside the program, is the player's choice and goes on.
TEST_F(OwnCodecActionTest, FileInTheGamesOwnKeyLoadsButItsSaveIsRefused)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    const CodecKeys keys = KeysWithTestGameKey(413);
    session.ownCodecKeys = &keys;
    useGameFile(KnownFile("test-key-413.encoded"));

    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded);
    ASSERT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("\n").toStdString();
    EXPECT_EQ(controls.text("cacheSizeEdit"), "64");

    controls.setText("cacheSizeEdit", "128");
    EXPECT_EQ(save("413"), SaveOutcome::Refused);
    EXPECT_TRUE(numberPrompt.asked.isEmpty());
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(reporter.errors[0].contains("ключом самой игры")) << reporter.errors[0].toStdString();
    EXPECT_TRUE(reporter.errors[0].contains("не изменён")) << reporter.errors[0].toStdString();
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_FALSE(Exists(gameIni + ".bak"));

    scratch.installTool(programFolder);
    EXPECT_EQ(save("413"), SaveOutcome::Saved);
    EXPECT_EQ(toolRuns().size(), 2);   // the encode and its check
    const std::optional<QByteArray> written = fakecodec::Decode(ReadBytes(gameIni));
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->contains("\r\nCacheSizeMegs=128\r\n"));
}

// Files the own codec cannot read: each says what is wrong, naming the
// game's file, and the game's file stays as it was.
struct BadGameFile {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* keyword;
};

void PrintTo(const BadGameFile& c, std::ostream* out) { *out << c.name; }

class OwnCodecBadFileTest : public OwnCodecActionTest, public ::testing::WithParamInterface<BadGameFile> {};

TEST_P(OwnCodecBadFileTest, LoadSaysWhatIsWrongAndChangesNothing)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    useGameFile(GetParam().bytes());
    const MapControls before = MarkerControls();
    controls = before;

    EXPECT_EQ(load(gameFolder), LoadOutcome::Failed);
    ASSERT_EQ(reporter.errors.size(), 1);
    const QString message = reporter.errors[0];
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().keyword))) << message.toStdString();
    EXPECT_TRUE(message.contains(NativePath(gameIni))) << message.toStdString();
    EXPECT_EQ(ReadBytes(gameIni), gameEncoded);
    EXPECT_EQ(controls, before);
    EXPECT_FALSE(Exists(programFile("dec-l2.ini")));
    EXPECT_FALSE(session.loadCompleted);
    EXPECT_EQ(save("413"), SaveOutcome::Refused);
}

QByteArray Realistic() { return KnownFile("realistic-crlf.encoded"); }

QByteArray WithProtocol(const char* digits)
{
    QByteArray file = Realistic();
    for (int i = 0; i < 3; ++i)
        file[22 + 2 * i] = digits[i];
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, OwnCodecBadFileTest,
    ::testing::Values(
        BadGameFile{"TooShort", [] { return Realistic().left(40); }, "слишком короткий"},
        BadGameFile{"NoHeader", [] { QByteArray f = Realistic(); f[0] = 'l'; return f; }, "Lineage2Ver"},
        BadGameFile{"Blowfish", [] { return WithProtocol("211"); }, "протоколом 211"},
        BadGameFile{"NotWholeBlocks", [] { return Realistic().chopped(5); }, "по 128 байт"},
        BadGameFile{"AServersOwnKey", [] { return KnownFile("test-key-413.encoded"); },
                    "l2encdec.exe своего сервера"},
        BadGameFile{"ABlockAboveEveryModulus",
                    [] { QByteArray f = Realistic(); f.replace(28, 128, QByteArray(128, '\xFF')); return f; },
                    "l2encdec.exe своего сервера"},
        BadGameFile{"AnotherFormAltogether",
                    [] { return fakecodec::Encode(KnownFile("realistic-crlf.plain"), "413"); },
                    "l2encdec.exe своего сервера"},
        BadGameFile{"LengthClaimsGigabytes", [] { return KnownFile("bad/length-huge.encoded"); }, "слишком велик"},
        BadGameFile{"StreamCut", [] { return KnownFile("bad/stream-cut.encoded"); }, "обрываются"},
        BadGameFile{"StreamRunsLong", [] { return KnownFile("bad/bytes-after-stream.encoded"); }, "длиннее"},
        BadGameFile{"NotZlib", [] { return KnownFile("bad/not-zlib.encoded"); }, "не распаковываются"}),
    [](const ::testing::TestParamInfo<BadGameFile>& info) { return std::string(info.param.name); });

// The player stops the own codec: the job ends at its next block, and
// nothing it would have written is left.
TEST_F(OwnCodecActionTest, StopEndsTheJobAndLeavesNoOutput)
{
    // Random bytes do not compress: tens of thousands of blocks to encode.
    QByteArray text(8 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(text.data()), text.size() / 4);
    const QString input = programFile("dec-l2.ini");
    ASSERT_TRUE(WriteBytes(input, text));

    CodecRunWatch watch;
    StopSoonAfterStart stopper(watch);
    session.codec = CodecKind::OwnCodec;
    session.runWatch = &watch;
    const CodecRequest request = EncodeRequest(workFolder, session, QStringLiteral("413"));
    QElapsedTimer clock;
    clock.start();
    const CodecResult result = RunCodec(request);
    EXPECT_EQ(result.failure, CodecFailure::Stopped) << result.message.toStdString();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(Exists(request.outputFile));
}

} // namespace
