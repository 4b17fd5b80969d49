// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the window works in: the program's own folder (a portable
// copy, told by the marker file beside the program) or the player's data
// folder (installed), the latter made on first use.

#include "ProgramFolder.h"
#include "RunAsNobody.h"
#include "ScopedGuards.h"
#include "TestFiles.h"
#include "WorkFolderRule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, IsTheExecutablesFolder)
{
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(ProgramFolder().endsWith('/'));
    EXPECT_EQ(WorkFolder(ProgramFolder()).codecTool(), QCoreApplication::applicationDirPath() + "/l2encdec.exe");
}

// The program's name as main.cpp sets it (it names the data folder), for
// the life of the guard.
class ApplicationNameGuard {
public:
    explicit ApplicationNameGuard(const QString& name) : m_old(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(name);
    }
    ~ApplicationNameGuard() { QCoreApplication::setApplicationName(m_old); }

private:
    QString m_old;
};

// A scratch XDG_DATA_HOME (not made yet) under a scratch folder.
class WorkFolderRuleTest : public ::testing::Test {
protected:
    QString dataHome() const { return scratch.filePath(QStringLiteral("home/.local/share")); }

    QTemporaryDir scratch;
    EnvGuard dataHomeGuard{"XDG_DATA_HOME", QFile::encodeName(dataHome())};
    ApplicationNameGuard name{QStringLiteral("Quellmark")};
};

TEST_F(WorkFolderRuleTest, PlayerDataFolderIsMadeOnFirstUseWithItsParents)
{
    ASSERT_FALSE(Exists(dataHome()));
    const WorkFolder work = WorkFolderFor(WorkFolderRule::PlayerDataFolder);
    EXPECT_EQ(work.path(), dataHome() + "/Quellmark");
    EXPECT_TRUE(QFileInfo(work.path()).isDir());
    EXPECT_TRUE(QFileInfo(work.path()).isWritable());
    EXPECT_EQ(work.codecTool(), dataHome() + "/Quellmark/l2encdec.exe");
    EXPECT_NE(work.path(), ProgramFolder());
}

TEST_F(WorkFolderRuleTest, PlayerDataFolderKeepsWhatThePlayerPutThere)
{
    ASSERT_TRUE(QDir().mkpath(dataHome() + "/Quellmark"));
    ASSERT_TRUE(WriteBytes(dataHome() + "/Quellmark/l2encdec.exe", "the player's tool"));
    const WorkFolder work = WorkFolderFor(WorkFolderRule::PlayerDataFolder);
    EXPECT_EQ(ReadBytes(work.codecTool()), "the player's tool");
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"l2encdec.exe"});
}

// A data folder that cannot be made (a file stands where a parent folder
// should be; that stops root too) is still the work folder: the first load
// then says it cannot write there, instead of writing somewhere else.
TEST_F(WorkFolderRuleTest, PlayerDataFolderThatCannotBeMadeIsStillTheOneUsed)
{
    ASSERT_TRUE(WriteBytes(scratch.filePath("home"), "a file, not a folder"));
    const WorkFolder work = WorkFolderFor(WorkFolderRule::PlayerDataFolder);
    EXPECT_EQ(work.path(), dataHome() + "/Quellmark");
    EXPECT_FALSE(Exists(work.path()));
}

TEST_F(WorkFolderRuleTest, BesideProgramIsTheProgramFolderAndMakesNoDataFolder)
{
    EXPECT_EQ(WorkFolderFor(WorkFolderRule::BesideProgram).path(), ProgramFolder());
    EXPECT_FALSE(Exists(dataHome()));
}

// The marker beside the program decides, at run time, which rule a copy
// follows: only a file of exactly that name, whatever it holds.
struct MarkerCase {
    const char* what;
    const char* name;   // what lies beside the program, nullptr: nothing
    bool isFolder;
    QByteArray content;
    WorkFolderRule expected;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.what; }

class PortableMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(PortableMarker, DecidesTheRule)
{
    const MarkerCase& c = GetParam();
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(WriteBytes(program.filePath("quellmark"), "the program"));
    if (c.name != nullptr) {
        const QString path = program.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.isFolder ? QDir().mkpath(path) : WriteBytes(path, c.content));
    }
    EXPECT_EQ(WorkFolderRuleOf(program.path()), c.expected);
    // The same folder given with a trailing separator.
    EXPECT_EQ(WorkFolderRuleOf(program.path() + '/'), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortableMarker,
    ::testing::Values(
        MarkerCase{"NoMarker", nullptr, false, {}, WorkFolderRule::PlayerDataFolder},
        MarkerCase{"Marker", "quellmark-portable.txt", false, "Quellmark: portable copy.\n",
                   WorkFolderRule::BesideProgram},
        MarkerCase{"EmptyMarker", "quellmark-portable.txt", false, {}, WorkFolderRule::BesideProgram},
        MarkerCase{"FolderNamedLikeTheMarker", "quellmark-portable.txt", true, {},
                   WorkFolderRule::PlayerDataFolder},
        MarkerCase{"OtherFileOnly", "portable.txt", false, "x", WorkFolderRule::PlayerDataFolder},
        MarkerCase{"MarkerNameWithoutExtension", "quellmark-portable", false, "x",
                   WorkFolderRule::PlayerDataFolder}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.what); });

// A marker the player cannot read still makes the copy portable: only its
// presence counts, never its content.
TEST(PortableMarkerAsNobody, UnreadableMarkerStillCounts)
{
    RUN_THIS_TEST_AS_NOBODY();
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const QString marker = program.filePath(QStringLiteral("quellmark-portable.txt"));
    ASSERT_TRUE(WriteBytes(marker, "portable"));
    ASSERT_TRUE(QFile::setPermissions(marker, QFileDevice::Permissions()));
    QFile file(marker);
    ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << "the marker is still readable";
    EXPECT_EQ(WorkFolderRuleOf(program.path()), WorkFolderRule::BesideProgram);
}

// The build folder carries the marker (ui/CMakeLists.txt), so this test
// program, like tools/run.sh's, runs portable; the rule of the running
// program is the one of its folder.
TEST(RunTimeWorkFolderRule, BuildFolderCarriesTheMarker)
{
    EXPECT_TRUE(QFileInfo(ProgramFolder() + "/quellmark-portable.txt").isFile());
    EXPECT_EQ(RunTimeWorkFolderRule(), WorkFolderRule::BesideProgram);
    EXPECT_EQ(RunTimeWorkFolderRule(), WorkFolderRuleOf(ProgramFolder()));
}

} // namespace
