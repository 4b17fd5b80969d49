// Faults of the folders and files around the two actions: read-only folders
// and files, the game's file turned into a folder or gone, and full disks.
// Read-only folders only stop a user who is not root, so those cases run as
// user nobody; a full disk is a small tmpfs, which needs root.

#include "FaultScene.h"

#include "FakeCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace faults {
namespace {

// Which of the two actions meets the fault. For Load the fault is in place before the first load;
// for Save a clean load and an edit come first, so that the fault can only touch the save.
enum class Phase { Load, Save };

enum class Fault {
    ProgramFolderReadOnly,
    GameSystemFolderReadOnly,
    GameFileReadOnly,
    GameFileIsAFolder,
    GameFolderGone,
    GameDiskFull,
    ProgramDiskFull,
};

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The keywords are looked at only when succeeds is
// false, which is why rows that succeed leave them empty.
struct FolderFault {
    const char* name;
    Fault fault;
    Phase phase;
    bool succeeds;
    QStringList keywords;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FolderFault. Without it a failing row would be printed as raw bytes.
void PrintTo(const FolderFault& fault, std::ostream* out) { *out << fault.name; }

// Trouble on the game side that only prevents writing (read-only folder, read-only file, full
// disk) must still let a load succeed, while the same trouble in the program folder must fail both
// actions.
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
    {"GameDiskFull_Load", Fault::GameDiskFull, Phase::Load, true, {}},
    {"GameDiskFull_Save", Fault::GameDiskFull, Phase::Save, false, {"мест"}},
    {"ProgramDiskFull_Load", Fault::ProgramDiskFull, Phase::Load, false, {"мест"}},
    {"ProgramDiskFull_Save", Fault::ProgramDiskFull, Phase::Save, false, {"Unable to write", "dec-l2.ini"}},
};

// GameFileReadOnly is left out on purpose: it runs even as root, because the refusal it expects
// rests on the file having no write bit, not on the system denying the write.
bool NeedsUnprivilegedUser(Fault fault)
{
    return fault == Fault::ProgramFolderReadOnly || fault == Fault::GameSystemFolderReadOnly;
}

bool NeedsSmallDisk(Fault fault)
{
    return fault == Fault::GameDiskFull || fault == Fault::ProgramDiskFull;
}

// Mode 0555. The execute bits stay, so the folder can still be entered and its files opened; what
// fails for an ordinary user is creating, renaming or removing entries in it.
constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Mode 0755, which gives the owner the right to change entries again.
constexpr QFileDevice::Permissions kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// Mode 0644, the state the game file has before a fault and gets back after it.
constexpr QFileDevice::Permissions kOpenFile = kReadOnlyFile | QFileDevice::WriteOwner;

class FolderFaultTest : public FaultScene, public ::testing::WithParamInterface<FolderFault> {
protected:
    void TearDown() override
    {
        // Empty unless a mount succeeded, so tests without a small disk skip this. The disk goes
        // before the base class tears down, since a folder cannot be removed while something is
        // mounted on it. MNT_DETACH lets the unmount go through even if a file there is still
        // open.
        if (!m_mountPoint.isEmpty())
            umount2(m_mountPoint.toLocal8Bit().constData(), MNT_DETACH);
        FaultScene::TearDown();
    }

    // A tmpfs of `size` at a scratch folder; false (and why) when this
    // machine does not allow it.
    bool mountSmallDisk(const char* size, std::string* whyNot)
    {
        const QString point = scratchPath(QStringLiteral("disk"));
        QDir().mkpath(point);
        if (geteuid() != 0) {
            *whyNot = "a full disk is a small tmpfs, and only root may mount one";
            return false;
        }
        // For a size of "1m" this gives "size=1m,mode=0755".
        const QByteArray options = QByteArray("size=") + size + ",mode=0755";
        // Root can be refused too, for instance in a container without the right to mount. The
        // reason goes back to the test, which skips instead of failing.
        if (mount("tmpfs", point.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
            *whyNot = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
            return false;
        }
        // Set only once the mount is there, because TearDown takes a non-empty value to mean that
        // there is a disk to unmount.
        m_mountPoint = point;
        return true;
    }

    // Fills the small disk to the last byte, with a file outside the folders
    // the actions use.
    void fillDisk()
    {
        // Needs a mounted disk and a finished scene: once the filler is in place there is no room
        // left to build one.
        QFile filler(m_mountPoint + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray big(1 << 20, 'f');
        const QByteArray small(512, 'f');
        // The filler grows in steps of 1 MiB, then 512 bytes, then single bytes, each loop ending
        // when its step no longer fits. The flush matters, because QFile buffers writes and would
        // otherwise report success for bytes the disk never took.
        while (filler.write(big) == big.size() && filler.flush()) {
        }
        filler.unsetError();
        while (filler.write(small) == small.size() && filler.flush()) {
        }
        filler.unsetError();
        while (filler.write("f", 1) == 1 && filler.flush()) {
        }
        filler.close();
        QFile probe(m_mountPoint + QStringLiteral("/probe"));
        // Creating an empty file can succeed on a disk without free data blocks, so opening alone
        // proves nothing. A failure at the open, the write or the flush counts as full.
        const bool full = !probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush();
        probe.close();
        QFile::remove(probe.fileName());
        ASSERT_TRUE(full) << "the small disk is not full";
    }

    // Returns void because the ASSERT macros leave a function with a plain return. Each case here
    // has its counterpart in mend(), and the two must be changed together.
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
            ASSERT_TRUE(QFile::remove(gameIni));
            ASSERT_TRUE(QDir().mkpath(gameIni));
            break;
        case Fault::GameFolderGone:
            // Moved aside rather than deleted, so that mend() can bring back the same folder with
            // its contents.
            ASSERT_TRUE(QDir().rename(gameFolder, gameFolder + QStringLiteral("-moved")));
            break;
        case Fault::GameDiskFull:
        case Fault::ProgramDiskFull:
            // One action serves both faults, since the choice of which folder lies on the small
            // disk was made before the scene was built.
            fillDisk();
            break;
        }
    }

