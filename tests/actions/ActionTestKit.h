#pragma once
// What the load and save tests share: a scratch program folder holding the
// codec double as l2encdec.exe, a scratch game folder holding an encoded
// system/l2.ini, the sixteen controls as a map, prompts that answer as the
// test says, and a reporter that records what it was asked to show.

#include "ActionPrompts.h"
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

class MapControls : public SettingControls {
public:
    QString text(const QString& control) const override { return texts.value(control); }
    void setText(const QString& control, const QString& text) override { texts[control] = text; }
    bool isChecked(const QString& control) const override { return checks.value(control); }
    void setChecked(const QString& control, bool checked) override { checks[control] = checked; }

    bool operator==(const MapControls& other) const
    {
        return texts == other.texts && checks == other.checks;
    }

    QMap<QString, QString> texts;
    QMap<QString, bool> checks;
};

class ScriptedFolderPrompt : public FolderPrompt {
public:
    std::optional<QString> askFolder(const QString& startFolder) override
    {
        startFolders << startFolder;
        return answer;
    }
    std::optional<QString> answer;
    QStringList startFolders;
};

class ScriptedNumberPrompt : public NumberPrompt {
public:
    std::optional<QString> askNumber(const QString& defaultNumber) override
    {
        defaults << defaultNumber;
        return answer;
    }
    std::optional<QString> answer = QStringLiteral("413");
    QStringList defaults;
};

class RecordingReporter : public ActionReporter {
public:
    void showError(const QString& message) override { errors << message; }
    void showSuccess(const QString& message) override { successes << message; }
    QStringList errors;
    QStringList successes;
};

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
    ScriptedNumberPrompt numberPrompt;
    RecordingReporter reporter;
    QStringList captions;
};

// Permission faults need a user for whom permission bits count; root writes
// anyway. Run as root, this starts the current test again in a child process
// as user nobody (setpriv) and checks that it passed there; it then returns
// true and the caller returns at once. Run as any other user it returns
// false and the test runs here.
bool RanAsUnprivilegedChild();
