// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultScene.h"

#include "FakeCodec.h"
#include "GameFile.h"
#include "IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>


namespace faults {

// Sets up a game folder and a program folder on disk, runs the load or save action on them and
// compares what is left with what was there. buildScene has to come first, because it sets the
// paths, the session and the tool that the other methods use. A load fills the session and the
// controls, and the expected result of a later save is computed from both. CaptureFolder turns a
// folder into a map of relative paths to kind, permissions, size and hash, so two captures can be
// compared entry by entry without keeping file contents.
FolderState CaptureFolder(const QString& folder)
{
    FolderState state;
    // Hidden entries are included so that a leftover dot file shows up as a change too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The link test comes first because isDir and isFile follow a link and would describe its
        // target.
        QByteArray entry = info.isSymLink() ? "link " : info.isDir() ? "folder " : "file ";
        // With the permissions in the entry, a bare change of mode counts as a change, so a mended
        // fault must restore the exact bits.
        entry += QByteArray::number(static_cast<int>(info.permissions()), 16);
        if (info.isFile() && !info.isSymLink()) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            entry += ' ' + QByteArray::number(info.size()) + ' ' + hash.result().toHex();
        }
        state.insert(QDir(folder).relativeFilePath(path), entry);
    }
    return state;
}

void FaultScene::SetUp()
{
    ASSERT_TRUE(scratch.valid());
    // The player confirms whatever number the save offers.
    numberPrompt.confirmOffered = true;
}