    // Undoes inject() straight after the action, so that the later checks can read the game file
    // and the closing load and save meet a healthy scene. It also holds the checks that are
    // possible only while the fault's traces are still there.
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
            // The folder has to go before a file can take its name again. The file is then rebuilt
            // from the original bytes, so for this fault the emptiness check above is what shows
            // that the save wrote nothing.
            ASSERT_TRUE(QDir(gameIni).removeRecursively());
            ASSERT_TRUE(WriteBytes(gameIni, originalGameFile));
            ASSERT_TRUE(QFile::setPermissions(gameIni, kOpenFile));
            break;
        case Fault::GameFolderGone:
            EXPECT_FALSE(QFileInfo::exists(gameFolder)) << "the save made the vanished game folder again";
            // A folder made again would block the rename back, so it is cleared away even though
            // the test has already failed by then.
            if (QFileInfo::exists(gameFolder))
                QDir(gameFolder).removeRecursively();
            ASSERT_TRUE(QDir().rename(gameFolder + QStringLiteral("-moved"), gameFolder));
            break;
        case Fault::GameDiskFull:
        case Fault::ProgramDiskFull:
            // Frees the space again; the disk itself stays mounted until TearDown.
            ASSERT_TRUE(QFile::remove(m_mountPoint + QStringLiteral("/filler")));
            break;
        }
    }

private:
    QString m_mountPoint;
};

// Runs every row through the same course: build, snapshot, inject, act, mend, check, then one more
// load and save without the fault.
TEST_P(FolderFaultTest, GameFileSafePlayerToldNextActionsWork)
{
    const FolderFault& row = GetParam();
    // No fault needs both an unprivileged user and a small disk. A new one must not either, since
    // mounting takes root.
    if (NeedsUnprivilegedUser(row.fault))
        FAULTS_RUN_AS_NOBODY();

    QString gameRoot, programRoot;
    // Only the root of the folder that is to run out of space is set; the other stays an empty
    // string when passed to buildScene.
    if (NeedsSmallDisk(row.fault)) {
        std::string whyNot;
        // The program folder holds the codec double, which is large in a
        // sanitizer build.
        if (!mountSmallDisk(row.fault == Fault::ProgramDiskFull ? "64m" : "1m", &whyNot))
            GTEST_SKIP() << whyNot;
        (row.fault == Fault::GameDiskFull ? gameRoot : programRoot) = scratchPath(QStringLiteral("disk"));
    }
    buildScene(DecodedGameIni(), gameRoot, programRoot);
    ASSERT_TRUE(QFile::setPermissions(gameIni, kOpenFile));

    const FolderState before = CaptureFolder(gameFolder);
    // Stays equal to the original for a load, so the check at the end then allows no other
    // content. Only a save row replaces it with the bytes expected after the edit.
    QByteArray newContent = originalGameFile;
    if (row.phase == Phase::Load) {
        inject(row.fault);
        const LoadOutcome outcome = load();
        mend(row.fault);
        if (row.succeeds) {
            EXPECT_EQ(outcome, LoadOutcome::Loaded);
            expectPlayerToldSuccess();
            EXPECT_EQ(controls.text(QStringLiteral("LabeledEdit1")), QStringLiteral("64"));
        } else {
            EXPECT_EQ(outcome, LoadOutcome::Failed);
            expectPlayerToldFailure(row.keywords);
        }
    } else {
        // Without a good load first, a failing save would say nothing about the fault.
        ASSERT_EQ(load(), LoadOutcome::Loaded) << reporter.errors.join(" | ").toStdString();
        editControls(QStringLiteral("512"));
        // Worked out before the fault is in force, so that the fault cannot disturb the expected
        // value.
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

INSTANTIATE_TEST_SUITE_P(Faults, FolderFaultTest, ::testing::ValuesIn(kFolderFaults),
                         [](const ::testing::TestParamInfo<FolderFault>& info) {
                             // Replaces the default index, giving names such as
                             // Faults/FolderFaultTest.GameFileSafePlayerToldNextActionsWork/GameDiskFull_Save.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace faults
