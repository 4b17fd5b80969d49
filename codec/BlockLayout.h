// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a chunk of the stream sits in a plain (decrypted) 128-byte block:
// byte 3 holds its length L (1-124); the chunk starts at
// 128 - ((L + 3) & ~3), right-aligned to a 4-byte boundary; every other
// byte is zero.

#include "RsaBlockCipher.h"

constexpr int kChunkCapacity = 124;

// Writes the plain block for a chunk of 1..kChunkCapacity bytes.
void LayOutChunk(const char* chunk, int length, char* block);

struct ChunkPlace {
    int offset = 0;
    int length = 0;  // 0: the block is not laid out as the format says
};

// Where the chunk of a plain block is, after checking every byte of it.
ChunkPlace FindChunk(const char* block);
