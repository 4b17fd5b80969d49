// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What can go wrong in a decode or an encode. Each value is one distinct
// fault a player's file can have; exchange/ turns them into messages.

enum class DecodeProblem {
    None,
    TooShort,         // shorter than header + one block + tail (or than a header)
    NoHeader,         // not "Lineage2Ver" and three digits in UTF-16LE
    OtherProtocol,    // a protocol other than 411-414; the number is reported
    NotWholeBlocks,   // the body is not a whole number of 128-byte blocks
    UnknownKey,       // no key gives the block layout: a key of the file's own
    BlockOutOfRange,  // a block is not below the modulus of any key tried
    LengthTooLarge,   // the stated text length is above kMaxTextSize
    StreamEndsEarly,  // the stream runs out before the stated length
    StreamRunsLong,   // the stream gives more than the stated length, or bytes follow its end
    NotZlib,          // not a zlib stream, or a damaged one (bad data, bad checksum)
    Cancelled,
};

// Which key fitted the file.
enum class KeyUsed {
    Tool,  // the codec tool's: this codec can write the file back alike
    Game,  // the game's own for the file's protocol: no private half, so a
           // file written back cannot take this form
};

enum class EncodeProblem {
    None,
    ProtocolNotSupported,  // only 411-414 are written
    TooLarge,              // the text is above kMaxTextSize
    Cancelled,
};

// Names for logs and test output (not for players).
const char* DecodeProblemName(DecodeProblem problem);
const char* EncodeProblemName(EncodeProblem problem);
