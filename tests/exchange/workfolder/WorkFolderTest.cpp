// SPDX-License-Identifier: GPL-3.0-or-later
// The work folder the window hands to the actions (which folder it is, the
// window decides: tests/ui/WorkFolderRuleTest.cpp), its working files joined
// with exactly one separator.

#include "TestFiles.h"
#include "WorkFolder.h"

#include <gtest/gtest.h>

namespace {

// The folder lives in the object, so each case builds its own WorkFolder and nothing has to be
// reset between cases.
TEST(WorkFolder, JoinsWithExactlyOneSeparator)
{
    struct Case {
        const char* folder;
        const char* bareName;
        const char* expectedFolder;
        const char* expectedFile;
    };
    // A leading slash on the name is absorbed: "/" and "/l2.ini" give "/l2.ini", not "//l2.ini".
    // In the last row an empty folder gives an empty file path too, rather than "/l2.ini" in the
    // root or a bare "l2.ini" that would resolve against the current folder.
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
        {"", "l2.ini", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.bareName);
        const WorkFolder folder(QString::fromUtf8(c.folder));
        EXPECT_EQ(folder.path(), QString::fromUtf8(c.expectedFolder));
        EXPECT_EQ(folder.file(QString::fromUtf8(c.bareName)), QString::fromUtf8(c.expectedFile));
    }
}

TEST(WorkFolder, NamesTheFourWorkingFiles)
{
    // The names follow from the codec's prefixes: decoding l2.ini writes dec-l2.ini, and encoding
    // that file writes enc-dec-l2.ini. A change to one name here has to keep that chain.
    const WorkFolder folder(QStringLiteral("/opt/quellmark"));
    EXPECT_EQ(folder.localCopy(), "/opt/quellmark/l2.ini");
    EXPECT_EQ(folder.decodedFile(), "/opt/quellmark/dec-l2.ini");
    EXPECT_EQ(folder.encodedFile(), "/opt/quellmark/enc-dec-l2.ini");
    EXPECT_EQ(folder.codecTool(), "/opt/quellmark/l2encdec.exe");
}

} // namespace
