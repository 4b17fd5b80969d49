/*
 * Sets up a small game folder and program folder on disk, runs the load and save actions on them,
 * and checks what is left on disk and what the player was told. buildScene lays out the files,
 * setTool makes the codec double misbehave and mendTool puts a working copy back. The session,
 * controls and reporter belong to the scene, so a save works on what the last load left in them.
 * expectNextLoadAndSaveWork ends a scenario by showing that the same session still works once the
 * fault is gone.
 */
#include "FaultScene.h"

#include "FakeCodec.h"
#include "GameFile.h"
#include "IniFile.h"
#include "ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace faults {

// A file that cannot be opened reads as empty, the same as an empty file, so existence has to be
// checked separately.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the file in place. The flush counts towards the result because write() may only fill a
// buffer, and a full disk would show up later.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

// The text holds a repeated key, ServerActors, and a comment whose bytes are not valid UTF-8. Code
// that keeps one value per key, or passes the text through UTF-8, would change it.
QByteArray DecodedGameIni()
{
    static const char* const lines[] = {
        "[URL]",
        "Protocol=l2",
        "Map=Entry.unr",
        "Port=7777",
        "",
        "; \xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 \xE8\xE3\xF0\xFB",  // "Настройки игры" in 1251
        "[Engine.GameEngine]",
        "CacheSizeMegs=64",
        "UseSound=True",
        "ServerActors=IpDrv.UdpBeacon",
        "ServerActors=IpServer.UdpServerQuery",
        "",
        "[ClippingRange]",
        "Terrain=12000",
        "Actor=8000",
        "",
        "[WinDrv.WindowsClient]",
        "WindowedViewportX=1024",
        "StartupFullscreen=True",
        "UseWindowFrame=False",
        "ScreenFlashes=True",
        "TextureDetailTerrain=Normal",
        "TextureDetailWeaponSkin=Higher",
        "TextureDetailPlayerSkin=Hight",
        "TextureDetailWorld=Low",
        "TextureDetailRenderMap=Lower",
        "TextureDetailLightmap=Normal",
        "",
        "[D3DDrv.D3DRenderDevice]",
        "DetailTextures=True",
        "UseTrilinear=False",
        "UseTripleBuffering=True",
        "UseVSync=False",
        "DefaultTexMipBias=-0.500000",
        "AdapterNumber=-1",
        "",
        "[L2.Options]",
        "CameraDistance=600",
    };
    QByteArray text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Maps each relative path to its kind, permissions and, for plain files, size and SHA-256, as in
// "file 6644 9 <hash>". Times are not recorded, so rewriting a file with the same bytes and
// permissions counts as no change.
FolderState CaptureFolder(const QString& folder)
{
    FolderState state;
    // Hidden and System bring in dot files and broken links, so a leftover temporary file of that
    // kind is seen too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The link test comes first because isDir and isFile follow a link and would describe its
        // target.
        QByteArray entry = info.isSymLink() ? "link " : info.isDir() ? "folder " : "file ";
        entry += QByteArray::number(static_cast<int>(info.permissions()), 16);
        if (info.isFile() && !info.isSymLink()) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // A file that cannot be opened gets the hash of no data; its size and permissions
            // still take part in the comparison.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            entry += ' ' + QByteArray::number(info.size()) + ' ' + hash.result().toHex();
        }
        state.insert(QDir(folder).relativeFilePath(path), entry);
    }
    return state;
}

// A variable that is set but empty counts as unset.
QString DoublePath()
{
    const QString copied = qEnvironmentVariable("QUELLMARK_FAULTS_DOUBLE");
    return copied.isEmpty() ? fakecodec::DoublePath() : copied;
}

void FaultScene::SetUp()
{
    scratch = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quellmark-faults-XXXXXX"));
    ASSERT_TRUE(scratch->isValid());
    // The player confirms whatever number the save offers.
    numberPrompt.confirmOffered = true;
}

