// SPDX-License-Identifier: GPL-3.0-or-later
// Files players receive from others: each fault is its own problem, never a
// crash and never a text. Every bad file is a good one changed as little as
// the fault needs; those that need a private key to make (a block laid out
// wrongly, a damaged stream inside the blocks) come from the oracle, in
// known/bad (see known/MANIFEST).

#include "CodecTestSupport.h"
#include "EncodedHeader.h"
#include "RsaBlockCipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray Good(const char* name)
{
    return KnownFile(QString::fromLatin1(name) + ".encoded");
}

QByteArray WithByte(QByteArray file, qsizetype offset, char value)
{
    file[offset] = value;
    return file;
}

QByteArray WithProtocol(QByteArray file, int protocol)
{
    return file.replace(0, kHeaderSize, EncodedHeader(protocol));
}

// The block at index replaced by a number as 128 big-endian bytes.
QByteArray WithBlock(QByteArray file, int index, const QByteArray& number)
{
    QByteArray block = QByteArray(kBlockSize - number.size(), '\0') + number;
    return file.replace(kHeaderSize + index * kBlockSize, kBlockSize, block);
}

// A big-endian number minus one (the numbers here end in a non-zero byte).
QByteArray MinusOne(QByteArray number)
{
    number[number.size() - 1] = static_cast<char>(number.back() - 1);
    return number;
}

QByteArray Modulus413()
{
    return BuiltInCodecKeys().gameDecode.value(413).modulus;
}

QByteArray ToolModulus()
{
    return BuiltInCodecKeys().toolDecode.modulus;
}

enum class Keys { BuiltIn, TestKeyAs413, ToolOnly };

struct BadCase {
    const char* name;
    const char* knownFile;    // a file under known/, or
    QByteArray (*make)();     // the change to a good file
    Keys keys;
    DecodeProblem problem;
    int protocol;             // what the result names
};

BadCase Made(const char* name, QByteArray (*make)(), DecodeProblem problem, int protocol, Keys keys = Keys::BuiltIn)
{
    return {name, nullptr, make, keys, problem, protocol};
}

BadCase FromOracle(const char* file, DecodeProblem problem, Keys keys = Keys::BuiltIn)
{
    return {file, file, nullptr, keys, problem, 413};
}

void PrintTo(const BadCase& item, std::ostream* out)
{
    *out << item.name;
}

class BadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInputTest, ReportsItsProblem)
{
    const BadCase& item = GetParam();
    const QByteArray file = item.knownFile ? KnownFile(QStringLiteral("bad/%1.encoded").arg(item.knownFile)) : item.make();
    CodecKeys keys = BuiltInCodecKeys();
    if (item.keys == Keys::TestKeyAs413)
        keys = KeysWithTestGameKey(413);
    else if (item.keys == Keys::ToolOnly)
        keys = ToolKeysOnly();

    const DecodedSettings decoded = DecodeSettingsFile(file, keys);
    EXPECT_EQ(decoded.problem, item.problem);
    EXPECT_EQ(decoded.protocol, item.protocol);
    EXPECT_TRUE(decoded.text.isEmpty());
}

using P = DecodeProblem;

