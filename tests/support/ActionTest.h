// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the load, save and fault tests share: a scratch program folder
// holding the codec double as l2encdec.exe, a scratch game folder holding an
// encoded system/l2.ini, the sixteen controls as a map, prompts that answer
// as the test says, and a reporter that records what it was asked to show.

#include "ActionDoubles.h"
#include "TestFiles.h"
#include "ExchangeSession.h"
#include "LoadAction.h"
#include "SaveAction.h"
#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// text with the value of key in section replaced (the key's first line in
// that section, "Key=Value" form, CRLF lines).
QByteArray WithValue(QByteArray text, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value);

// A folder tree under a fresh temporary folder that any user may enter and
// write, so that the same test can run as an unprivileged user.
class Scratch {
public:
    Scratch();
    bool valid() const { return m_root && m_root->isValid(); }
    QString root() const { return m_root->path(); }
    QString path(const QString& relative) const;

    // A game folder with <systemName>/<iniName> holding plain, encoded with
    // number. Returns the game file's full path.
    QString makeGame(const QString& gameFolder, const QByteArray& plain, const QString& number = "413",
                     const QString& systemName = "system", const QString& iniName = "l2.ini");

    // Copies the codec double (CodecDoublePath()) into folder as l2encdec.exe.
    void installTool(const QString& folder);

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

// The time limit for a tool that works: far above what it needs. A
// sanitizer build of the codec double is many times slower (50 MB files in
// the content faults take it over 20 s on a busy machine).
#ifdef __SANITIZE_ADDRESS__
inline constexpr int kGenerousToolLimitMs = 90000;
#else
inline constexpr int kGenerousToolLimitMs = 20000;
#endif

// One way the codec tool fails: its side file's knobs, or the tool gone, and
// the time limit the action gets.
struct ToolFault {
    const char* name;
    QMap<QString, QString> knobs;
    bool removeTool = false;
    int timeLimitMs = kGenerousToolLimitMs;
};

inline void PrintTo(const ToolFault& fault, std::ostream* out)
{
    *out << fault.name;
}

// Every way the codec tool can fail while it is in its place, for the load
// and the save tests alike. A tool that writes a complete-looking file and
// then crashes, or half a file and then reports failure, must not have its
// output used: only a tool that ended by itself with exit code 0 has
// finished its work.
inline const ToolFault kBrokenToolFaults[] = {
    {"ExitsWithOneWithoutOutput", {{"mode", "no-output"}, {"exit_code", "1"}}},
    {"WritesNothing", {{"mode", "no-output"}}},
    {"WritesAnEmptyFile", {{"mode", "empty"}}},
    {"WritesSomethingElse", {{"mode", "garbage"}}},
    {"Aborts", {{"mode", "abort"}}},
    {"Segfaults", {{"mode", "segfault"}}},
    {"CrashesAfterWriting", {{"mode", "abort-after-write"}}},
    {"WritesHalfAndExitsWithOne", {{"mode", "half"}, {"exit_code", "1"}}},
    {"WritesWholeAndExitsWithOne", {{"exit_code", "1"}}},
    {"Hangs", {{"mode", "hang"}}, false, 1000},
    {"SlowerThanTheLimit", {{"delay_ms", "5000"}}, false, 1000},
};

// The tool taken out of its place.
inline const ToolFault kMissingTool{"Missing", {}, true};

// Names a parameterised case after its fault.
inline std::string ToolFaultName(const ::testing::TestParamInfo<ToolFault>& info)
{
    return info.param.name;
}

// The common ground of the load and save tests: one game folder "game" and a
// program folder "program" with the codec double, that folder as the work
// folder the actions get, a fresh session with a generous time limit, and the
// double logging every run.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override;

    LoadOutcome load(const std::optional<QString>& folder);
    SaveOutcome save(const std::optional<QString>& number);

    // Switches the double's misbehaviour on ("mode", "delay_ms", ...); the
    // log stays on.
    void setTool(const QMap<QString, QString>& knobs);
    // Puts fault in place, and puts the tool and the time limit right again.
    void breakTool(const ToolFault& fault);
    void mendTool(const ToolFault& fault);
    QList<QStringList> toolRuns() const;        // arguments of each run
    QStringList toolFolders() const;            // working folder of each run

    // The sixteen controls as the fixture's file sets them.
    static MapControls FixtureControls();
    // Controls holding values no load gives, to see that a failed load
    // leaves them alone.
    static MapControls MarkerControls();

    QString programFile(const QString& name) const;

    Scratch scratch;
    QString programFolder;
    QString gameFolder;
    QString gameIni;
    QByteArray gameEncoded;  // the game file's bytes before the test touched it
    QString logPath;

    WorkFolder workFolder{QString()};   // the program folder once SetUp has run
    ExchangeSession session;
    MapControls controls;
    ScriptedFolderPrompt folderPrompt;
    ScriptedNumberPrompt numberPrompt{QStringLiteral("413")};
    RecordingReporter reporter;
    QStringList captions;
};
