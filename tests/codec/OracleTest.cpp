// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle, run at test time, on what this build's encoder writes: it must
// decode every file back to its text, and encode every text to the same
// bytes. Needs python3 (the Windows build under Wine has none and skips).

#include "CodecTestSupport.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct OracleCase {
    const char* name;
    QByteArray (*text)();   // read when the test runs, not when the table is made
    int protocol;
};

void PrintTo(const OracleCase& item, std::ostream* out)
{
    *out << item.name;
}

class OracleTest : public ::testing::TestWithParam<OracleCase> {
protected:
    void SetUp() override
    {
        if (PythonForOracle().isEmpty())
            GTEST_SKIP() << "python3 is not on PATH, so the oracle cannot run here";
        ASSERT_TRUE(m_folder.isValid());
    }
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_folder;
};

TEST_P(OracleTest, DecodesWhatTheCodecEncodes)
{
    const OracleCase& item = GetParam();
    const QByteArray text = item.text();
    const EncodedSettings encoded = EncodeSettingsFile(text, item.protocol);
    ASSERT_EQ(encoded.problem, EncodeProblem::None);
    ASSERT_TRUE(WriteBytes(path("encoded"), encoded.file));

    const OracleRun run = RunOracle({QStringLiteral("decode"), path("encoded"), path("decoded")});
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.output.trimmed().toStdString(), "tool");
    EXPECT_TRUE(ReadBytes(path("decoded")) == text) << "the oracle decodes another text";
}

TEST_P(OracleTest, EncodesAsTheCodecDoes)
{
    const OracleCase& item = GetParam();
    const QByteArray text = item.text();
    ASSERT_TRUE(WriteBytes(path("text"), text));
    const OracleRun run = RunOracle({QStringLiteral("encode"), path("text"),
                                     QString::number(item.protocol), path("encoded")});
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QByteArray oracles = ReadBytes(path("encoded"));
    const EncodedSettings ours = EncodeSettingsFile(text, item.protocol);
    ASSERT_EQ(ours.problem, EncodeProblem::None);
    EXPECT_EQ(ours.file.size(), oracles.size());
    EXPECT_TRUE(ours.file == oracles) << "the two encodings differ";
    // And our decoder reads the oracle's file.
    const DecodedSettings decoded = DecodeSettingsFile(oracles);
    EXPECT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_TRUE(decoded.text == text);
}

// Texts the known answers do not hold: every protocol, the program's own
// line ends, bytes of every value, a text a little over a whole number of
// chunks.
QByteArray EveryByteValue()
{
    QByteArray bytes;
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>((value * 167 + round * 31) & 0xFF);
    }
    return bytes;
}

QByteArray RealisticLf()
{
    return RealisticPlain().replace("\r\n", "\n");
}

QByteArray OneZeroByte()
{
    return QByteArray(1, '\0');
}

QByteArray Nothing()
{
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OracleTest,
    ::testing::Values(OracleCase{"Realistic411", RealisticPlain, 411},
                      OracleCase{"Realistic412", RealisticPlain, 412},
                      OracleCase{"Realistic413", RealisticPlain, 413},
                      OracleCase{"Realistic414", RealisticPlain, 414},
                      OracleCase{"RealisticLf", RealisticLf, 413},
                      OracleCase{"EveryByteValue", EveryByteValue, 413},
                      OracleCase{"OneZeroByte", OneZeroByte, 412},
                      OracleCase{"Empty", Nothing, 414}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

} // namespace
