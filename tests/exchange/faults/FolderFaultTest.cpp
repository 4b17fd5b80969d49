// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the folders and files around the two actions: read-only folders
// and files, the game's file turned into a folder or gone, and full disks.
// Read-only folders only stop a user who is not root, so those cases run as
// user nobody; a full disk is a small tmpfs, which needs root.

#include "FaultScene.h"

#include "FakeCodec.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace faults {
namespace {

// Runs one load or save against a damaged folder, file or disk and checks that the game's files
// survive and that work can go on. Each table row names a fault, the action that meets it and the
// expected result. The test builds the scene, captures the game folder, injects the fault just
// before the action and mends it just after, and only then compares, because the checks need the
// files the fault blocks. inject and mend must handle the same faults, so a new one needs a case
// in both. A separate test drives IniFile directly on a nearly full SmallDisk.
enum class Fault {
    ProgramFolderReadOnly,
    GameSystemFolderReadOnly,
    GameFileReadOnly,
    GameFileIsAFolder,
    GameFolderGone,
    BackupIsAFolder,
    GameDiskFull,
    ProgramDiskFull,
};

struct FolderFault {
    const char* name;
    Fault fault;
    Phase phase;
    // Whether the action is expected to work in spite of the fault; keywords are then left empty.
    bool succeeds;
    QStringList keywords;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its raw bytes.
void PrintTo(const FolderFault& fault, std::ostream* out) { *out << fault.name; }

// A load writes on the program side and only reads the game's, so a read-only or full game side
// still expects success while the same fault on the program side expects failure. A save needs to
// write to both.
const FolderFault kFolderFaults[] = {
    {"ProgramFolderReadOnly_Load", Fault::ProgramFolderReadOnly, Phase::Load, false, {"записывать"}},
    {"ProgramFolderReadOnly_Save", Fault::ProgramFolderReadOnly, Phase::Save, false, {"Unable to write", "dec-l2.ini"}},
    {"GameSystemFolderReadOnly_Load", Fault::GameSystemFolderReadOnly, Phase::Load, true, {}},
    {"GameSystemFolderReadOnly_Save", Fault::GameSystemFolderReadOnly, Phase::Save, false, {"записывать"}},
    {"GameFileReadOnly_Load", Fault::GameFileReadOnly, Phase::Load, true, {}},
    {"GameFileReadOnly_Save", Fault::GameFileReadOnly, Phase::Save, false, {"только для чтения"}},
    {"GameFileIsAFolder_Load", Fault::GameFileIsAFolder, Phase::Load, false, {"не найден"}},
    {"GameFileIsAFolder_Save", Fault::GameFileIsAFolder, Phase::Save, false, {"папка"}},
    {"GameFolderGone_Save", Fault::GameFolderGone, Phase::Save, false, {"не найден"}},
    {"BackupIsAFolder_Save", Fault::BackupIsAFolder, Phase::Save, false, {"резервную копию"}},
    {"GameDiskFull_Load", Fault::GameDiskFull, Phase::Load, true, {}},
    {"GameDiskFull_Save", Fault::GameDiskFull, Phase::Save, false, {"мест"}},
    {"ProgramDiskFull_Load", Fault::ProgramDiskFull, Phase::Load, false, {"мест"}},
    {"ProgramDiskFull_Save", Fault::ProgramDiskFull, Phase::Save, false, {"Unable to write", "dec-l2.ini"}},
};

// GameFileReadOnly is not listed: its save must be refused even when the test runs as root, whom
// the permission bits would not stop.
bool NeedsUnprivilegedUser(Fault fault)
{
    return fault == Fault::ProgramFolderReadOnly || fault == Fault::GameSystemFolderReadOnly;
}

// No fault may be in both lists, since mounting the disk needs the root rights that the other list
// gives up.
bool NeedsSmallDisk(Fault fault)
{
    return fault == Fault::GameDiskFull || fault == Fault::ProgramDiskFull;
}

constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Unix mode 0755. mend gives this to the system folder, and CaptureFolder records permissions, so
// it must equal the mode the folder had when the scene was captured.
constexpr QFileDevice::Permissions kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kOpenFile = kReadOnlyFile | QFileDevice::WriteOwner;

// A small tmpfs at a folder, unmounted again when done; root only.
class SmallDisk {
public:
    ~SmallDisk() { unmount(); }

