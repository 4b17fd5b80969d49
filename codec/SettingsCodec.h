// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding and encoding the game's settings file (system/l2.ini) in the
// protocols 411-414: header, RSA blocks carrying a length-prefixed zlib
// stream, tail with a CRC-32. The text inside is opaque bytes, never changed.

#include "CodecKeys.h"
#include "CodecProblems.h"

#include <QByteArray>

#include <atomic>

struct DecodedSettings {
    DecodeProblem problem = DecodeProblem::None;
    int protocol = 0;             // from the header, once it was read (also with OtherProtocol)
    KeyUsed key = KeyUsed::Tool;  // the key that fitted; with a stream fault, the key whose layout fitted
    QByteArray text;              // empty unless problem is None
};

// Decodes an encoded file. Tries the tool's key, then the game's key for the
// header's protocol; a key fits when every block is laid out as the format
// says and the stream inflates to exactly the stated length. The tail's CRC
// is not checked (the game does not check it either). cancel, when given, is
// read between blocks; once it is true the result is Cancelled.
DecodedSettings DecodeSettingsFile(const QByteArray& file, const CodecKeys& keys = BuiltInCodecKeys(),
                                   const std::atomic<bool>* cancel = nullptr);

struct EncodedSettings {
    EncodeProblem problem = EncodeProblem::None;
    QByteArray file;  // empty unless problem is None
};

// Encodes a text with the tool's key for a protocol of 411-414 (the number
// goes into the header), with the tail's CRC. The same text and protocol
// always give the same bytes.
EncodedSettings EncodeSettingsFile(const QByteArray& text, int protocol, const CodecKeys& keys = BuiltInCodecKeys(),
                                   const std::atomic<bool>* cancel = nullptr);

// The protocols this codec reads and writes, first and last.
inline constexpr int kOwnCodecFirstProtocol = 411;
inline constexpr int kOwnCodecLastProtocol = 414;

// Whether this codec writes files of the protocol (411-414).
bool OwnCodecEncodes(int protocol);
