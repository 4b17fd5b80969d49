// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecTestSupport.h"

#include "JoinedStream.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Reads the stored answers from disk, builds key tables around the test key and runs the oracle as
// a child process. The realistic texts and the test key all come through KnownFile, which on an
// unreadable file fails the running test but lets it go on with empty bytes. The key pair is
// parsed once and shared, while each key table is a separate copy that a test may change.
QByteArray KnownFile(const QString& name)
{
    QFile file(QStringLiteral(QUELLMARK_CODEC_KNOWN "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the known answer " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray RealisticPlain()
{
    return KnownFile(QStringLiteral("realistic-crlf.plain"));
}

QByteArray RealisticEncoded()
{
    return KnownFile(QStringLiteral("realistic-crlf.encoded"));
}

QByteArray AtCapText()
{
    return QByteArray(kMaxTextSize, 'A');
}

namespace {

// "name: hex" lines, as the oracle reads them.
QByteArray HexField(const QByteArray& table, const QByteArray& name)
{
    for (const QByteArray& line : table.split('\n')) {
        // Splitting at the last colon lets a name contain colons, since hex digits never do.
        const qsizetype colon = line.lastIndexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == name)
            return QByteArray::fromHex(line.mid(colon + 1).trimmed());
    }
    ADD_FAILURE() << "no field " << name.toStdString() << " in the key file";
    return {};
}

} // namespace

const TestKeyPair& TestGameKey()
{
    // Parsed on the first call only; later calls return the same pair without reading the file.
    static const TestKeyPair pair = [] {
        const QByteArray table = KnownFile(QStringLiteral("test-game-key.txt"));
        const QByteArray modulus = HexField(table, "modulus");
        // Both halves share one modulus and differ only in the exponent.
        return TestKeyPair{{modulus, HexField(table, "public exponent")},
                           {modulus, HexField(table, "private exponent")}};
    }();
    return pair;
}

CodecKeys KeysWithTestGameKey(int protocol)
{
    CodecKeys keys = BuiltInCodecKeys();
    // insert replaces an existing entry, so with 413 the built-in 413 key is gone while other
    // protocols keep theirs.
    keys.gameDecode.insert(protocol, TestGameKey().publicHalf);
    return keys;
}

CodecKeys ToolKeysOnly()
{
    CodecKeys keys = BuiltInCodecKeys();
    keys.gameDecode.clear();
    return keys;
}

QString PythonForOracle()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

OracleRun RunOracle(const QStringList& arguments)
{
    OracleRun run;
    QProcess process;
    process.start(PythonForOracle(), QStringList{QStringLiteral(QUELLMARK_CODEC_ORACLE)} + arguments);
    run.started = process.waitForStarted(10000);
    if (!run.started)
        return run;
    // The at-cap text takes the oracle a few seconds on a busy machine.
    process.waitForFinished(120000);
    // A crashed process has no meaningful exit code, so it counts as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

void PrintTo(DecodeProblem problem, std::ostream* out)
{
    *out << DecodeProblemName(problem);
}

void PrintTo(EncodeProblem problem, std::ostream* out)
{
    *out << EncodeProblemName(problem);
}

void PrintTo(KeyUsed key, std::ostream* out)
{
    *out << (key == KeyUsed::Tool ? "Tool" : "Game");
}
