// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockLayout.h"

#include <QtGlobal>

#include <cstring>

namespace {

constexpr int kLengthByte = 3;

int ChunkOffset(int length)
{
    return kBlockSize - ((length + 3) & ~3);
}

bool AllZero(const char* bytes, int count)
{
    for (int i = 0; i < count; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

}  // namespace

void LayOutChunk(const char* chunk, int length, char* block)
{
    Q_ASSERT(length >= 1 && length <= kChunkCapacity);
    std::memset(block, 0, kBlockSize);
    block[kLengthByte] = static_cast<char>(length);
    std::memcpy(block + ChunkOffset(length), chunk, static_cast<size_t>(length));
}

ChunkPlace FindChunk(const char* block)
{
    const int length = static_cast<unsigned char>(block[kLengthByte]);
    if (length < 1 || length > kChunkCapacity)
        return {};
    const int offset = ChunkOffset(length);
    const int end = offset + length;
    // Zero before the length byte, between it and the chunk, and after the chunk.
    if (!AllZero(block, kLengthByte) || !AllZero(block + kLengthByte + 1, offset - kLengthByte - 1)
        || !AllZero(block + end, kBlockSize - end))
        return {};
    return ChunkPlace{offset, length};
}
