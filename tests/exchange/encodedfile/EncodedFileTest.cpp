// SPDX-License-Identifier: GPL-3.0-or-later
// The encoded file's one definition: the format number in its header,
// "looks encoded" and "looks decoded".

#include "ActionTest.h"
#include "DecodedGameFile.h"
#include "EncodedFile.h"
#include "FakeCodec.h"

namespace {

// Pins down what four functions make of their input: EncodingNumberOf reads a file by path,
// LooksEncoded and LooksDecoded take bytes in memory, and IsEncodingNumber takes text. Encoded
// input comes either whole from fakecodec::Encode or as a hand-made header from Utf16Le, which
// puts a zero byte after each ASCII character and adds no byte order mark. The two tables feed
// parameterized suites in which a row's name ends its test's name, so names must be unique within
// a table.
QByteArray Utf16Le(const char* ascii)
{
    QByteArray out;
    for (const char* c = ascii; *c; ++c) {
        out += *c;
        out += '\0';
    }
    return out;
}

struct NumberCase {
    const char* name;
    QByteArray content;
    // Text rather than a number, so that leading zeros count: 007 must come back as 007, not 7.
    const char* expected;
};

class EncodingNumberOfTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(EncodingNumberOfTest, ReadsTheHeader)
{
    Scratch scratch;
    const QString file = scratch.path("l2.ini");
    WriteBytes(file, GetParam().content);
    EXPECT_EQ(EncodingNumberOf(file).toStdString(), GetParam().expected);
}

// The full header is 14 characters, 28 bytes in UTF-16. HeaderOnly has exactly those 28 and gives
// 121; HeaderCutShort has 26 and falls back to 280. SingleByteHeader repeats its 14 characters to
// reach 28 bytes as well, so it is refused for its missing zero bytes and not for its length.
INSTANTIATE_TEST_SUITE_P(
    Headers, EncodingNumberOfTest,
    ::testing::Values(
        NumberCase{"Encoded413", fakecodec::Encode(DecodedGameFile(), "413"), "413"},
        NumberCase{"LeadingZeros", fakecodec::Encode(DecodedGameFile(), "007"), "007"},
        NumberCase{"HeaderOnly", Utf16Le("Lineage2Ver121"), "121"},
        NumberCase{"PlainText", DecodedGameFile(), "280"},
        NumberCase{"Empty", QByteArray(), "280"},
        NumberCase{"HeaderCutShort", Utf16Le("Lineage2Ver12"), "280"},
        NumberCase{"LetterInNumber", Utf16Le("Lineage2Ver4a3xx"), "280"},
        NumberCase{"OtherMagic", Utf16Le("Lineage3Ver413xx"), "280"},
        NumberCase{"SingleByteHeader", QByteArray("Lineage2Ver413Lineage2Ver413"), "280"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(EncodingNumberOf, MissingFileGivesTheDefault)
{
    Scratch scratch;
    EXPECT_EQ(EncodingNumberOf(scratch.path("absent.ini")).toStdString(), "280");
    EXPECT_EQ(EncodingNumberOf(QString()).toStdString(), "280");
}

TEST(LooksEncoded, TellsEncodedFromOther)
{
    EXPECT_TRUE(LooksEncoded(fakecodec::Encode(DecodedGameFile(), "413")));
    EXPECT_TRUE(LooksEncoded(Utf16Le("Lineage2Ver999")));
    EXPECT_FALSE(LooksEncoded(Utf16Le("Lineage2Ver99")));
    EXPECT_FALSE(LooksEncoded(DecodedGameFile()));
    EXPECT_FALSE(LooksEncoded("This is not an encoded file.\r\n"));
    EXPECT_FALSE(LooksEncoded(QByteArray()));
}

struct DecodedCase {
    const char* name;
    QByteArray bytes;
    bool decoded;
};

class LooksDecodedTest : public ::testing::TestWithParam<DecodedCase> {};

TEST_P(LooksDecodedTest, NeedsASectionLine)
{
    EXPECT_EQ(LooksDecoded(GetParam().bytes), GetParam().decoded);
}

// A section line needs a name, may have blanks around it and need not come first.
// EncodedHeaderOverPlainBody does contain a [URL] line, yet the encoded header in front rules it
// out.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LooksDecodedTest,
    ::testing::Values(
        DecodedCase{"GameFile", DecodedGameFile(), true},
        DecodedCase{"Utf16WithMark", QByteArray("\xFF\xFE", 2) + Utf16Le("[URL]\r\nPort=7777\r\n"), true},
        DecodedCase{"Utf8WithMark", QByteArray("\xEF\xBB\xBF[URL]\nPort=7777\n"), true},
        DecodedCase{"IndentedSection", QByteArray("; first\r\n  [URL]  \r\nPort=7777"), true},
        DecodedCase{"NoSection", QByteArray("Port=7777\r\nMap=Entry.unr\r\n"), false},
        DecodedCase{"EmptySectionName", QByteArray("[]\r\nPort=7777\r\n"), false},
        DecodedCase{"Garbage", QByteArray("This is not an encoded file.\r\n"), false},
        DecodedCase{"EncodedFile", fakecodec::Encode("[URL]\r\nPort=7777\r\n", "413"), false},
        DecodedCase{"EncodedHeaderOverPlainBody", Utf16Le("Lineage2Ver413") + "\r\n[URL]\r\n", false},
        DecodedCase{"Empty", QByteArray(), false}),
    [](const ::testing::TestParamInfo<DecodedCase>& info) { return std::string(info.param.name); });

TEST(IsEncodingNumber, ThreeDigitsAndNothingElse)
{
    for (const char* good : {"413", "000", "280", "999"})
        EXPECT_TRUE(IsEncodingNumber(QString::fromLatin1(good))) << good;
    // A length check or number parsing alone would let some of these through: -41 has three
    // characters and parses as a number, and the last entry is three full-width digits, which are
    // Unicode digits but not ASCII.
    for (const char* bad : {"", "41", "4130", "41a", " 413", "4 3", "-41", "４１３"})
        EXPECT_FALSE(IsEncodingNumber(QString::fromUtf8(bad))) << bad;
}

} // namespace
