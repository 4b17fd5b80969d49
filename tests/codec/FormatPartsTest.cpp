// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the format one by one: header, CRC, block layout and the
// joined stream, each checked against values worked out by hand.

#include "BlockLayout.h"
#include "CodecTestSupport.h"
#include "EncodedHeader.h"
#include "JoinedStream.h"
#include "RsaBlockCipher.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

QByteArray Utf16(const char* ascii)
{
    QByteArray out;
    for (const char* c = ascii; *c; ++c)
        out.append(*c).append('\0');
    return out;
}

TEST(Header, SpellsTheProtocolInThreeDigits)
{
    EXPECT_EQ(EncodedHeader(413), Utf16("Lineage2Ver413"));
    EXPECT_EQ(EncodedHeader(7), Utf16("Lineage2Ver007"));
    EXPECT_EQ(EncodedHeader(0).size(), kHeaderSize);
}

struct HeaderCase {
    const char* name;
    QByteArray bytes;
    int protocol;
};

void PrintTo(const HeaderCase& item, std::ostream* out)
{
    *out << item.name;
}

class HeaderParseTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderParseTest, ReadsTheProtocol)
{
    EXPECT_EQ(ProtocolOfHeader(GetParam().bytes), GetParam().protocol);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderParseTest,
    ::testing::Values(HeaderCase{"Protocol413", Utf16("Lineage2Ver413"), 413},
                      HeaderCase{"LeadingZeros", Utf16("Lineage2Ver041"), 41},
                      HeaderCase{"FollowedByMore", Utf16("Lineage2Ver121") + "more", 121},
                      HeaderCase{"OneByteShort", Utf16("Lineage2Ver413").chopped(1), -1},
                      HeaderCase{"LowerCase", Utf16("lineage2Ver413"), -1},
                      HeaderCase{"LetterForDigit", Utf16("Lineage2Ver4I3"), -1},
                      HeaderCase{"SpaceForDigit", Utf16("Lineage2Ver 13"), -1},
                      HeaderCase{"EightBitText", QByteArray("Lineage2Ver413Lineage2Ver413"), -1},
                      HeaderCase{"BigEndian", QByteArray(1, '\0') + Utf16("Lineage2Ver413").chopped(1), -1}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The CRC-32 every implementation of zlib's CRC gives for "123456789".
TEST(Crc, IsZlibsCrc32)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(QByteArray()), 0u);
    const QByteArray tail = EncodedTail("123456789");
    EXPECT_EQ(tail.toHex().toStdString(), "000000000000000000000000" "2639f4cb" "00000000");
}

// Where a chunk of each length starts: right-aligned to 4 bytes.
struct PlaceCase {
    int length;
    int offset;
};

class ChunkPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ChunkPlaceTest, LaysOutAndFindsTheChunk)
{
    const PlaceCase place = GetParam();
    QByteArray chunk(place.length, '\0');
    for (int i = 0; i < place.length; ++i)
        chunk[i] = static_cast<char>(0x80 + i);   // no zero byte: each must land where it belongs
    char block[kBlockSize];
    LayOutChunk(chunk.constData(), place.length, block);

    QByteArray expected(kBlockSize, '\0');
    expected[3] = static_cast<char>(place.length);
    expected.replace(place.offset, place.length, chunk);
    EXPECT_EQ(QByteArray(block, kBlockSize).toHex().toStdString(), expected.toHex().toStdString());

    const ChunkPlace found = FindChunk(block);
    EXPECT_EQ(found.offset, place.offset);
    EXPECT_EQ(found.length, place.length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ChunkPlaceTest,
                         ::testing::Values(PlaceCase{1, 124}, PlaceCase{2, 124}, PlaceCase{3, 124},
                                           PlaceCase{4, 124}, PlaceCase{5, 120}, PlaceCase{8, 120},
                                           PlaceCase{9, 116}, PlaceCase{121, 4}, PlaceCase{123, 4},
                                           PlaceCase{124, 4}));

// Every non-zero byte outside the chunk, and every length byte outside
// 1..124, makes the block not the format's.
TEST(ChunkPlace, ANonZeroByteAnywhereElseIsRefused)
{
    for (int length : {1, 3, 5, 124}) {
        char laidOut[kBlockSize];
        const QByteArray chunk(length, '\x7F');
        LayOutChunk(chunk.constData(), length, laidOut);
        const int offset = kBlockSize - ((length + 3) & ~3);
        for (int i = 0; i < kBlockSize; ++i) {
            if (i == 3 || (i >= offset && i < offset + length))
                continue;
            char block[kBlockSize];
            std::memcpy(block, laidOut, kBlockSize);
            block[i] = 1;
            EXPECT_EQ(FindChunk(block).length, 0) << "length " << length << ", byte " << i;
        }
    }
    for (int lengthByte : {0, 125, 128, 255}) {
        char block[kBlockSize] = {};
        block[3] = static_cast<char>(lengthByte);
        EXPECT_EQ(FindChunk(block).length, 0) << "length byte " << lengthByte;
    }
}

QByteArray Joined(qint64 stated, const QByteArray& stream)
{
    QByteArray joined(4, '\0');
    qToLittleEndian(static_cast<quint32>(stated), joined.data());
    return joined + stream;
}

QByteArray Zlib(const QByteArray& text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.constData()),
              static_cast<uLong>(text.size()), 9);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

