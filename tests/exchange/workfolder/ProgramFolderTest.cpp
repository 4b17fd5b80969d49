/*
 * Checks which folder counts as the program's own and how file names are joined to it. The
 * override outlives the call that sets it, so one test's folder would still be in force in the
 * next. The fixture therefore clears it after each test, and a null string means the folder of the
 * running executable.
 */
#include "ProgramFolder.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so a test that stops halfway still leaves no override
    // behind.
    void TearDown() override { SetProgramFolderOverride(QString()); }
};

TEST_F(ProgramFolderTest, IsTheExecutablesFolderByDefault)
{
    SetProgramFolderOverride(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(ProgramFolder().endsWith('/'));
    EXPECT_EQ(ProgramFile(kCodecToolName), QCoreApplication::applicationDirPath() + "/l2encdec.exe");
}

TEST_F(ProgramFolderTest, JoinsWithExactlyOneSeparator)
{
    struct Case {
        const char* folder;
        const char* bareName;
        const char* expectedFolder;
        const char* expectedFile;
    };
    // "/opt/quellmark//" loses both trailing slashes, but "/" and "C:/" keep theirs, because there
    // the slash is the root itself. An empty name gives the folder alone, with no slash added.
    const Case cases[] = {
        {"/opt/quellmark", "l2.ini", "/opt/quellmark", "/opt/quellmark/l2.ini"},
        {"/opt/quellmark/", "dec-l2.ini", "/opt/quellmark", "/opt/quellmark/dec-l2.ini"},
        {"/opt/quellmark//", "enc-dec-l2.ini", "/opt/quellmark", "/opt/quellmark/enc-dec-l2.ini"},
        {"/", "l2.ini", "/", "/l2.ini"},
        {"C:/", "l2encdec.exe", "C:/", "C:/l2encdec.exe"},
        {"C:/Games/Tools", "l2.ini", "C:/Games/Tools", "C:/Games/Tools/l2.ini"},
        {"/opt/quellmark", "/l2.ini", "/opt/quellmark", "/opt/quellmark/l2.ini"},
        {"/", "/l2.ini", "/", "/l2.ini"},
        {"/opt/quellmark", "", "/opt/quellmark", "/opt/quellmark"},
        {"/opt/Папка с игрой", "l2.ini", "/opt/Папка с игрой", "/opt/Папка с игрой/l2.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.bareName);
        SetProgramFolderOverride(QString::fromUtf8(c.folder));
        EXPECT_EQ(ProgramFolder(), QString::fromUtf8(c.expectedFolder));
        EXPECT_EQ(ProgramFile(QString::fromUtf8(c.bareName)), QString::fromUtf8(c.expectedFile));
    }
}

TEST_F(ProgramFolderTest, EmptyOverrideGoesBackToTheExecutablesFolder)
{
    SetProgramFolderOverride("/somewhere/else");
    // Without this check the last one would also pass if the override had never taken effect.
    ASSERT_EQ(ProgramFolder(), "/somewhere/else");
    SetProgramFolderOverride(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

} // namespace
