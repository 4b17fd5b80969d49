// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The codec's jobs and their results, whichever codec does them: the
// player's own tool l2encdec.exe when it lies in the work folder, else the
// program's own codec (CodecChoice.h decides). Both read and write the same
// working files, report through the same result, and are followed and
// stopped by the window through the same watch.

#include "CodecKeys.h"

#include <QObject>
#include <QString>
#include <QStringList>

enum class CodecKind {
    PlayersTool,  // l2encdec.exe in the work folder, run as a separate process
    OwnCodec,     // the program's own codec, run on a worker thread
};

// How the player reads the codec's name in messages: "l2encdec.exe" or "the
// built-in codec" (ExchangeMessages::ownCodecName).
QString CodecName(CodecKind kind);

// Lets the window follow a codec run and stop it. The runner announces each
// run; requestStop() ends the running job (and keeps any later run of the
// same action from starting) until reset().
class CodecRunWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool stopRequested() const { return m_stopRequested; }
    void requestStop();
    void reset() { m_stopRequested = false; }

signals:
    // codec: who runs ("l2encdec.exe"); activity: what it is doing, for the
    // player ("is decoding the game's settings file"); throughWine: a Windows tool
    // started through wine.
    void runStarted(const QString& codec, const QString& activity, bool throughWine);
    void runEnded();
    void stopRequestedNow();

private:
    bool m_stopRequested = false;
};

enum class CodecJob { Decode, Encode };

struct CodecRequest {
    CodecKind codec = CodecKind::PlayersTool;
    CodecJob job = CodecJob::Decode;
    QString program;                  // the player's tool: its full path
    QStringList arguments;            // the player's tool: e.g. {"-s", "l2.ini"} or {"-h", number, "dec-l2.ini"}
    QString workingFolder;            // the work folder
    QString inputFile;                // full path of the file the job reads
    QString playersFile;              // the player's file the input copies, named in messages; empty: inputFile
    QString outputFile;               // full path of the file the job must leave
    QString number;                   // Encode: the format number, three digits
    int timeLimitMs = 0;              // the player's tool: 0 for DefaultCodecTimeLimitMs
    QString activity;                 // what the run does, for the player
    CodecRunWatch* watch = nullptr;   // told of the run, may stop it; optional
    const CodecKeys* keys = nullptr;  // the own codec's keys; nullptr for BuiltInCodecKeys()

    bool expectEncoded() const { return job == CodecJob::Encode; }
};

// What went wrong, for callers and tests that need more than the message.
enum class CodecFailure {
    None,
    ToolMissing,    // no tool file at the program path
    NoWine,         // a Windows program, and no wine on PATH to run it
    NotExecutable,  // neither a Windows program nor an executable file
    StaleOutput,    // an old output file could not be removed first
    FailedToStart,
    TimedOut,  // still running at the time limit, and killed
    Crashed,
    ReportedError,  // the tool ended with an exit code other than 0
    NoOutput,       // ended by itself without leaving the output file
    EmptyOutput,
    NotEncoded,     // an encoded output without the "Lineage2Ver" header
    Wine32Missing,  // a 32-bit Windows tool ended through wine without output
    Stopped,        // the player stopped it; what it wrote is removed
    CannotRead,     // the own codec: the input file cannot be read
    NotDecodable,   // the own codec: the input is not a file it can decode
    NotEncodable,   // the own codec: the text or number cannot be encoded
    CannotWrite,    // the own codec: the output file cannot be written
};

struct CodecResult {
    bool ok = false;
    CodecFailure failure = CodecFailure::None;
    QString message;    // for the player; empty when ok
    int exitCode = -1;  // the player's tool: -1 when it did not end by itself; the own codec: 0
    QString output;     // the player's tool: its last output lines
};

// Runs the request with the codec it names. Never throws.
CodecResult RunCodec(const CodecRequest& request);
