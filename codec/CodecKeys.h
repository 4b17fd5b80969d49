// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the encoded settings file. The codec takes the table as a
// parameter, so tests can put a key pair of their own where a game key goes.

#include <QByteArray>
#include <QMap>

// One half of an RSA key pair: the modulus and an exponent, each as
// big-endian bytes.
struct RsaKey {
    QByteArray modulus;
    QByteArray exponent;
};

struct CodecKeys {
    // The codec tool's widely published pair: files it encodes are the ones
    // the game accepts when it runs with the tool's key, and both halves are
    // known, so this codec writes with it.
    RsaKey toolDecode;
    RsaKey toolEncode;
    // The game's own keys by protocol: public halves only, so files made
    // with them can be read but never written back in their form.
    QMap<int, RsaKey> gameDecode;
};

// The keys for 411-414 and the tool's pair.
const CodecKeys& BuiltInCodecKeys();
