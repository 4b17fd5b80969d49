// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecProblems.h"

const char* DecodeProblemName(DecodeProblem problem)
{
    switch (problem) {
    case DecodeProblem::None:
        return "None";
    case DecodeProblem::TooShort:
        return "TooShort";
    case DecodeProblem::NoHeader:
        return "NoHeader";
    case DecodeProblem::OtherProtocol:
        return "OtherProtocol";
    case DecodeProblem::NotWholeBlocks:
        return "NotWholeBlocks";
    case DecodeProblem::UnknownKey:
        return "UnknownKey";
    case DecodeProblem::BlockOutOfRange:
        return "BlockOutOfRange";
    case DecodeProblem::LengthTooLarge:
        return "LengthTooLarge";
    case DecodeProblem::StreamEndsEarly:
        return "StreamEndsEarly";
    case DecodeProblem::StreamRunsLong:
        return "StreamRunsLong";
    case DecodeProblem::NotZlib:
        return "NotZlib";
    case DecodeProblem::Cancelled:
        return "Cancelled";
    }
    return "?";
}

const char* EncodeProblemName(EncodeProblem problem)
{
    switch (problem) {
    case EncodeProblem::None:
        return "None";
    case EncodeProblem::ProtocolNotSupported:
        return "ProtocolNotSupported";
    case EncodeProblem::TooLarge:
        return "TooLarge";
    case EncodeProblem::Cancelled:
        return "Cancelled";
    }
    return "?";
}
