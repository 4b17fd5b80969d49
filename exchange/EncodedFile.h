#pragma once
// The one definition of the game's encoded settings file, as far as this
// program looks at it: it begins with a 28-byte header, the text
// "Lineage2Ver" and three digits (the encoding number) in UTF-16LE. The body
// after it is the codec tool's business and never read here.

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr const char* kEncodedHeaderText = "Lineage2Ver";
inline constexpr int kEncodedHeaderBytes = 28;   // 11 letters and 3 digits, 2 bytes each

// What a save offers when the game's file has no header to take it from.
inline constexpr const char* kDefaultEncodingNumber = "280";

// True when number is an encoding number the header can carry: three digits.
bool IsEncodingNumber(const QString& number);

// The three digits of the header bytes begin with, or nothing when they do
// not begin with a whole header.
std::optional<QString> EncodedNumber(const QByteArray& bytes);

// True when bytes begin with a whole encoded header.
bool LooksEncoded(const QByteArray& bytes);

// A cheap test of what the codec tool left as the decoded file: not the
// encoded form, and at least one "[Section]" line (UTF-16 with a byte-order
// mark or any 8-bit text). It cannot tell a file cut short after its first
// section from a whole one.
bool LooksDecoded(const QByteArray& bytes);

// The encoding number in the header of the file at path, or the default
// number when the file cannot be read or has no header.
QString EncodingNumberOf(const QString& path);

// The first kEncodedHeaderBytes of the file at path (fewer when it is
// shorter or cannot be read): enough for EncodedNumber and LooksEncoded.
QByteArray ReadEncodedHeader(const QString& path);
