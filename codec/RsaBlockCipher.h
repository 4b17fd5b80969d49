#pragma once
// The block layer: each 128-byte block, read as a big-endian number, raised
// to the key's exponent modulo its modulus (raw RSA, no padding scheme).

#include "CodecKeys.h"

constexpr int kBlockSize = 128;

struct gcry_mpi;

// One key's arithmetic on blocks, with its numbers prepared once. Not for
// use by two threads at once (it keeps scratch numbers).
class RsaBlockCipher {
public:
    explicit RsaBlockCipher(const RsaKey& key);
    ~RsaBlockCipher();
    RsaBlockCipher(const RsaBlockCipher&) = delete;
    RsaBlockCipher& operator=(const RsaBlockCipher&) = delete;

    // False for a key that cannot work on 128-byte blocks: a modulus of
    // 0 or 1, or one longer than a block.
    bool isUsable() const { return m_usable; }

    // Whether the block, read as a number, is below the modulus (only such
    // a number can come out of this key's arithmetic).
    bool accepts(const char* block);

    // out = block ^ exponent mod modulus as 128 big-endian bytes, for a block
    // the key accepts; false (out untouched) for one it does not.
    bool transform(const char* block, char* out);

private:
    void loadBlock(const char* block);

    gcry_mpi* m_modulus = nullptr;
    gcry_mpi* m_exponent = nullptr;
    gcry_mpi* m_input = nullptr;
    gcry_mpi* m_output = nullptr;
    bool m_usable = false;
};
