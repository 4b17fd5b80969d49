// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCodec.h"

#include "BlockLayout.h"
#include "EncodedHeader.h"
#include "JoinedStream.h"
#include "RsaBlockCipher.h"

#include <optional>
#include <vector>

namespace {

bool IsCancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// What one key makes of the body.
enum class KeyFit {
    Fits,         // layout and stream right: the text is there
    StreamFault,  // the layout fits, the stream does not: the key is right, the file is damaged
    OutOfRange,   // a block is not below this key's modulus
    NoLayout,     // a block does not come out in the layout
    Cancelled,
};

struct KeyAttempt {
    KeyFit fit = KeyFit::NoLayout;
    JoinedText stream;
};

KeyAttempt TryKey(QByteArrayView body, const RsaKey& key, const std::atomic<bool>* cancel)
{
    RsaBlockCipher cipher(key);
    const qsizetype blocks = body.size() / kBlockSize;
    // The range first, for every block: a block no key's arithmetic can
    // have made says more than the garbage the blocks before it decrypt to.
    for (qsizetype i = 0; i < blocks; ++i) {
        if (!cipher.accepts(body.data() + i * kBlockSize))
            return {KeyFit::OutOfRange, {}};
    }
    // Grown as blocks come out right, never sized by the file: a large file
    // of garbage is refused at its first block without taking memory.
    QByteArray joined;
    char plain[kBlockSize];
    for (qsizetype i = 0; i < blocks; ++i) {
        if (IsCancelled(cancel))
            return {KeyFit::Cancelled, {}};
        cipher.transform(body.data() + i * kBlockSize, plain);
        const ChunkPlace chunk = FindChunk(plain);
        if (chunk.length == 0)
            return {KeyFit::NoLayout, {}};
        joined.append(plain + chunk.offset, chunk.length);
    }
    JoinedText stream = ReadJoinedStream(joined);
    const KeyFit fit = stream.problem == DecodeProblem::None ? KeyFit::Fits : KeyFit::StreamFault;
    return {fit, std::move(stream)};
}

// What is wrong with the file's frame (header, length, whole blocks), if
// anything. The header comes first, so a file of another protocol is named
// as such whatever its length; the length rules are this protocol family's.
// protocol is set once the header is read.
std::optional<DecodeProblem> FrameProblem(const QByteArray& file, int& protocol)
{
    if (file.size() < kHeaderSize)
        return DecodeProblem::TooShort;
    protocol = ProtocolOfHeader(file);
    if (protocol < 0) {
        protocol = 0;
        return DecodeProblem::NoHeader;
    }
    if (!OwnCodecEncodes(protocol))  // read and written alike
        return DecodeProblem::OtherProtocol;
    if (file.size() < kHeaderSize + kBlockSize + kTailSize)
        return DecodeProblem::TooShort;
    if ((file.size() - kHeaderSize - kTailSize) % kBlockSize != 0)
        return DecodeProblem::NotWholeBlocks;
    return std::nullopt;
}

struct KeyToTry {
    KeyUsed used;
    const RsaKey* key;
};

// The tool's key, then the game's key for the protocol, if there is one.
std::vector<KeyToTry> KeysToTry(const CodecKeys& keys, int protocol)
{
    std::vector<KeyToTry> candidates{{KeyUsed::Tool, &keys.toolDecode}};
    const auto game = keys.gameDecode.constFind(protocol);
    if (game != keys.gameDecode.constEnd())
        candidates.push_back({KeyUsed::Game, &game.value()});
    return candidates;
}

// Tries each key on body in turn: the first that fits gives result its key
// and text. A key whose layout fits is the file's key even when its stream is
// damaged: that fault is the one to report. Without one, blocks that no
// key's modulus admits say more than "unknown key".
DecodeProblem DecodeWithKeys(QByteArrayView body, const std::vector<KeyToTry>& candidates,
                             const std::atomic<bool>* cancel, DecodedSettings& result)
{
    bool allOutOfRange = true;
    std::optional<DecodeProblem> streamFault;
    for (const KeyToTry& candidate : candidates) {
        if (IsCancelled(cancel))
            return DecodeProblem::Cancelled;
        KeyAttempt attempt = TryKey(body, *candidate.key, cancel);
        switch (attempt.fit) {
        case KeyFit::Fits:
            result.key = candidate.used;
            result.text = std::move(attempt.stream.text);
            return DecodeProblem::None;
        case KeyFit::Cancelled:
            return DecodeProblem::Cancelled;
        case KeyFit::StreamFault:
            if (!streamFault) {
                streamFault = attempt.stream.problem;
                result.key = candidate.used;
            }
            allOutOfRange = false;
            break;
        case KeyFit::NoLayout:
            allOutOfRange = false;
            break;
        case KeyFit::OutOfRange:
            break;
        }
    }
    if (streamFault)
        return *streamFault;
    return allOutOfRange ? DecodeProblem::BlockOutOfRange : DecodeProblem::UnknownKey;
}

}  // namespace

bool OwnCodecEncodes(int protocol)
{
    return protocol >= kOwnCodecFirstProtocol && protocol <= kOwnCodecLastProtocol;
}

DecodedSettings DecodeSettingsFile(const QByteArray& file, const CodecKeys& keys, const std::atomic<bool>* cancel)
{
    DecodedSettings result;
    if (const std::optional<DecodeProblem> problem = FrameProblem(file, result.protocol)) {
        result.problem = *problem;
        return result;
    }
    const QByteArrayView body(file.constData() + kHeaderSize, file.size() - kHeaderSize - kTailSize);
    const DecodeProblem problem = DecodeWithKeys(body, KeysToTry(keys, result.protocol), cancel, result);
    result.problem = problem;
    return result;
}

EncodedSettings EncodeSettingsFile(const QByteArray& text, int protocol, const CodecKeys& keys,
                                   const std::atomic<bool>* cancel)
{
    if (!OwnCodecEncodes(protocol))
        return {EncodeProblem::ProtocolNotSupported, {}};
    if (text.size() > kMaxTextSize)
        return {EncodeProblem::TooLarge, {}};

    const QByteArray joined = MakeJoinedStream(text);
    const qsizetype blocks = (joined.size() + kChunkCapacity - 1) / kChunkCapacity;
    QByteArray file = EncodedHeader(protocol);
    file.reserve(kHeaderSize + blocks * kBlockSize + kTailSize);

    RsaBlockCipher cipher(keys.toolEncode, keys.toolDecode.exponent);
    char plain[kBlockSize];
    char encrypted[kBlockSize];
    for (qsizetype i = 0; i < blocks; ++i) {
        if (IsCancelled(cancel))
            return {EncodeProblem::Cancelled, {}};
        const qsizetype offset = i * kChunkCapacity;
        LayOutChunk(joined.constData() + offset,
                    static_cast<int>(qMin<qsizetype>(kChunkCapacity, joined.size() - offset)), plain);
        // A plain block is below 2^1000, so any 1024-bit key takes it.
        [[maybe_unused]] const bool done = cipher.transform(plain, encrypted);
        Q_ASSERT(done);
        file.append(encrypted, kBlockSize);
    }
    file += EncodedTail(file);
    return {EncodeProblem::None, file};
}
