// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block layer: each 128-byte block, read as a big-endian number, raised
// to the key's exponent modulo its modulus (raw RSA, no padding scheme).

#include "CodecKeys.h"

#include <memory>

constexpr int kBlockSize = 128;

// One key's arithmetic on blocks, with its numbers prepared once. Not for
// use by two threads at once (it keeps scratch numbers).
class RsaBlockCipher {
public:
    // For a private half whose public exponent is known too (the codec
    // tool's pair), give that as publicExponent: the arithmetic then runs on
    // the modulus's two primes, with the same results, about three times
    // faster. Without it, or when the two do not belong together, the plain
    // arithmetic runs.
    explicit RsaBlockCipher(const RsaKey& key, const QByteArray& publicExponent = {});
    ~RsaBlockCipher();
    RsaBlockCipher(const RsaBlockCipher&) = delete;
    RsaBlockCipher& operator=(const RsaBlockCipher&) = delete;

    // False for a key that cannot work on 128-byte blocks: a modulus of
    // 0 or 1, or one longer than a block.
    bool isUsable() const;

    // Whether the arithmetic runs on the two primes.
    bool usesPrimes() const;

    // Whether the block, read as a number, is below the modulus (only such
    // a number can come out of this key's arithmetic).
    bool accepts(const char* block);

    // out = block ^ exponent mod modulus as 128 big-endian bytes, for a block
    // the key accepts; false (out untouched) for one it does not.
    bool transform(const char* block, char* out);

private:
    struct Numbers;
    std::unique_ptr<Numbers> m_numbers;
};
