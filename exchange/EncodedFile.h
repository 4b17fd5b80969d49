// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's encoded settings file as the actions look at it: its header
// (codec/EncodedHeader.h: "Lineage2Ver" and three digits, the encoding
// number, in UTF-16LE) says whether a file is encoded and with which number.
// The body is decoded by the codec that runs (Codec.h), never here.

#include "EncodedHeader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a save offers when the game's file has no header to take it from.
inline constexpr const char* kDefaultEncodingNumber = "280";

// True when number is a format number the header can carry: three digits.
bool IsEncodingNumber(const QString& number);

// The three digits of the header bytes begin with, or nothing when they do
// not begin with a whole header.
std::optional<QString> EncodedNumber(const QByteArray& bytes);

// True when bytes begin with a whole encoded header.
bool LooksEncoded(const QByteArray& bytes);

// A cheap test of what the codec left as the decoded file: not the
// encoded form, and at least one "[Section]" line (UTF-16 with a byte-order
// mark or any 8-bit text). It cannot tell a file cut short after its first
// section from a whole one.
bool LooksDecoded(const QByteArray& bytes);

// True when bytes are a game settings file kept as plain INI text: no
// encoded header, and text the INI engine reads (IniTextCheck.h). Such a file
// is loaded and saved as it is, without the codec.
bool IsPlainGameFile(const QByteArray& bytes);

// The format number in the header of the file at path, or the default
// number when the file cannot be read or has no header.
QString EncodingNumberOf(const QString& path);

// The first kHeaderSize bytes of the file at path (fewer when it is
// shorter or cannot be read): enough for EncodedNumber and LooksEncoded.
QByteArray ReadEncodedHeader(const QString& path);
