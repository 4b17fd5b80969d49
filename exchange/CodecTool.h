#pragma once
// Runs the player's codec tool (l2encdec.exe) and checks what it left.
//
// The tool runs as a separate process in the program folder, with its
// arguments as a list (never through a shell) and its standard input closed.
// The wait for it runs a local event loop, so the window keeps repainting;
// callers block input themselves. A Windows program ("MZ") on another system
// runs through wine found on PATH.

#include <QString>
#include <QStringList>

struct CodecRequest {
    QString program;          // full path of the tool
    QStringList arguments;    // e.g. {"-s", "l2.ini"} or {"-h", number, "dec-l2.ini"}
    QString workingFolder;    // the program folder
    QString outputFile;       // full path of the file the tool must leave
    bool expectEncoded = false; // the output must look encoded (EncodedFile.h)
    int timeLimitMs = 0;      // 0: DefaultCodecTimeLimitMs for this program
};

// What went wrong, for callers and tests that need more than the message.
enum class CodecFailure {
    None,
    ToolMissing,     // no tool file at the program path
    NoWine,          // a Windows program, and no wine on PATH to run it
    NotExecutable,   // neither a Windows program nor an executable file
    StaleOutput,     // an old output file could not be removed first
    FailedToStart,
    TimedOut,        // still running at the time limit, and killed
    Crashed,
    NoOutput,        // ended by itself without leaving the output file
    EmptyOutput,
    NotEncoded,      // an encoded output without the "Lineage2Ver" header
};

struct CodecResult {
    bool ok = false;
    CodecFailure failure = CodecFailure::None;
    QString message;          // for the player, in Russian; empty when ok
    int exitCode = -1;        // -1 when the tool did not end by itself
    QString output;           // the tool's last output lines
};

// 30 s for a native tool; longer when it runs through wine, whose first start
// builds its prefix.
int DefaultCodecTimeLimitMs(bool throughWine);

// Removes a stale outputFile, runs the tool, waits for it to end (or kills it
// at the time limit), then checks the output. Never throws.
CodecResult RunCodecTool(const CodecRequest& request);

// The requests of the program's three jobs are built in CodecRequests.h.
