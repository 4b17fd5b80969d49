// SPDX-License-Identifier: GPL-3.0-or-later
// Known answers made by the oracle (oracle/make_known.py): the decoder must
// give back each text, and the encoder must write each file byte for byte.

#include "CodecTestSupport.h"
#include "EncodedHeader.h"
#include "JoinedStream.h"

#include <QFile>

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace {

struct KnownAnswer {
    const char* name;
    int protocol;
    KeyUsed key;   // Game: made with the test key standing in for the protocol's game key
};

const KnownAnswer kKnownAnswers[] = {
    {"realistic-crlf", 413, KeyUsed::Tool},
    {"utf16-bom", 411, KeyUsed::Tool},
    {"one-chunk", 414, KeyUsed::Tool},
    {"chunk-plus-one", 413, KeyUsed::Tool},
    {"two-chunks", 412, KeyUsed::Tool},
    {"one-byte", 413, KeyUsed::Tool},
    {"empty", 413, KeyUsed::Tool},
    {"at-cap", 413, KeyUsed::Tool},
    {"test-key-413", 413, KeyUsed::Game},
};

QByteArray PlainOf(const KnownAnswer& answer)
{
    if (std::string(answer.name) == "at-cap")
        return AtCapText();
    return KnownFile(QString::fromLatin1(answer.name) + ".plain");
}

CodecKeys KeysFor(const KnownAnswer& answer)
{
    return answer.key == KeyUsed::Game ? KeysWithTestGameKey(answer.protocol) : BuiltInCodecKeys();
}

void PrintTo(const KnownAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

class KnownAnswerTest : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(KnownAnswerTest, DecodesToTheText)
{
    const KnownAnswer& answer = GetParam();
    const DecodedSettings decoded =
        DecodeSettingsFile(KnownFile(QString::fromLatin1(answer.name) + ".encoded"), KeysFor(answer));
    ASSERT_EQ(decoded.problem, DecodeProblem::None);
    EXPECT_EQ(decoded.protocol, answer.protocol);
    EXPECT_EQ(decoded.key, answer.key);
    const QByteArray plain = PlainOf(answer);
    EXPECT_EQ(decoded.text.size(), plain.size());
    EXPECT_TRUE(decoded.text == plain) << "the decoded text differs from " << answer.name << ".plain";
}

// Both sides use zlib's level 6 and the block arithmetic has no randomness,
// so the files must be equal to the byte. The files were made with the zlib
// MANIFEST names; a zlib whose deflate differs would show here first (the
// oracle test then still checks the layers by decoding).
TEST_P(KnownAnswerTest, EncodesToTheSameBytes)
{
    const KnownAnswer& answer = GetParam();
    CodecKeys keys = BuiltInCodecKeys();
    if (answer.key == KeyUsed::Game)   // the encoder writes with whatever toolEncode holds
        keys.toolEncode = TestGameKey().privateHalf;
    const EncodedSettings encoded = EncodeSettingsFile(PlainOf(answer), answer.protocol, keys);
    ASSERT_EQ(encoded.problem, EncodeProblem::None);
    const QByteArray expected = KnownFile(QString::fromLatin1(answer.name) + ".encoded");
    EXPECT_EQ(encoded.file.size(), expected.size());
    EXPECT_TRUE(encoded.file == expected)
        << "the encoding of " << answer.name << " differs from the oracle's; zlib here is " << zlibVersion()
        << ", the known answers name theirs in known/MANIFEST: "
        << KnownFile(QStringLiteral("MANIFEST")).left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, KnownAnswerTest, ::testing::ValuesIn(kKnownAnswers),
                         [](const ::testing::TestParamInfo<KnownAnswer>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

// The stream inside the blocks on its own, for the two files the oracle
// wrote it for: read to the text, and written to the same bytes.
class JoinedKnownAnswerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(JoinedKnownAnswerTest, ReadsAndWritesTheStream)
{
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray joined = KnownFile(name + ".joined");
    const QByteArray plain = KnownFile(name + ".plain");
    const JoinedText read = ReadJoinedStream(joined);
    ASSERT_EQ(read.problem, DecodeProblem::None);
    EXPECT_TRUE(read.text == plain);
    EXPECT_TRUE(MakeJoinedStream(plain) == joined) << "zlib here is " << zlibVersion();
}

INSTANTIATE_TEST_SUITE_P(Files, JoinedKnownAnswerTest, ::testing::Values("realistic-crlf", "utf16-bom"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "utf16-bom" ? std::string("utf16_bom")
                                                                           : std::string("realistic_crlf");
                         });

// The program's key table is typed apart from the oracle's (oracle/keys.txt):
// a slip in a game key, which no file of ours can show, shows here.
TEST(BuiltInKeys, MatchTheOraclesKeyFile)
{
    QFile file(QStringLiteral(QUELLMARK_CODEC_ORACLE_KEYS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << QUELLMARK_CODEC_ORACLE_KEYS;
    QMap<QByteArray, QByteArray> fields;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.lastIndexOf(':');
        if (!line.startsWith('#') && colon > 0)
            fields.insert(line.left(colon).trimmed(), QByteArray::fromHex(line.mid(colon + 1).trimmed()));
    }
    const CodecKeys& keys = BuiltInCodecKeys();
    EXPECT_EQ(keys.toolDecode.modulus.toHex(), fields.value("l2encdec modulus").toHex());
    EXPECT_EQ(keys.toolEncode.modulus.toHex(), fields.value("l2encdec modulus").toHex());
    EXPECT_EQ(keys.toolDecode.exponent.toHex(), fields.value("l2encdec decode exponent").toHex());
    EXPECT_EQ(keys.toolEncode.exponent.toHex(), fields.value("l2encdec encode exponent").toHex());
    EXPECT_EQ(keys.gameDecode.keys(), (QList<int>{411, 412, 413, 414}));
    for (int protocol : {411, 412, 413, 414}) {
        SCOPED_TRACE(protocol);
        const QByteArray name = QByteArray::number(protocol);
        ASSERT_FALSE(fields.value(name + " modulus").isEmpty());
        EXPECT_EQ(keys.gameDecode.value(protocol).modulus.toHex(), fields.value(name + " modulus").toHex());
        EXPECT_EQ(keys.gameDecode.value(protocol).exponent.toHex(), fields.value(name + " exponent").toHex());
    }
}

} // namespace
