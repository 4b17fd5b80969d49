#pragma once
// What the load and save tests share: a scratch program folder holding the
// codec double as l2encdec.exe, a scratch game folder holding an encoded
// system/l2.ini, the sixteen controls as a map, prompts that answer as the
// test says, and a reporter that records what it was asked to show.

#include "ActionDoubles.h"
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

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
bool Exists(const QString& path);  // a file, folder or link of that name

// Bytes as a std::string, so that gtest shows a failed comparison as text.
inline std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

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
    QString path(const QString& relative) const;

    // A game folder with <systemName>/<iniName> holding plain, encoded with
    // number. Returns the game file's full path.
    QString makeGame(const QString& gameFolder, const QByteArray& plain, const QString& number = "413",
                     const QString& systemName = "system", const QString& iniName = "l2.ini");

    // Copies the codec double into folder as l2encdec.exe.
    void installTool(const QString& folder);

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

// One way the codec tool fails: its side file's knobs, or the tool gone, and
// the time limit the action gets.
struct ToolFault {
    const char* name;
    QMap<QString, QString> knobs;
    bool removeTool = false;
    int timeLimitMs = 20000;
};

inline void PrintTo(const ToolFault& fault, std::ostream* out)
{
    *out << fault.name;
}

// Names a parameterised case after its fault.
inline std::string ToolFaultName(const ::testing::TestParamInfo<ToolFault>& info)
{
    return info.param.name;
}

// The common ground of the load and save tests: one game folder "game" and a
// program folder "program" with the codec double, the program folder set as
// ProgramFolder, a fresh session with a generous time limit, and the double
// logging every run.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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

    ExchangeSession session;
    MapControls controls;
    ScriptedFolderPrompt folderPrompt;
    ScriptedNumberPrompt numberPrompt{QStringLiteral("413")};
    RecordingReporter reporter;
    QStringList captions;
};

// Permission faults need a user for whom permission bits count; root writes
// anyway. Run as root, this starts the current test again in a child process
// as user nobody (setpriv) and checks that it passed there; it then returns
// true and the caller returns at once. Run as any other user it returns
// false and the test runs here.
#ifndef _WIN32
bool RanAsUnprivilegedChild();   // POSIX only: Windows has no setpriv
#endif
