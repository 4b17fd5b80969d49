// Which folder the window works in: the program's own folder (portable) or
// the player's data folder (installed), the latter made on first use.

#include "ProgramFolder.h"
#include "ScopedGuards.h"
#include "TestFiles.h"
#include "WorkFolderRule.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace
