// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of an encoded settings file: a 28-byte header (the UTF-16LE
// text "Lineage2Ver" and the protocol's three digits), the body, and a
// 20-byte tail that is zero except for the CRC-32 of header + body.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

inline constexpr char kHeaderMagic[] = "Lineage2Ver";
inline constexpr int kHeaderDigits = 3;  // the protocol, "000".."999"
constexpr qsizetype kHeaderSize = 28;    // (11 letters + 3 digits) * 2 bytes
constexpr qsizetype kTailSize = 20;
constexpr qsizetype kTailCrcOffset = 12;  // 4 bytes, little-endian

// The header for a protocol of 0..999.
QByteArray EncodedHeader(int protocol);

// The protocol the header at the start of file names; -1 when the file does
// not start with a header.
int ProtocolOfHeader(QByteArrayView file);

// The tail for a file that starts with headerAndBody.
QByteArray EncodedTail(QByteArrayView headerAndBody);

// The CRC-32 the tail of file carries (the file must hold a whole tail).
std::uint32_t CrcInTail(QByteArrayView file);

// zlib's CRC-32 of bytes.
std::uint32_t Crc32(QByteArrayView bytes);
