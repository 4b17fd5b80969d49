#include "CodecRequests.h"

namespace {

CodecRequest Request(const WorkFolder& folder, const ExchangeSession& session, QStringList arguments,
                     const QString& outputFile, bool expectEncoded, const QString& activity)
{
    CodecRequest request;
    request.program = session.CodecToolPath;
    request.arguments = std::move(arguments);
    request.workingFolder = folder.path();
    request.outputFile = outputFile;
    request.expectEncoded = expectEncoded;
    request.timeLimitMs = session.codecTimeLimitMs;
    request.activity = activity;
    request.watch = session.runWatch;
    return request;
}

} // namespace

QStringList DecodeArguments()
{
    return {QStringLiteral("-s"), QString::fromLatin1(kLocalIniName)};
}

QStringList EncodeArguments(const QString& number)
{
    return {QStringLiteral("-h"), number, QString::fromLatin1(kDecodedIniName)};
}

CodecRequest DecodeRequest(const WorkFolder& folder, const ExchangeSession& session)
{
    return Request(folder, session, session.DecodeParameters, folder.decodedFile(), false,
                   QStringLiteral("раскодирует файл настроек игры"));
}

CodecRequest EncodeRequest(const WorkFolder& folder, const ExchangeSession& session, const QString& number)
{
    return Request(folder, session, EncodeArguments(number), folder.encodedFile(), true,
                   QStringLiteral("кодирует файл настроек игры"));
}

CodecRequest DecodeBackRequest(const WorkFolder& folder, const ExchangeSession& session)
{
    // The tool names its output after its input: "dec-" + the input's name.
    const QString encodedName = QString::fromLatin1(kEncodedIniName);
    return Request(folder, session, {QStringLiteral("-s"), encodedName},
                   folder.file(QStringLiteral("dec-") + encodedName), false,
                   QStringLiteral("проверяет закодированный файл"));
}
