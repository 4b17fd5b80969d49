// SPDX-License-Identifier: GPL-3.0-or-later
#include "EncodedHeader.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int kMagicLength = sizeof(kHeaderMagic) - 1;
static_assert((kMagicLength + kHeaderDigits) * 2 == kHeaderSize);

}  // namespace

QByteArray EncodedHeader(int protocol)
{
    Q_ASSERT(protocol >= 0 && protocol <= 999);
    const QByteArray text = QByteArray(kHeaderMagic) + QByteArray::number(protocol).rightJustified(kHeaderDigits, '0');
    QByteArray header;
    header.reserve(kHeaderSize);
    for (char c : text) {
        header += c;
        header += '\0';
    }
    return header;
}

int ProtocolOfHeader(QByteArrayView file)
{
    if (file.size() < kHeaderSize)
        return -1;
    // Every character is ASCII, so each high byte is zero.
    for (int i = 0; i < kMagicLength + kHeaderDigits; ++i) {
        if (file[2 * i + 1] != '\0')
            return -1;
    }
    for (int i = 0; i < kMagicLength; ++i) {
        if (file[2 * i] != kHeaderMagic[i])
            return -1;
    }
    int protocol = 0;
    for (int i = kMagicLength; i < kMagicLength + kHeaderDigits; ++i) {
        const char c = file[2 * i];
        if (c < '0' || c > '9')
            return -1;
        protocol = protocol * 10 + (c - '0');
    }
    return protocol;
}

std::uint32_t Crc32(QByteArrayView bytes)
{
    // zlib takes a 32-bit length; a settings file never comes near that, but
    // feed it in pieces all the same.
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    qsizetype left = bytes.size();
    while (left > 0) {
        const uInt piece = static_cast<uInt>(qMin<qsizetype>(left, 1 << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        left -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

QByteArray EncodedTail(QByteArrayView headerAndBody)
{
    QByteArray tail(kTailSize, '\0');
    qToLittleEndian(Crc32(headerAndBody), tail.data() + kTailCrcOffset);
    return tail;
}

std::uint32_t CrcInTail(QByteArrayView file)
{
    Q_ASSERT(file.size() >= kTailSize);
    return qFromLittleEndian<std::uint32_t>(file.data() + file.size() - kTailSize + kTailCrcOffset);
}
