#pragma once
// Runs the player's codec tool (l2encdec.exe) and checks what it left.
//
// The tool runs as a separate process in the work folder, with its
// arguments as a list (never through a shell) and its standard input closed.
// The wait for it runs a local event loop, so the window keeps repainting;
// callers block input themselves. A Windows program ("MZ") on another system
// runs through wine found on PATH, quietly (WINEDEBUG=-all unless the player
// set WINEDEBUG), and Wine's own notes are kept out of the output shown.

#include <QObject>
#include <QString>
#include <QStringList>

// Lets the window follow a tool run and stop it. The runner announces each
// run; requestStop() ends the running tool (and keeps any later run of the
// same action from starting) until reset().
class CodecRunWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool stopRequested() const { return m_stopRequested; }
    void requestStop();
    void reset() { m_stopRequested = false; }

signals:
    // activity: what the tool is doing, for the player ("раскодирует файл
    // настроек"); throughWine: a Windows tool started through wine.
    void runStarted(const QString& activity, bool throughWine);
    void runEnded();
    void stopRequestedNow();

private:
    bool m_stopRequested = false;
};

struct CodecRequest {
    QString program;          // full path of the tool
    QStringList arguments;    // e.g. {"-s", "l2.ini"} or {"-h", number, "dec-l2.ini"}
    QString workingFolder;    // the work folder
    QString outputFile;       // full path of the file the tool must leave
    bool expectEncoded = false; // the output must look encoded (EncodedFile.h)
    int timeLimitMs = 0;      // 0: DefaultCodecTimeLimitMs for this program
    QString activity;         // what the run does, for the player
    CodecRunWatch* watch = nullptr; // told of the run, may stop it; optional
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
    Wine32Missing,   // a 32-bit Windows tool ended through wine without output
    Stopped,         // the player stopped it; what it wrote is removed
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