struct StreamCase {
    const char* name;
    QByteArray joined;
    DecodeProblem problem;
};

void PrintTo(const StreamCase& item, std::ostream* out)
{
    *out << item.name;
}

class JoinedStreamTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(JoinedStreamTest, ReadsOrRefuses)
{
    const JoinedText read = ReadJoinedStream(GetParam().joined);
    EXPECT_EQ(read.problem, GetParam().problem);
    if (read.problem != DecodeProblem::None) {
        EXPECT_TRUE(read.text.isEmpty());
    }
}

// A text past the first output buffer (64 KiB), so the buffer must grow.
QByteArray LongText()
{
    QByteArray text;
    for (int i = 0; text.size() < 200000; ++i)
        text += "Line" + QByteArray::number(i * 7919 % 100003) + "\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, JoinedStreamTest,
    ::testing::Values(StreamCase{"Nothing", QByteArray(), DecodeProblem::StreamEndsEarly},
                      StreamCase{"LengthOnly", Joined(0, QByteArray()), DecodeProblem::StreamEndsEarly},
                      StreamCase{"EmptyText", Joined(0, Zlib(QByteArray())), DecodeProblem::None},
                      StreamCase{"EmptyTextStatedOne", Joined(1, Zlib(QByteArray())), DecodeProblem::StreamEndsEarly},
                      StreamCase{"OneByteStatedNone", Joined(0, Zlib("x")), DecodeProblem::StreamRunsLong},
                      StreamCase{"LongText", Joined(LongText().size(), Zlib(LongText())), DecodeProblem::None},
                      StreamCase{"LongTextOneShort", Joined(LongText().size() - 1, Zlib(LongText())),
                                 DecodeProblem::StreamRunsLong},
                      StreamCase{"LongTextOneOver", Joined(LongText().size() + 1, Zlib(LongText())),
                                 DecodeProblem::StreamEndsEarly},
                      StreamCase{"AtTheCapButEmpty", Joined(kMaxTextSize, Zlib(QByteArray())),
                                 DecodeProblem::StreamEndsEarly},
                      StreamCase{"OneAboveTheCap", Joined(kMaxTextSize + 1, Zlib(QByteArray())),
                                 DecodeProblem::LengthTooLarge},
                      StreamCase{"Largest", Joined(0xFFFFFFFFu, Zlib(QByteArray())), DecodeProblem::LengthTooLarge},
                      StreamCase{"PresetDictionary", Joined(1, QByteArray::fromHex("78bb00000001")),
                                 DecodeProblem::NotZlib}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(JoinedStream, WritesTheLengthAndALevel6Stream)
{
    const QByteArray text = LongText();
    const QByteArray joined = MakeJoinedStream(text);
    EXPECT_EQ(qFromLittleEndian<quint32>(joined.constData()), static_cast<quint32>(text.size()));
    // 0x78 0x9C: deflate with a 32 KiB window at the default level.
    EXPECT_EQ(joined.mid(4, 2).toHex().toStdString(), "789c");
    const JoinedText read = ReadJoinedStream(joined);
    ASSERT_EQ(read.problem, DecodeProblem::None);
    EXPECT_TRUE(read.text == text);
}

// The encoder's arithmetic on the tool key's two primes gives what the plain
// arithmetic gives; a pair whose exponents do not belong together keeps to
// the plain one.
TEST(BlockCipher, RunsOnThePrimesOfAMatchingPairWithTheSameResults)
{
    const CodecKeys& keys = BuiltInCodecKeys();
    struct Pair {
        const char* name;
        RsaKey privateHalf;
        QByteArray publicExponent;
        bool primes;
    };
    const Pair pairs[] = {
        {"tool pair", keys.toolEncode, keys.toolDecode.exponent, true},
        {"test pair", TestGameKey().privateHalf, TestGameKey().publicHalf.exponent, true},
        {"test key with the tool's exponent", TestGameKey().privateHalf, keys.toolDecode.exponent, false},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        RsaBlockCipher plain(pair.privateHalf);
        RsaBlockCipher fast(pair.privateHalf, pair.publicExponent);
        EXPECT_FALSE(plain.usesPrimes());
        for (int seed = 0; seed < 8; ++seed) {
            char block[kBlockSize];
            for (int i = 0; i < kBlockSize; ++i)
                block[i] = static_cast<char>(i == 0 ? seed : (i * 131 + seed * 17) & 0xFF);   // below either modulus
            char byPlain[kBlockSize];
            char byFast[kBlockSize];
            ASSERT_TRUE(plain.transform(block, byPlain));
            ASSERT_TRUE(fast.transform(block, byFast));
            EXPECT_EQ(QByteArray(byFast, kBlockSize).toHex(), QByteArray(byPlain, kBlockSize).toHex()) << seed;
        }
        EXPECT_EQ(fast.usesPrimes(), pair.primes);
    }
}

} // namespace