const BadCase kBadCases[] = {
    // Too short for a header, or for header + one block + tail.
    Made("Empty", [] { return QByteArray(); }, P::TooShort, 0),
    Made("HalfAHeader", [] { return RealisticEncoded().left(kHeaderSize / 2); }, P::TooShort, 0),
    Made("HeaderAndTailOnly", [] { return RealisticEncoded().left(kHeaderSize) + RealisticEncoded().right(kTailSize); },
         P::TooShort, 413),
    Made("OneByteShortOfABlock", [] { return Good("one-byte").chopped(1); }, P::TooShort, 413),

    // Not the header.
    Made("MagicLetterChanged", [] { return WithByte(RealisticEncoded(), 0, 'l'); }, P::NoHeader, 0),
    Made("LetterInProtocol", [] { return WithByte(RealisticEncoded(), kHeaderSize - 4, 'x'); }, P::NoHeader, 0),
    Made("HighByteInHeader", [] { return WithByte(RealisticEncoded(), 1, '\x04'); }, P::NoHeader, 0),
    Made("HighByteInProtocol", [] { return WithByte(RealisticEncoded(), kHeaderSize - 1, '\x01'); }, P::NoHeader, 0),
    Made("PlainText", [] { return KnownFile("realistic-crlf.plain"); }, P::NoHeader, 0),
    Made("Utf16PlainText", [] { return KnownFile("utf16-bom.plain"); }, P::NoHeader, 0),

    // Protocols this codec leaves alone, with their number.
    Made("Xor111", [] { return WithProtocol(RealisticEncoded(), 111); }, P::OtherProtocol, 111),
    Made("Xor120", [] { return WithProtocol(RealisticEncoded(), 120); }, P::OtherProtocol, 120),
    Made("Xor121", [] { return WithProtocol(RealisticEncoded(), 121); }, P::OtherProtocol, 121),
    Made("Blowfish211", [] { return WithProtocol(RealisticEncoded(), 211); }, P::OtherProtocol, 211),
    Made("Blowfish212", [] { return WithProtocol(RealisticEncoded(), 212); }, P::OtherProtocol, 212),
    Made("JustBelow410", [] { return WithProtocol(RealisticEncoded(), 410); }, P::OtherProtocol, 410),
    Made("JustAbove415", [] { return WithProtocol(RealisticEncoded(), 415); }, P::OtherProtocol, 415),
    Made("ShortFileOfOtherProtocol", [] { return EncodedHeader(121) + QByteArray(12, 'x'); }, P::OtherProtocol, 121),

    // Not whole blocks.
    Made("ByteCutFromBody", [] { return RealisticEncoded().remove(kHeaderSize + 300, 1); }, P::NotWholeBlocks, 413),
    Made("ByteAddedBeforeTail", [] { return RealisticEncoded().insert(RealisticEncoded().size() - kTailSize, 'x'); },
         P::NotWholeBlocks, 413),
    Made("TailCutShort", [] { return RealisticEncoded().chopped(1); }, P::NotWholeBlocks, 413),

    // A block no key's modulus admits; one below it is merely a wrong key.
    Made("BlockAllOnes", [] { return WithBlock(RealisticEncoded(), 5, QByteArray(kBlockSize, '\xFF')); },
         P::BlockOutOfRange, 413),
    Made("BlockIs413sModulus", [] { return WithBlock(RealisticEncoded(), 0, Modulus413()); }, P::BlockOutOfRange, 413),
    Made("BlockOneBelow413sModulus", [] { return WithBlock(RealisticEncoded(), 0, MinusOne(Modulus413())); },
         P::UnknownKey, 413),
    Made("BlockIsToolModulusNoGameKey", [] { return WithBlock(RealisticEncoded(), 29, ToolModulus()); },
         P::BlockOutOfRange, 413, Keys::ToolOnly),
    Made("BlockOneBelowToolModulusNoGameKey", [] { return WithBlock(RealisticEncoded(), 29, MinusOne(ToolModulus())); },
         P::UnknownKey, 413, Keys::ToolOnly),

    // Blocks that no key lays out: a flipped bit, a server's own key (the
    // test key plays one), or a layout fault made with the test key.
    Made("BitFlippedInBlock", [] { return WithByte(RealisticEncoded(), kHeaderSize + 200, RealisticEncoded()[kHeaderSize + 200] ^ 1); },
         P::UnknownKey, 413),
    Made("ServersOwnKey", [] { return Good("test-key-413"); }, P::UnknownKey, 413),
    FromOracle("layout-length-zero", P::UnknownKey, Keys::TestKeyAs413),
    FromOracle("layout-length-125", P::UnknownKey, Keys::TestKeyAs413),
    FromOracle("layout-length-123", P::UnknownKey, Keys::TestKeyAs413),
    FromOracle("layout-byte-before-length", P::UnknownKey, Keys::TestKeyAs413),
    FromOracle("layout-byte-before-chunk", P::UnknownKey, Keys::TestKeyAs413),
    FromOracle("layout-byte-after-chunk", P::UnknownKey, Keys::TestKeyAs413),

    // The stream inside well-formed blocks.
    FromOracle("length-huge", P::LengthTooLarge),
    FromOracle("length-over-cap", P::LengthTooLarge),
    FromOracle("length-one-more", P::StreamEndsEarly),
    FromOracle("stream-cut", P::StreamEndsEarly),
    FromOracle("length-field-cut", P::StreamEndsEarly),
    FromOracle("length-one-less", P::StreamRunsLong),
    FromOracle("bytes-after-stream", P::StreamRunsLong),
    FromOracle("not-zlib", P::NotZlib),
    FromOracle("raw-deflate", P::NotZlib),
    FromOracle("bad-checksum", P::NotZlib),
};

INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

} // namespace
