// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the codec tests share: the known answers in known/ (made by the
// oracle, never by the program), the test-only key pair, key tables with it
// in place of a game key, and running the oracle itself.

#include "CodecKeys.h"
#include "SettingsCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// A file under known/ by its relative name ("realistic-crlf.plain",
// "bad/stream-cut.encoded"); an unreadable one fails the current test.
QByteArray KnownFile(const QString& name);

// The realistic game file of the known answers: its text with CRLF line
// ends, and that text encoded.
QByteArray RealisticPlain();
QByteArray RealisticEncoded();

// The text of known/at-cap.encoded: 16 MiB of 'A' (too big to commit).
QByteArray AtCapText();

// The test-only pair from known/test-game-key.txt.
struct TestKeyPair {
    RsaKey publicHalf;
    RsaKey privateHalf;
};
const TestKeyPair& TestGameKey();

// The built-in table with the test key as the game key of protocol.
CodecKeys KeysWithTestGameKey(int protocol);

// The built-in table without any game key: only the tool's pair.
CodecKeys ToolKeysOnly();

// The oracle (oracle/codec_oracle.py) run by python3.
struct OracleRun {
    bool started = false;
    int exitCode = -1;
    QByteArray output;   // stdout
    QByteArray errors;   // stderr
};
// Empty when python3 is not on PATH (the reason to skip), else its path.
QString PythonForOracle();
OracleRun RunOracle(const QStringList& arguments);

// Failure messages name the problem, not its number.
void PrintTo(DecodeProblem problem, std::ostream* out);
void PrintTo(EncodeProblem problem, std::ostream* out);
void PrintTo(KeyUsed key, std::ostream* out);