    // Before the scratch folder goes: a mount point cannot be removed.
    void unmount()
    {
        // An empty m_point means nothing is mounted, so a second call, such as the destructor's
        // after TearDown, does nothing. MNT_DETACH takes the disk away even while a file on it is
        // still open.
        if (!m_point.isEmpty())
            umount2(m_point.toLocal8Bit().constData(), MNT_DETACH);
        m_point.clear();
    }

    // False (and why) when this machine does not allow it.
    bool mount(const QString& point, const char* size, std::string* whyNot)
    {
        QDir().mkpath(point);
        if (geteuid() != 0) {
            *whyNot = "a full disk is a small tmpfs, and only root may mount one";
            return false;
        }
        const QByteArray options = QByteArray("size=") + size + ",mode=0755";
        // The leading :: picks the system call; without it the name would find this method.
        if (::mount("tmpfs", point.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
            *whyNot = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
            return false;
        }
        // Set only after the mount succeeded, so unmount cannot touch a folder where nothing was
        // mounted.
        m_point = point;
        return true;
    }

    // Fills the disk to the last byte with a file of its own, then gives
    // back `spareBytes` (whole pages).
    void fill(qint64 spareBytes = 0)
    {
        QFile filler(fillerPath());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray big(1 << 20, 'f');
        const QByteArray small(512, 'f');
        // Each pass writes until the disk refuses, and the next uses smaller pieces for the room
        // left over: 1 MiB, then 512 bytes, then single bytes. The flush is needed because QFile
        // buffers, and a write alone may succeed without reaching the disk.
        while (filler.write(big) == big.size() && filler.flush()) {
        }
        filler.unsetError();
        while (filler.write(small) == small.size() && filler.flush()) {
        }
        filler.unsetError();
        while (filler.write("f", 1) == 1 && filler.flush()) {
        }
        filler.close();
        QFile probe(m_point + QStringLiteral("/probe"));
        // Creating an empty file may still work on a full tmpfs, so the proof is that one byte
        // cannot be written and flushed.
        const bool full = !probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush();
        probe.close();
        // The probe may exist as an empty file, and IniWriteOnFullDiskTest counts the files at the
        // mount point.
        QFile::remove(probe.fileName());
        ASSERT_TRUE(full) << "the small disk is not full";
        // The room comes from the end of the filler: 8192 frees two pages of 4096 bytes.
        if (spareBytes > 0)
            ASSERT_TRUE(filler.resize(filler.size() - spareBytes));
    }

    void empty() { ASSERT_TRUE(QFile::remove(fillerPath())); }

private:
    // Lies beside the game folder, not in it, so captures of that folder never include it.
    QString fillerPath() const { return m_point + QStringLiteral("/filler"); }
    QString m_point;
};

class FolderFaultTest : public FaultScene, public ::testing::WithParamInterface<FolderFault> {
protected:
    void TearDown() override
    {
        disk.unmount();
        FaultScene::TearDown();
    }

    void inject(Fault fault)
    {
        const QString system = gameFolder + QStringLiteral("/system");
        switch (fault) {
        case Fault::ProgramFolderReadOnly:
            ASSERT_TRUE(QFile::setPermissions(programFolder, kReadOnlyFolder));
            break;
        case Fault::GameSystemFolderReadOnly:
            ASSERT_TRUE(QFile::setPermissions(system, kReadOnlyFolder));
            break;
        case Fault::GameFileReadOnly:
            ASSERT_TRUE(QFile::setPermissions(gameIni, kReadOnlyFile));
            break;
        case Fault::GameFileIsAFolder:
            // The file has to go first, because a folder cannot be made under a name already
            // taken.
            ASSERT_TRUE(QFile::remove(gameIni));
            ASSERT_TRUE(QDir().mkpath(gameIni));
            break;
        case Fault::GameFolderGone:
            // Moved rather than deleted, so that mend can bring back the same files for the
            // comparison.
            ASSERT_TRUE(QDir().rename(gameFolder, gameFolder + QStringLiteral("-moved")));
            break;
        case Fault::BackupIsAFolder:
            // The inner folder keeps .bak from being empty, so a plain remove of it fails, and
            // mend can tell from it whether the folder was left alone.
            ASSERT_TRUE(QDir().mkpath(gameIni + QStringLiteral(".bak/inside")));
            break;
        case Fault::GameDiskFull:
        case Fault::ProgramDiskFull:
            // The scene's own files are already on the disk here, so only what the action writes
            // runs out of room.
            disk.fill();
            break;
        }
    }

