// SPDX-License-Identifier: GPL-3.0-or-later
// What the encoder refuses, and the frame it writes around the blocks.

#include "CodecTestSupport.h"
#include "EncodedHeader.h"
#include "JoinedStream.h"
#include "RsaBlockCipher.h"

#include <gtest/gtest.h>

namespace {

class ProtocolTest : public ::testing::TestWithParam<int> {};

TEST_P(ProtocolTest, OnlyProtocols411To414AreWritten)
{
    const int protocol = GetParam();
    const bool own = protocol >= 411 && protocol <= 414;
    EXPECT_EQ(OwnCodecEncodes(protocol), own);
    const EncodedSettings encoded = EncodeSettingsFile(QByteArray("[Engine.Engine]\r\n"), protocol);
    EXPECT_EQ(encoded.problem, own ? EncodeProblem::None : EncodeProblem::ProtocolNotSupported);
    EXPECT_EQ(encoded.file.isEmpty(), !own);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ProtocolTest,
                         ::testing::Values(-1, 0, 111, 120, 121, 211, 212, 410, 411, 412, 413, 414, 415, 999, 1000));

TEST(Encode, RefusesATextAboveTheCap)
{
    const EncodedSettings encoded = EncodeSettingsFile(QByteArray(kMaxTextSize + 1, 'A'), 413);
    EXPECT_EQ(encoded.problem, EncodeProblem::TooLarge);
    EXPECT_TRUE(encoded.file.isEmpty());
}

// The header names the protocol typed, the tail carries the CRC-32 of all
// before it and zeros elsewhere, and the body is whole blocks.
class FrameTest : public ::testing::TestWithParam<int> {};

TEST_P(FrameTest, WrapsTheBlocks)
{
    const int protocol = GetParam();
    const QByteArray text = KnownFile(QStringLiteral("utf16-bom.plain"));
    const QByteArray file = EncodeSettingsFile(text, protocol).file;
    ASSERT_GE(file.size(), kHeaderSize + kBlockSize + kTailSize);

    const QByteArray expectedHeader = QStringLiteral("Lineage2Ver%1").arg(protocol).toUtf8();
    QByteArray header;
    for (char c : expectedHeader)
        header.append(c).append('\0');
    EXPECT_EQ(file.left(kHeaderSize).toHex().toStdString(), header.toHex().toStdString());

    EXPECT_EQ((file.size() - kHeaderSize - kTailSize) % kBlockSize, 0);
    const QByteArray tail = file.right(kTailSize);
    EXPECT_EQ(tail.left(kTailCrcOffset), QByteArray(kTailCrcOffset, '\0'));
    EXPECT_EQ(tail.mid(kTailCrcOffset + 4), QByteArray(kTailSize - kTailCrcOffset - 4, '\0'));
    EXPECT_EQ(CrcInTail(file), Crc32(file.chopped(kTailSize)));

    const DecodedSettings decoded = DecodeSettingsFile(file);
    EXPECT_EQ(decoded.protocol, protocol);
    EXPECT_TRUE(decoded.text == text);
}

INSTANTIATE_TEST_SUITE_P(Protocols, FrameTest, ::testing::Values(411, 412, 413, 414));

} // namespace
