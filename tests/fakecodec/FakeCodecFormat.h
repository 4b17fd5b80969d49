// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The codec double's file format, shared by the double itself and by the
// tests' in-process helper (plain C++, no Qt).
//
// An encoded file is a 28-byte header, the UTF-16LE text "Lineage2Ver"
// followed by the format number as three UTF-16LE digits, then the body
// with every byte XORed with a key taken from the number and the byte's
// position. Decoding is the same XOR with the number read from the header.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fakecodec::format {

inline constexpr char kMagic[] = "Lineage2Ver";
inline constexpr std::size_t kMagicChars = sizeof(kMagic) - 1;        // 11
inline constexpr std::size_t kHeaderBytes = (kMagicChars + 3) * 2;   // 28

// True for exactly three ASCII digits: the only numbers the double accepts.
inline bool IsValidNumber(const std::string& number)
{
    if (number.size() != 3)
        return false;
    for (char c : number)
        if (c < '0' || c > '9')
            return false;
    return true;
}

inline std::uint8_t KeyByte(unsigned number, std::size_t position)
{
    const auto p = static_cast<unsigned>(position);
    return static_cast<std::uint8_t>((number * 131u + p * 17u + (p >> 8) * 7u) ^ 0x5Au);
}

inline std::string XorBody(const std::string& body, unsigned number)
{
    std::string out = body;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ KeyByte(number, i));
    return out;
}

inline std::string Utf16Le(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// Empty when number is not three digits.
inline std::optional<std::string> Encode(const std::string& plain, const std::string& number)
{
    if (!IsValidNumber(number))
        return std::nullopt;
    return Utf16Le(kMagic) + Utf16Le(number) + XorBody(plain, static_cast<unsigned>(std::stoul(number)));
}

// The three digits of a valid header; empty when the header is missing.
inline std::optional<std::string> HeaderNumber(const std::string& encoded)
{
    if (encoded.size() < kHeaderBytes || encoded.compare(0, kMagicChars * 2, Utf16Le(kMagic)) != 0)
        return std::nullopt;
    std::string number;
    for (std::size_t i = 0; i < 3; ++i) {
        const char lo = encoded[kMagicChars * 2 + i * 2];
        const char hi = encoded[kMagicChars * 2 + i * 2 + 1];
        if (hi != '\0')
            return std::nullopt;
        number.push_back(lo);
    }
    if (!IsValidNumber(number))
        return std::nullopt;
    return number;
}

// Empty when the header is missing.
inline std::optional<std::string> Decode(const std::string& encoded)
{
    const auto number = HeaderNumber(encoded);
    if (!number)
        return std::nullopt;
    return XorBody(encoded.substr(kHeaderBytes), static_cast<unsigned>(std::stoul(*number)));
}

} // namespace fakecodec::format
