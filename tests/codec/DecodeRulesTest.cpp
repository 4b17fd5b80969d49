// SPDX-License-Identifier: GPL-3.0-or-later
// How the decoder picks its key, what it leaves unchecked, cancellation and
// use from several threads.

#include "CodecTestSupport.h"
#include "EncodedHeader.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray TestKeyFile()
{
    return KnownFile(QStringLiteral("test-key-413.encoded"));
}

// The game does not check the tail, so neither does the decoder.
TEST(DecodeRules, IgnoresTheTail)
{
    QByteArray file = RealisticEncoded();
    file.replace(file.size() - kTailSize, kTailSize, QByteArray(kTailSize, '\x5A'));
    const DecodedSettings decoded = DecodeSettingsFile(file);
    ASSERT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_TRUE(decoded.text == RealisticPlain());
}

TEST(DecodeRules, TriesTheToolKeyFirst)
{
    CodecKeys keys = KeysWithTestGameKey(413);
    keys.toolDecode = TestGameKey().publicHalf;
    const DecodedSettings decoded = DecodeSettingsFile(TestKeyFile(), keys);
    ASSERT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_EQ(decoded.key, KeyUsed::Tool);
}

// Only the game key of the protocol the header names is tried.
TEST(DecodeRules, TakesTheGameKeyOfTheHeadersProtocol)
{
    const QByteArray as412 = TestKeyFile().replace(0, kHeaderSize, EncodedHeader(412));
    EXPECT_EQ(DecodeSettingsFile(as412, KeysWithTestGameKey(413)).problem, DecodeProblem::UnknownKey);

    const DecodedSettings decoded = DecodeSettingsFile(as412, KeysWithTestGameKey(412));
    ASSERT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_EQ(decoded.key, KeyUsed::Game);
    EXPECT_EQ(decoded.protocol, 412);
    EXPECT_TRUE(decoded.text == KnownFile(QStringLiteral("test-key-413.plain")));
}

// A damaged stream still says which key laid the blocks out.
TEST(DecodeRules, AStreamFaultNamesTheKeyThatFitted)
{
    const DecodedSettings decoded = DecodeSettingsFile(KnownFile(QStringLiteral("bad/stream-cut.encoded")));
    EXPECT_EQ(decoded.problem, DecodeProblem::StreamEndsEarly);
    EXPECT_EQ(decoded.key, KeyUsed::Tool);
}

// A key table from elsewhere may hold a key no block arithmetic can use;
// such a key never fits, and nothing divides by zero.
struct UnusableKeyCase {
    const char* name;
    QByteArray modulus;
};

void PrintTo(const UnusableKeyCase& item, std::ostream* out)
{
    *out << item.name;
}

class UnusableKeyTest : public ::testing::TestWithParam<UnusableKeyCase> {};

TEST_P(UnusableKeyTest, NeverFits)
{
    CodecKeys keys = BuiltInCodecKeys();
    keys.gameDecode.insert(413, RsaKey{GetParam().modulus, QByteArray::fromHex("35")});
    const DecodedSettings decoded = DecodeSettingsFile(TestKeyFile(), keys);
    EXPECT_EQ(decoded.problem, DecodeProblem::UnknownKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnusableKeyTest,
    ::testing::Values(UnusableKeyCase{"Empty", QByteArray()}, UnusableKeyCase{"Zero", QByteArray(128, '\0')},
                      UnusableKeyCase{"One", QByteArray::fromHex("01")},
                      UnusableKeyCase{"LongerThanABlock", QByteArray::fromHex("01") + QByteArray(128, '\0')}),
    [](const ::testing::TestParamInfo<UnusableKeyCase>& info) { return std::string(info.param.name); });

TEST(Cancel, ASetFlagStopsADecode)
{
    const std::atomic<bool> cancel{true};
    const DecodedSettings decoded = DecodeSettingsFile(RealisticEncoded(), BuiltInCodecKeys(), &cancel);
    EXPECT_EQ(decoded.problem, DecodeProblem::Cancelled);
    EXPECT_EQ(decoded.protocol, 413);
    EXPECT_TRUE(decoded.text.isEmpty());
}

TEST(Cancel, ASetFlagStopsAnEncode)
{
    const std::atomic<bool> cancel{true};
    const EncodedSettings encoded = EncodeSettingsFile(RealisticPlain(), 413, BuiltInCodecKeys(), &cancel);
    EXPECT_EQ(encoded.problem, EncodeProblem::Cancelled);
    EXPECT_TRUE(encoded.file.isEmpty());
}

TEST(Cancel, AClearFlagChangesNothing)
{
    const std::atomic<bool> cancel{false};
    const EncodedSettings encoded = EncodeSettingsFile(RealisticPlain(), 413, BuiltInCodecKeys(), &cancel);
    ASSERT_EQ(encoded.problem, EncodeProblem::None);
    EXPECT_TRUE(encoded.file == RealisticEncoded());
    const DecodedSettings decoded = DecodeSettingsFile(encoded.file, BuiltInCodecKeys(), &cancel);
    ASSERT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_TRUE(decoded.text == RealisticPlain());
}

// libgcrypt is set up by whichever thread comes first; runs on several
// threads at once give what one thread gives.
TEST(Threads, RunsOnSeveralThreadsAtOnce)
{
    const QByteArray file = RealisticEncoded();
    const QByteArray text = RealisticPlain();
    constexpr int kThreads = 4;
    std::vector<DecodedSettings> decoded(kThreads);
    std::vector<EncodedSettings> encoded(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            decoded[i] = DecodeSettingsFile(file);
            encoded[i] = EncodeSettingsFile(text, 413);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(decoded[i].problem, DecodeProblem::None);
        EXPECT_TRUE(decoded[i].text == text);
        EXPECT_TRUE(encoded[i].file == file);
    }
}

} // namespace