    // Besides undoing the fault, this checks for traces that the repair itself would wipe out, so
    // those checks must stay ahead of the repair in their case.
    void mend(Fault fault)
    {
        const QString system = gameFolder + QStringLiteral("/system");
        switch (fault) {
        case Fault::ProgramFolderReadOnly:
            ASSERT_TRUE(QFile::setPermissions(programFolder, kOpenFolder));
            break;
        case Fault::GameSystemFolderReadOnly:
            ASSERT_TRUE(QFile::setPermissions(system, kOpenFolder));
            break;
        case Fault::GameFileReadOnly:
            ASSERT_TRUE(QFile::setPermissions(gameIni, kOpenFile));
            break;
        case Fault::GameFileIsAFolder:
            // Nothing may have been written into the folder in its place.
            EXPECT_TRUE(QDir(gameIni).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                << "something was written into the folder that took the game file's place";
            ASSERT_TRUE(QDir(gameIni).removeRecursively());
            // Later checks of the game file see these restored bytes; what the action did is
            // judged by the check for an empty folder above.
            ASSERT_TRUE(WriteBytes(gameIni, originalGameFile));
            ASSERT_TRUE(QFile::setPermissions(gameIni, kOpenFile));
            break;
        case Fault::GameFolderGone:
            EXPECT_FALSE(QFileInfo::exists(gameFolder)) << "the save made the vanished game folder again";
            // The rename below fails if its target exists, so a folder made again by the save is
            // cleared to let the remaining steps run.
            if (QFileInfo::exists(gameFolder))
                QDir(gameFolder).removeRecursively();
            ASSERT_TRUE(QDir().rename(gameFolder + QStringLiteral("-moved"), gameFolder));
            break;
        case Fault::BackupIsAFolder:
            EXPECT_TRUE(QFileInfo::exists(gameIni + QStringLiteral(".bak/inside")))
                << "the save removed a folder of the player's";
            // The captured state has no .bak, and the later comparison reads any .bak as a backup
            // file, so the folder has to be gone by then.
            ASSERT_TRUE(QDir(gameIni + QStringLiteral(".bak")).removeRecursively());
            break;
        case Fault::GameDiskFull:
        case Fault::ProgramDiskFull:
            disk.empty();
            break;
        }
    }

    SmallDisk disk;
};

TEST_P(FolderFaultTest, GameFileSafePlayerToldNextActionsWork)
{
    const FolderFault& row = GetParam();
    if (NeedsUnprivilegedUser(row.fault))
        RUN_THIS_TEST_AS_NOBODY();

    QString gameRoot, programRoot;
    if (NeedsSmallDisk(row.fault)) {
        std::string whyNot;
        // The program folder holds the codec double, which is large in a
        // sanitizer build.
        if (!disk.mount(scratchPath(QStringLiteral("disk")), row.fault == Fault::ProgramDiskFull ? "64m" : "1m",
                        &whyNot))
            GTEST_SKIP() << whyNot;
        (row.fault == Fault::GameDiskFull ? gameRoot : programRoot) = scratchPath(QStringLiteral("disk"));
    }
    // A root left empty falls back to the scratch folder, so at most one of the two folders is on
    // the small disk.
    buildScene(DecodedGameFile(), gameRoot, programRoot);
    ASSERT_TRUE(QFile::setPermissions(gameIni, kOpenFile));

    // Taken between building and injecting; any later, the fault itself would count as part of the
    // original state.
    const FolderState before = CaptureFolder(gameFolder);
    // For a load this stays the original, so the check at the end then accepts nothing but the
    // unchanged file.
    QByteArray newContent = originalGameFile;
    if (row.phase == Phase::Load) {
        inject(row.fault);
        const LoadOutcome outcome = load();
        // Mending comes before the checks on the outcome. The reporter keeps the action's
        // messages, as only load and save clear it.
        mend(row.fault);
        if (row.succeeds) {
            EXPECT_EQ(outcome, LoadOutcome::Loaded);
            expectPlayerToldSuccess();
            EXPECT_EQ(controls.text(QStringLiteral("cacheSizeEdit")), QStringLiteral("64"));
        } else {
            EXPECT_EQ(outcome, LoadOutcome::Failed);
            expectPlayerToldFailure(row.keywords);
        }
    } else {
        // The fault is to hit the save alone, so this load runs on an intact scene and has to
        // work.
        ASSERT_EQ(load(), LoadOutcome::Loaded) << reporter.errors.join(" | ").toStdString();
        editControls(QStringLiteral("512"));
        // Computed after the edits, which it must contain, and before the save, which gets the
        // session it is computed from.
        newContent = expectedSavedGameFile();
        inject(row.fault);
        const SaveOutcome outcome = save();
        mend(row.fault);
        if (row.succeeds) {
            EXPECT_EQ(outcome, SaveOutcome::Saved);
            expectPlayerToldSuccess();
        } else {
            EXPECT_EQ(outcome, SaveOutcome::Failed);
            expectPlayerToldFailure(row.keywords);
        }
    }
    if (row.succeeds && row.phase == Phase::Save)
        EXPECT_EQ(ReadBytes(gameIni), newContent);
    else
        expectGameFileWholeOrNew(originalGameFile, newContent);
    expectGameFolderUnchangedBesideGameFile(before, originalGameFile);

    expectNextLoadAndSaveWork();
}

// A fault can have two rows, so the row names carry _Load or _Save to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(Faults, FolderFaultTest, ::testing::ValuesIn(kFolderFaults),
                         [](const ::testing::TestParamInfo<FolderFault>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace faults

namespace faults {
namespace {

// The INI writer's own replacement of a file on a disk with room for only
// part of the new text: it must fail, and the old file must stay whole.
// (Qt 6.4's QSaveFile::commit() misses a failed flush of buffered bytes.)
class IniWriteOnFullDiskTest : public FaultScene {
protected:
    void TearDown() override
    {
        disk.unmount();
        FaultScene::TearDown();
    }
    SmallDisk disk;
};

TEST_F(IniWriteOnFullDiskTest, FailsAndKeepsTheOldFile)
{
    std::string whyNot;
    const QString point = scratchPath(QStringLiteral("disk"));
    if (!disk.mount(point, "256k", &whyNot))
        GTEST_SKIP() << whyNot;
    const QString file = point + QStringLiteral("/dec-l2.ini");
    const QByteArray old = DecodedGameFile();
    // Written while there is still room; filling the disk first would leave no old file to
    // protect.
    ASSERT_TRUE(WriteBytes(file, old));
    disk.fill(8192);  // two pages: less than the new text, which stays in Qt's write buffer

    IniFile ini(file);
    // The value alone takes 12000 bytes against 8192 free, so the new text cannot fit beside the
    // old file. The edit itself must not throw; the failure has to come out of release.
    ini.writeString(QStringLiteral("Engine.GameEngine"), QStringLiteral("CacheSizeMegs"),
                    QString(12000, QLatin1Char('9')));
    EXPECT_THROW(ini.release(), EIniFileException);
    const QByteArray now = ReadBytes(file);
    EXPECT_TRUE(now == old) << "the INI file was changed on a full disk: " << now.size() << " bytes, was "
                            << old.size();
    // The two files are the filler and dec-l2.ini; a third would be a leftover of the failed
    // replacement.
    EXPECT_EQ(QDir(point).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "a temporary file was left behind: " << QDir(point).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

} // namespace
} // namespace faults
