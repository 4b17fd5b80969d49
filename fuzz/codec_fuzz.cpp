// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the codec. For any bytes:
// - decoding them as a settings file, with the built-in keys and with the
//   tests' key pair standing in for the game's keys, does not crash, hang,
//   throw or allocate much beyond the 16 MiB text cap (run-fuzz.sh sets a
//   malloc limit);
// - a refusal carries no text; a decoded text encodes again, and that file
//   decodes to the same text;
// - read as the stream inside the blocks (which a changed block cannot
//   reach: any change to a block scrambles what it decrypts to), the bytes
//   give either a problem or a text of exactly the stated length.
// Any violation aborts, which libFuzzer reports with the input.

#include "JoinedStream.h"
#include "SettingsCodec.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, DecodeProblem problem = DecodeProblem::None)
{
    std::fprintf(stderr, "codec_fuzz: %s (%s)\n", what, DecodeProblemName(problem));
    std::abort();
}

QByteArray HexField(const QByteArray& table, const QByteArray& name)
{
    for (const QByteArray& line : table.split('\n')) {
        const qsizetype colon = line.lastIndexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == name)
            return QByteArray::fromHex(line.mid(colon + 1).trimmed());
    }
    Fail("the test key file lacks a field");
}

// The built-in table with the tests' key as the game key of every protocol.
CodecKeys LoadTestKeys()
{
    QFile file(QStringLiteral(QUELLMARK_CODEC_TEST_KEY));
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " QUELLMARK_CODEC_TEST_KEY);
    const QByteArray table = file.readAll();
    const RsaKey key{HexField(table, "modulus"), HexField(table, "public exponent")};
    CodecKeys keys = BuiltInCodecKeys();
    for (int protocol = 411; protocol <= 414; ++protocol)
        keys.gameDecode.insert(protocol, key);
    return keys;
}

const CodecKeys* g_testKeys = nullptr;

void CheckDecode(const QByteArray& file, const CodecKeys& keys)
{
    const DecodedSettings decoded = DecodeSettingsFile(file, keys);
    if (decoded.problem != DecodeProblem::None) {
        if (!decoded.text.isEmpty())
            Fail("a refusal carries a text", decoded.problem);
        if (decoded.problem == DecodeProblem::OtherProtocol && OwnCodecEncodes(decoded.protocol))
            Fail("a protocol of our own called other", decoded.problem);
        return;
    }
    if (decoded.text.size() > kMaxTextSize)
        Fail("a text above the cap");
    const EncodedSettings again = EncodeSettingsFile(decoded.text, decoded.protocol, keys);
    if (again.problem != EncodeProblem::None)
        Fail("a decoded text does not encode again");
    const DecodedSettings back = DecodeSettingsFile(again.file, keys);
    if (back.problem != DecodeProblem::None || back.text != decoded.text || back.key != KeyUsed::Tool)
        Fail("a decoded text does not come back through an encode", back.problem);
}

void CheckStream(const QByteArray& joined)
{
    const JoinedText read = ReadJoinedStream(joined);
    if (read.problem != DecodeProblem::None) {
        if (!read.text.isEmpty())
            Fail("a refused stream carries a text", read.problem);
        return;
    }
    if (joined.size() < 4 || read.text.size() != qFromLittleEndian<quint32>(joined.constData()))
        Fail("a stream read to another length than it states");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const CodecKeys keys = LoadTestKeys();
    g_testKeys = &keys;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckDecode(bytes, BuiltInCodecKeys());
    CheckDecode(bytes, *g_testKeys);
    CheckStream(bytes);
    return 0;
}
