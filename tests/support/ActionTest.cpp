// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionTest.h"

#include "DecodedGameFile.h"
#include "FakeCodec.h"
#include "RunAsNobody.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace {

constexpr QFileDevice::Permissions kEveryone =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

// Swaps one key's value in a copy of the text. A missing section or key marks the test failed and
// returns the text unchanged.
QByteArray WithValue(QByteArray text, const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const QByteArray header = "\r\n[" + section + "]\r\n";
    qsizetype start = text.indexOf(header);
    if (!text.startsWith(header.mid(2)) && start < 0) {
        ADD_FAILURE() << "no section " << section.toStdString();
        return text;
    }
    start = start < 0 ? 0 : start + header.size();
    qsizetype end = text.indexOf("\r\n[", start);
    if (end < 0)
        end = text.size();
    // Starts two characters back, on the line break that ends the header, so that a key directly
    // below the header is found too. A match at or past end belongs to a later section and counts
    // as missing.
    const qsizetype line = text.indexOf("\r\n" + key + "=", start - 2);
    if (line < 0 || line >= end) {
        ADD_FAILURE() << "no key " << key.toStdString() << " in " << section.toStdString();
        return text;
    }
    // Skips the line break (2), the key and the "=" (1): with key "Terrain" found at 100, the
    // value starts at 110.
    const qsizetype valueStart = line + 2 + key.size() + 1;
    const qsizetype valueEnd = text.indexOf("\r\n", valueStart);
    return text.replace(valueStart, valueEnd - valueStart, value);
}

Scratch::Scratch()
    : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quellmark-actions-XXXXXX")))
{
    // QTemporaryDir makes its folder for the owner alone on Unix; without wider rights another
    // user's process could not enter it.
    if (m_root->isValid())
        QFile::setPermissions(m_root->path(), kEveryone);
}

QString Scratch::path(const QString& relative) const
{
    return QDir(m_root->path()).filePath(relative);
}

QString Scratch::makeGame(const QString& gameFolder, const QByteArray& plain, const QString& number,
                          const QString& systemName, const QString& iniName)
{
    const QString systemFolder = QDir(path(gameFolder)).filePath(systemName);
    EXPECT_TRUE(QDir().mkpath(systemFolder));
    QFile::setPermissions(path(gameFolder), kEveryone);
    QFile::setPermissions(systemFolder, kEveryone);
    const QString gameFile = QDir(systemFolder).filePath(iniName);
    // An empty result fails the test but does not stop it: the file is still written and its path
    // returned.
    const QByteArray encoded = fakecodec::Encode(plain, number);
    EXPECT_FALSE(encoded.isEmpty());
    WriteBytes(gameFile, encoded);
    return gameFile;
}

void Scratch::installTool(const QString& folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, kEveryone);
    const QString tool = QDir(folder).filePath(QString::fromLatin1(kCodecToolName));
    // QFile::copy refuses to overwrite, so a tool left from an earlier install has to go first.
    QFile::remove(tool);
    ASSERT_TRUE(QFile::copy(CodecDoublePath(), tool)) << CodecDoublePath().toStdString();
    QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

void ActionTest::SetUp()
{
    ASSERT_TRUE(scratch.valid());
    programFolder = scratch.path("program");
    gameFolder = scratch.path("game");
    logPath = scratch.path("tool-runs.log");
    scratch.installTool(programFolder);
    gameIni = scratch.makeGame("game", DecodedGameFile());
    gameEncoded = ReadBytes(gameIni);
    setTool({});
    workFolder = WorkFolder(programFolder);
    session.codecTimeLimitMs = kGenerousToolLimitMs;
}

LoadOutcome ActionTest::load(const std::optional<QString>& folder)
{
    folderPrompt.answer = folder;
    return RunLoadAction(workFolder, session, folderPrompt, reporter, controls,
                         [this](const QString& caption) { captions << caption; });
}

// The number given here counts only while numberPrompt's script is empty and confirmOffered is
// false; no number stands for a cancelled prompt.
SaveOutcome ActionTest::save(const std::optional<QString>& number)
{
    numberPrompt.answer = number;
    return RunSaveAction(workFolder, session, numberPrompt, reporter, controls);
}

void ActionTest::setTool(const QMap<QString, QString>& knobs)
{
    QMap<QString, QString> all = knobs;
    // Inserted last, so the log path wins over a "log" entry among the knobs.
    all.insert(QStringLiteral("log"), logPath);
    ASSERT_TRUE(fakecodec::WriteConfig(programFolder, all));
}

void ActionTest::breakTool(const ToolFault& fault)
{
    if (fault.removeTool)
        ASSERT_TRUE(QFile::remove(programFile("l2encdec.exe")));
    setTool(fault.knobs);
    session.codecTimeLimitMs = fault.timeLimitMs;
}

// Takes the same fault as breakTool, because the tool is copied back only if that fault removed
// it; knobs and time limit are reset either way.
void ActionTest::mendTool(const ToolFault& fault)
{
    if (fault.removeTool)
        scratch.installTool(programFolder);
    setTool({});
    session.codecTimeLimitMs = kGenerousToolLimitMs;
}

QList<QStringList> ActionTest::toolRuns() const
{
    QList<QStringList> runs;
    for (const fakecodec::Run& run : fakecodec::ReadLog(logPath))
        runs << run.arguments;
    return runs;
}

QStringList ActionTest::toolFolders() const
{
    QStringList folders;
    // Canonical paths compare equal whatever links led to the folder, but a folder that no longer
    // exists gives an empty string.
    for (const fakecodec::Run& run : fakecodec::ReadLog(logPath))
        folders << QFileInfo(run.workingFolder).canonicalFilePath();
    return folders;
}

QString ActionTest::programFile(const QString& name) const
{
    return QDir(programFolder).filePath(name);
}

// Nine texts and seven flags written out by hand, so a setting added to the catalogue needs its
// entry here as well.
MapControls ActionTest::FixtureControls()
{
    MapControls c;
    c.texts = {
        {"cacheSizeEdit", "64"},     {"terrainRangeEdit", "12000"},  {"mipBiasEdit", "-0.500000"},
        {"terrainDetailBox", "Normal"},    {"weaponSkinDetailBox", "Higher"},    {"playerSkinDetailBox", "Hight"},
        {"worldDetailBox", "Low"},       {"renderMapDetailBox", "Lower"},     {"lightmapDetailBox", "Normal"},
    };
    c.checks = {
        {"fullscreenBox", true},  {"screenFlashesBox", true},  {"detailTexturesBox", true}, {"tripleBufferingBox", true},
        {"trilinearBox", false}, {"vsyncBox", false}, {"windowFrameBox", false},
    };
    return c;
}

// Fills each control from the catalogue with a recognisable value, such as "before-mipBiasEdit",
// so a text left untouched shows. Flags alternate by read order: row 1 is off, row 2 on.
MapControls ActionTest::MarkerControls()
{
    MapControls c;
    for (const SettingRow& row : SettingsCatalogue) {
        const QString name = QString::fromLatin1(row.control);
        if (row.kind == SettingKind::Flag)
            c.checks[name] = row.readOrder % 2 == 0;  // the fixture disagrees with some of these
        else
            c.texts[name] = QStringLiteral("before-") + name;
    }
    return c;
}