void FaultScene::TearDown()
{
    SetProgramFolderOverride(QString());
    // Give back write permission everywhere, so the scratch folder can go.
    if (scratch && scratch->isValid()) {
        QDirIterator it(scratch->path(), QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // The owner's read, write and execute bits; without them the entries below could be
        // neither listed nor deleted.
        QFile::setPermissions(scratch->path(), QFileDevice::Permissions(0x7700));
        while (it.hasNext()) {
            const QString path = it.next();
            // Setting permissions follows links, so a link pointing out of the scratch folder
            // would change a file elsewhere.
            if (!QFileInfo(path).isSymLink())
                QFile::setPermissions(path, QFileInfo(path).permissions() | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
    // Deletes the folder, so it has to come after the permissions are restored.
    scratch.reset();
}

QString FaultScene::scratchPath(const QString& relative) const
{
    return QDir(scratch->path()).filePath(relative);
}

// Either root may lie outside the scratch folder; an empty one means inside it. A failed ASSERT
// here returns from this method only, not from the test.
void FaultScene::buildScene(const QByteArray& decoded, const QString& gameRoot, const QString& programRoot)
{
    gameFolder = QDir(gameRoot.isEmpty() ? scratch->path() : gameRoot).filePath(QStringLiteral("game"));
    programFolder = QDir(programRoot.isEmpty() ? scratch->path() : programRoot).filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(gameFolder + QStringLiteral("/system")));
    ASSERT_TRUE(QDir().mkpath(programFolder));

    gameIni = gameFolder + QStringLiteral("/system/l2.ini");
    originalGameFile = fakecodec::Encode(decoded, QString::fromLatin1(kNumber));
    // Empty only if the number is not three digits: even an empty text encodes to the 28-byte
    // header.
    ASSERT_FALSE(originalGameFile.isEmpty());
    ASSERT_TRUE(WriteBytes(gameIni, originalGameFile));
    // Neighbours that no action may touch.
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/system/User.ini"), "[Keys]\r\nF1=Help\r\n"));
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/system/L2.exe"), QByteArray(4096, 'M')));
    ASSERT_TRUE(WriteBytes(gameFolder + QStringLiteral("/readme.txt"), "the game\n"));

    // Copies the tool into programFolder, so that folder must exist by now.
    mendTool();
    SetProgramFolderOverride(programFolder);

    session = ExchangeSession{};
    // Set after the reset above, which would put it back to its default.
    session.codecTimeLimitMs = 20000;
    folderPrompt.answer = gameFolder;
}

LoadOutcome FaultScene::load()
{
    // Drops earlier messages, so the checks that follow see only what this action said.
    reporter.clear();
    return RunLoadAction(session, folderPrompt, reporter, controls, {});
}

// An ini file error becomes a message and SaveOutcome::Failed. Other exceptions pass through and
// fail the test.
SaveOutcome FaultScene::save()
{
    reporter.clear();
    try {
        return RunSaveAction(session, numberPrompt, reporter, controls);
    } catch (const EIniFileException& error) {
        // As the window shows it.
        reporter.showError(error.message() + QLatin1Char('.'));
        return SaveOutcome::Failed;
    }
}

void FaultScene::editControls(const QString& cacheSize)
{
    controls.setText(QStringLiteral("LabeledEdit1"), cacheSize);
    controls.setText(QStringLiteral("ComboBox4"), QStringLiteral("Higher"));
    controls.setChecked(QStringLiteral("CheckBox6"), true);
}

// The side file lies beside the copied tool because the double looks in its own executable's
// folder first. It is replaced whole, so settings from an earlier call do not add up.
void FaultScene::setTool(const QMap<QString, QString>& knobs)
{
    ASSERT_TRUE(fakecodec::WriteConfig(programFolder, knobs));
}

// Undoes the faults a test can set in the program folder, and also serves as the first
// installation of the tool. Calling it again is harmless, as the tool is removed and copied anew.
void FaultScene::mendTool()
{
    QFile::remove(QDir(programFolder).filePath(QString::fromLatin1(fakecodec::kConfigName)));
    const QString tool = QDir(programFolder).filePath(QString::fromLatin1(kCodecToolName));
    // Removing and copying files needs write permission on the folder, so this precedes both.
    QFile::setPermissions(programFolder, QFileDevice::Permissions(0x7755));
    // A folder may be standing in the tool's place, and QFile::remove does not delete folders.
    if (QFileInfo(tool).isDir())
        QDir(tool).removeRecursively();
    // QFile::copy refuses to overwrite an existing file.
    QFile::remove(tool);
    ASSERT_TRUE(QFile::copy(DoublePath(), tool)) << "cannot copy " << DoublePath().toStdString();
    ASSERT_TRUE(QFile::setPermissions(tool, QFileDevice::Permissions(0x7755)));
}

// Works out the file a correct save should produce from the session's decoded text and the current
// controls. Call it after the edits and before the save, while both still hold what the save
// starts from. Empty means that the working copy could not be written.
QByteArray FaultScene::expectedSavedGameFile() const
{
    const QString oracleFolder = scratchPath(QStringLiteral("oracle"));
    QDir().mkpath(oracleFolder);
    const QString oracle = oracleFolder + QStringLiteral("/dec-l2.ini");
    if (!WriteBytes(oracle, session.decodedBase))
        return {};
    WriteDecodedSettings(controls, oracle);
    // The save confirms the number it offers: the one the scene encoded with.
    return fakecodec::Encode(ReadBytes(oracle), QString::fromLatin1(kNumber));
}

namespace {

// Gives sizes instead of raw bytes for failure messages: a 100-byte text encoded reads "128 bytes,
// decodes to 100 bytes".
std::string Describe(const QByteArray& bytes)
{
    const auto decoded = fakecodec::Decode(bytes);
    return std::to_string(bytes.size()) + " bytes, "
        + (decoded ? "decodes to " + std::to_string(decoded->size()) + " bytes" : "no encoded header");
}

} // namespace

// Accepts the old bytes or the complete new ones and nothing between, so a file cut short or half
// replaced fails.
void FaultScene::expectGameFileWholeOrNew(const QByteArray& before, const QByteArray& newContent)
{
    ASSERT_TRUE(QFileInfo(gameIni).isFile()) << "the game's settings file is gone";
    const QByteArray now = ReadBytes(gameIni);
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
    // Taken out of both sides, since the settings file may change and expectGameFileWholeOrNew
    // judges it.
    after.remove(gameFile);
    expected.remove(gameFile);
    // A backup is optional, but one that exists must hold the old bytes. It leaves both sides, as
    // an earlier save may have made one already. If it was there before and is gone now, it stays
    // in the expected list and is reported below.
    if (after.contains(backup)) {
        EXPECT_EQ(ReadBytes(gameFolder + QLatin1Char('/') + backup), oldGameFile)
            << "the backup does not hold the game's file as it was before the save";
        after.remove(backup);
        expected.remove(backup);
    }
    // This pass finds what vanished or changed; the next finds what was added, such as a leftover
    // temporary file.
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
    // occur somewhere.
    const QString said = reporter.errors.join(QLatin1Char(' '));
    for (const QString& word : keywords)
        EXPECT_TRUE(said.contains(word, Qt::CaseInsensitive))
            << "the message does not say \"" << word.toStdString() << "\": " << said.toStdString();
}

// Checks for the absence of errors only; it does not ask for a success message.
void FaultScene::expectPlayerToldSuccess()
{
    EXPECT_TRUE(reporter.errors.isEmpty()) << "unexpected error: " << reporter.errors.join(" | ").toStdString();
}

void FaultScene::expectNextLoadAndSaveWork(const QString& cacheSize)
{
    ASSERT_EQ(load(), LoadOutcome::Loaded) << "after mending, load fails: "
                                           << reporter.errors.join(" | ").toStdString();
    EXPECT_TRUE(reporter.errors.isEmpty());
    // Encoding with the same number gives the same bytes each time, so encoding the loaded text
    // again must reproduce the game's file. A text cut short while decoding would differ.
    EXPECT_EQ(fakecodec::Encode(session.decodedBase, QString::fromLatin1(kNumber)), ReadBytes(gameIni))
        << "the load did not take the game's whole file";
    editControls(cacheSize);
    const QByteArray expected = expectedSavedGameFile();
    ASSERT_EQ(save(), SaveOutcome::Saved) << "after mending, save fails: "
                                          << reporter.errors.join(" | ").toStdString();
    EXPECT_FALSE(reporter.successes.isEmpty()) << "a save that worked was not confirmed";
    EXPECT_EQ(ReadBytes(gameIni), expected) << "after mending, the saved game file is not the new content";

    // Starts from fresh controls, so the values checked below come from the saved file and are not
    // left over from editControls.
    controls = MapControls{};
    ASSERT_EQ(load(), LoadOutcome::Loaded);
    EXPECT_EQ(controls.text(QStringLiteral("LabeledEdit1")), cacheSize);
    EXPECT_TRUE(controls.isChecked(QStringLiteral("CheckBox6")));
}

} // namespace faults
