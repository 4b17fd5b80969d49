// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecRequests.h"

#include "ExchangeMessages.h"

namespace {

// The tool's switches: decode a file, encode one with a number.
const QString kDecodeSwitch = QStringLiteral("-s");
const QString kEncodeSwitch = QStringLiteral("-h");

// Fills in what the three jobs share. number and playersFile stay empty here, so a job that needs
// one sets it on the returned request.
CodecRequest Request(const WorkFolder& folder, const ExchangeSession& session, CodecJob job, QStringList arguments,
                     const QString& inputFile, const QString& outputFile, const QString& activity)
{
    CodecRequest request;
    request.codec = session.codec;
    request.job = job;
    request.program = session.CodecToolPath;
    request.arguments = std::move(arguments);
    request.workingFolder = folder.path();
    request.inputFile = inputFile;
    request.outputFile = outputFile;
    request.timeLimitMs = session.codecTimeLimitMs;
    request.activity = activity;
    request.watch = session.runWatch;
    request.keys = session.ownCodecKeys;
    return request;
}

}  // namespace

QStringList DecodeArguments()
{
    return {kDecodeSwitch, QString::fromLatin1(kLocalIniName)};
}

QStringList EncodeArguments(const QString& number)
{
    // The number is not checked here; IsEncodingNumber() is the test for it.
    return {kEncodeSwitch, number, QString::fromLatin1(kDecodedIniName)};
}

CodecRequest DecodeRequest(const WorkFolder& folder, const ExchangeSession& session)
{
    // The files are named twice: by the arguments for the tool, and by full path in the request.
    // Both must mean the same files, or the output check looks at the wrong one.
    return Request(folder, session, CodecJob::Decode, session.DecodeParameters, folder.localCopy(),
                   folder.decodedFile(), ExchangeMessages::decodingGameFile());
}

CodecRequest EncodeRequest(const WorkFolder& folder, const ExchangeSession& session, const QString& number)
{
    CodecRequest request = Request(folder, session, CodecJob::Encode, EncodeArguments(number), folder.decodedFile(),
                                   folder.encodedFile(), ExchangeMessages::encodingGameFile());
    // Repeats the number that is already in the arguments, so that it can be read without taking
    // the tool's argument list apart.
    request.number = number;
    return request;
}

CodecRequest DecodeBackRequest(const WorkFolder& folder, const ExchangeSession& session)
{
    // Builds its own arguments, because the session's DecodeParameters name l2.ini and would
    // decode the local copy again instead of the encoded result.
    return Request(folder, session, CodecJob::Decode, {kDecodeSwitch, QString::fromLatin1(kEncodedIniName)},
                   folder.encodedFile(), folder.decodedBackFile(), ExchangeMessages::checkingEncodedFile());
}