void FaultScene::TearDown()
{
    // Give back write permission everywhere, so the scratch folder can go.
    if (scratch.valid()) {
        QDirIterator it(scratch.root(), QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // Qt's permission digits stand for owner, current user, group and others, so 0x7700 is
        // full access for the owner and nothing for the rest.
        QFile::setPermissions(scratch.root(), QFileDevice::Permissions(0x7700));
        while (it.hasNext()) {
            const QString path = it.next();
            // Setting permissions through a link would change its target, which may lie outside
            // the scratch folder.
            if (!QFileInfo(path).isSymLink())
                QFile::setPermissions(path, QFileInfo(path).permissions() | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
}

QString FaultScene::scratchPath(const QString& relative) const
{
    return scratch.path(relative);
}

// A failing ASSERT leaves only this method; the calling test goes on with the failure recorded.
void FaultScene::buildScene(const QByteArray& decoded, const QString& gameRoot, const QString& programRoot)
{
    // The two roots are separate so that a case can put just one of the folders on a small disk.
    gameFolder = QDir(gameRoot.isEmpty() ? scratch.root() : gameRoot).filePath(QStringLiteral("game"));
    programFolder = QDir(programRoot.isEmpty() ? scratch.root() : programRoot).filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(gameFolder + QStringLiteral("/system")));
    ASSERT_TRUE(QDir().mkpath(programFolder));

    gameIni = gameFolder + QStringLiteral("/system/l2.ini");
    originalGameFile = fakecodec::Encode(decoded, QString::fromLatin1(kNumber));
    ASSERT_FALSE(originalGameFile.isEmpty());
    ASSERT_TRUE(WriteBytes(gameIni, originalGameFile));
    // Neighbours that no action may touch.
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/system/User.ini"), "[Keys]\r\nF1=Help\r\n"));
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/system/L2.exe"), QByteArray(4096, 'M')));
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/readme.txt"), "the game\n"));

    // This also installs the tool for the first time, and needs programFolder to be set and to
    // exist.
    mendTool();
    workFolder = WorkFolder(programFolder);

    // Drops the decoded text of an earlier scene. The time limit is set afterwards because the
    // reset would wipe it.
    session = ExchangeSession{};
    session.codecTimeLimitMs = kGenerousToolLimitMs;
    folderPrompt.answer = gameFolder;
}

LoadOutcome FaultScene::load()
{
    // Messages seen after the call then belong to this action alone, which the checks for an empty
    // error list rely on.
    reporter.clear();
    return RunLoadAction(workFolder, session, folderPrompt, reporter, controls, {});
}

SaveOutcome FaultScene::save()
{
    reporter.clear();
    return RunSaveAction(workFolder, session, numberPrompt, reporter, controls);
}

// These three controls match kEditedKeys in ContentFaultTest.cpp. A control added here needs its
// key there, or the check for kept lines reports the edited line as lost.
void FaultScene::editControls(const QString& cacheSize)
{
    controls.setText(QStringLiteral("cacheSizeEdit"), cacheSize);
    controls.setText(QStringLiteral("worldDetailBox"), QStringLiteral("Higher"));
    controls.setChecked(QStringLiteral("vsyncBox"), true);
}

void FaultScene::setTool(const QMap<QString, QString>& knobs)
{
    ASSERT_TRUE(fakecodec::WriteConfig(programFolder, knobs));
}

void FaultScene::mendTool()
{
    QFile::remove(QDir(programFolder).filePath(QString::fromLatin1(fakecodec::kConfigName)));
    const QString tool = QDir(programFolder).filePath(QString::fromLatin1(kCodecToolName));
    // Replacing the tool needs write permission on the folder that holds it. 0x7755 is Unix mode
    // 0755.
    QFile::setPermissions(programFolder, QFileDevice::Permissions(0x7755));
    // QFile::remove does not delete a folder, so one standing in the tool's place is cleared
    // separately.
    if (QFileInfo(tool).isDir())
        QDir(tool).removeRecursively();
    // QFile::copy refuses to overwrite an existing file, so the old tool has to go first.
    QFile::remove(tool);
    ASSERT_TRUE(QFile::copy(CodecDoublePath(), tool)) << "cannot copy " << CodecDoublePath().toStdString();
    ASSERT_TRUE(QFile::setPermissions(tool, QFileDevice::Permissions(0x7755)));
}

QByteArray FaultScene::expectedSavedGameFile() const
{
    // Call this after the edits, since it writes the current controls into a copy of the decoded
    // text. The copy lies outside the game folder, so captures do not see it.
    const QString oracleFolder = scratchPath(QStringLiteral("oracle"));
    QDir().mkpath(oracleFolder);
    const QString oracle = oracleFolder + QStringLiteral("/dec-l2.ini");
    if (!WriteBytes(oracle, session.decodedBase))
        return {};
    WriteDecodedSettings(controls, oracle, session.shownAtLoad);
    // The save confirms the number it offers: the one the scene encoded with.
    return fakecodec::Encode(ReadBytes(oracle), QString::fromLatin1(kNumber));
}

namespace {

std::string Describe(const QByteArray& bytes)
{
    const auto decoded = fakecodec::Decode(bytes);
    return std::to_string(bytes.size()) + " bytes, "
        + (decoded ? "decodes to " + std::to_string(decoded->size()) + " bytes" : "no encoded header");
}

} // namespace

void FaultScene::expectGameFileWholeOrNew(const QByteArray& before, const QByteArray& newContent)
{
    ASSERT_TRUE(QFileInfo(gameIni).isFile()) << "the game's settings file is gone";
    const QByteArray now = ReadBytes(gameIni);
    // Comparing inside EXPECT_TRUE keeps both files out of the failure message, where Describe
    // gives their sizes instead; the content cases go up to 50 MB.
    EXPECT_TRUE(now == before || now == newContent)
        << "the game's settings file is neither what it was nor the complete new content: now "
        << Describe(now) << "; before " << Describe(before) << "; new " << Describe(newContent);
}

void FaultScene::expectGameFolderUnchangedBesideGameFile(const FolderState& before, const QByteArray& oldGameFile)
{
    FolderState after = CaptureFolder(gameFolder);
    FolderState expected = before;
    const QString gameFile = QStringLiteral("system/l2.ini");
    const QString backup = QStringLiteral("system/l2.ini.bak");
    // The game file is left out on both sides because its content is checked separately.
    after.remove(gameFile);
    expected.remove(gameFile);
    // A save need not have made a backup. One that existed before and is now missing stays in
    // `expected` and is reported as gone by the loop below.
    if (after.contains(backup)) {
        EXPECT_EQ(ReadBytes(gameFolder + QLatin1Char('/') + backup), oldGameFile)
            << "the backup does not hold the game's file as it was before the save";
        after.remove(backup);
        expected.remove(backup);
    }
    // This pass finds entries that vanished or changed; the second one finds entries that were
    // added.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_TRUE(after.contains(it.key())) << "gone from the game folder: " << it.key().toStdString();
        if (after.contains(it.key()))
            EXPECT_EQ(after.value(it.key()), it.value()) << "changed in the game folder: " << it.key().toStdString();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        EXPECT_TRUE(expected.contains(it.key())) << "new in the game folder: " << it.key().toStdString();
}

void FaultScene::expectPlayerToldFailure(const QStringList& keywords)
{
    EXPECT_TRUE(reporter.successes.isEmpty())
        << "a failure was reported as success: " << reporter.successes.join(" | ").toStdString();
    ASSERT_FALSE(reporter.errors.isEmpty()) << "the player was told nothing";
    // The messages are joined, so the keywords may be spread over several of them, but each must
    // occur.
    const QString said = reporter.errors.join(QLatin1Char(' '));
    for (const QString& word : keywords)
        EXPECT_TRUE(said.contains(word, Qt::CaseInsensitive))
            << "the message does not say \"" << word.toStdString() << "\": " << said.toStdString();
}

// Looks only for errors; that a save also confirms itself is checked in expectNextLoadAndSaveWork.
void FaultScene::expectPlayerToldSuccess()
{
    EXPECT_TRUE(reporter.errors.isEmpty()) << "unexpected error: " << reporter.errors.join(" | ").toStdString();
}

void FaultScene::expectNextLoadAndSaveWork(const QString& cacheSize)
{
    ASSERT_EQ(load(), LoadOutcome::Loaded) << "after mending, load fails: "
                                           << reporter.errors.join(" | ").toStdString();
    EXPECT_TRUE(reporter.errors.isEmpty());
    // Encoding the loaded text again with the same number must give the file on disk, so text lost
    // in the load shows here.
    EXPECT_EQ(fakecodec::Encode(session.decodedBase, QString::fromLatin1(kNumber)), ReadBytes(gameIni))
        << "the load did not take the game's whole file";
    // The default of 768 differs from the 64 in the scene's file and the 512 the cases save, so
    // this save has something new to write.
    editControls(cacheSize);
    const QByteArray expected = expectedSavedGameFile();
    ASSERT_EQ(save(), SaveOutcome::Saved) << "after mending, save fails: "
                                          << reporter.errors.join(" | ").toStdString();
    EXPECT_FALSE(reporter.successes.isEmpty()) << "a save that worked was not confirmed";
    EXPECT_EQ(ReadBytes(gameIni), expected) << "after mending, the saved game file is not the new content";

    // The typed values are thrown away, so the ones checked below have to come from the saved
    // file.
    controls = MapControls{};
    ASSERT_EQ(load(), LoadOutcome::Loaded);
    EXPECT_EQ(controls.text(QStringLiteral("cacheSizeEdit")), cacheSize);
    EXPECT_TRUE(controls.isChecked(QStringLiteral("vsyncBox")));
}

} // namespace faults
