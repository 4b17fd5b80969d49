// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one key: how lines, sections, keys and values are recognised.

#include "IniFile.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Writes small INI texts as raw bytes to a file in a scratch folder, reads one key through IniFile
// and compares the result with the expected string. Four tables of rows, grouped by lines, quotes,
// sections and keys, share one test body, which also releases the object and checks that the
// file's bytes did not change. The separate tests after the tables cover what a row cannot
// express: a very long value, a path with no file or with a folder, and the moment at which an
// object loads its file.
struct ReadCase {
    const char* name;
    // A plain literal converts only up to its first NUL, so a row with a NUL inside gives the
    // length itself: 12 bytes in NulInsideValue.
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;   // "<default>" when the read should give the default
};

// Tells a missing key from an empty value: "k=" must give "", and only a key that is not found
// gives this text. No row may use it as a real value.
const QString Default = QStringLiteral("<default>");

// GoogleTest prints parameters through this operator, so a failing row shows its name. The tables
// pass no name generator, so the test names themselves end in an index.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, GivesTheValueOrTheDefault)
{
    const ReadCase& c = GetParam();
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, c.file);

    IniFile ini(path);
    // std::string prints readably in a failure and keeps its length, so the part after an inner
    // NUL is compared too.
    EXPECT_EQ(ini.readString(c.section, c.key, Default).toStdString(), c.expected.toStdString());
    ini.release();
    EXPECT_EQ(ReadBytes(path), c.file) << "a read changed the file";
}

using B = QByteArray;

// The first "=" splits the line, so "k=a=b" gives "a=b". Blanks and tabs at both ends of the value
// go, but "v w" keeps its inner blank. LF, CRLF and a lone CR each end a line, even mixed in one
// file.
INSTANTIATE_TEST_SUITE_P(Lines, IniRead, ::testing::Values(
    ReadCase{"Plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
    ReadCase{"BlanksAroundKeyAndEquals", "[S]\r\n  k  =  v w  \r\n", "S", "k", "v w"},
    ReadCase{"TabsAroundKeyAndEquals", "[S]\r\n\tk\t=\tv\t\r\n", "S", "k", "v"},
    ReadCase{"ValueHoldsEquals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    ReadCase{"EmptyValue", "[S]\r\nk=\r\n", "S", "k", ""},
    ReadCase{"OnlyBlanksAfterEquals", "[S]\r\nk=   \r\n", "S", "k", ""},
    ReadCase{"LfOnly", "[S]\nk=v\nx=y\n", "S", "x", "y"},
    ReadCase{"CrOnly", "[S]\rk=v\rx=y\r", "S", "x", "y"},
    ReadCase{"MixedEndings", "[S]\nk=v\r\nx=y\rz=w", "S", "z", "w"},
    ReadCase{"LastLineWithoutEnding", "[S]\r\nk=v", "S", "k", "v"},
    ReadCase{"NulInsideValue", B("[S]\r\nk=a\0b\r\n", 12), "S", "k", QString::fromUtf16(u"a\0b", 3)}
));

// Blanks are trimmed first, then one matching pair of quotes. A pair needs two characters, so a
// lone quote stays, as do quotes that do not open the value.
INSTANTIATE_TEST_SUITE_P(Quotes, IniRead, ::testing::Values(
    ReadCase{"DoubleQuotesStripped", "[S]\r\nk=\"v w\"\r\n", "S", "k", "v w"},
    ReadCase{"SingleQuotesStripped", "[S]\r\nk='v'\r\n", "S", "k", "v"},
    ReadCase{"QuotesAfterBlanksStripped", "[S]\r\nk =  \"v\"  \r\n", "S", "k", "v"},
    ReadCase{"EmptyQuotes", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
    ReadCase{"MismatchedQuotesKept", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
    ReadCase{"LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    ReadCase{"InnerQuotesKept", "[S]\r\nk=a\"b\"\r\n", "S", "k", "a\"b\""}
));

// Only the first section with a matching name is searched: with k=2 in a second [S], the read
// gives the default. "[S" without its bracket opens no section, so the key below it belongs to
// none.
INSTANTIATE_TEST_SUITE_P(Sections, IniRead, ::testing::Values(
    ReadCase{"SectionOtherCase", "[d3ddrv.D3DRENDERDEVICE]\r\nUseVSync=True\r\n", "D3DDrv.D3DRenderDevice", "UseVSync", "True"},
    ReadCase{"KeyOtherCase", "[S]\r\nUSEVSYNC=True\r\n", "S", "UseVSync", "True"},
    ReadCase{"BlanksAroundAndInsideBrackets", "  [ S ]  \r\nk=v\r\n", "S", "k", "v"},
    ReadCase{"TextAfterClosingBracket", "[S] ; engine\r\nk=v\r\n", "S", "k", "v"},
    ReadCase{"KeyInAnotherSection", "[T]\r\nk=v\r\n[S]\r\nx=y\r\n", "S", "k", Default},
    ReadCase{"SectionRunsToNextSection", "[S]\r\na=1\r\n[T]\r\nk=v\r\n", "S", "k", Default},
    ReadCase{"MissingSection", "[T]\r\nk=v\r\n", "S", "k", Default},
    ReadCase{"KeyBeforeAnySection", "k=v\r\n[S]\r\nx=y\r\n", "S", "k", Default},
    ReadCase{"UnclosedBracketIsNoSection", "[S\r\nk=v\r\n", "S", "k", Default},
    ReadCase{"EmptyFile", "", "S", "k", Default},
    ReadCase{"DuplicateSectionFirstWins", "[S]\r\nk=1\r\n[T]\r\n[s]\r\nk=2\r\n", "S", "k", "1"},
    ReadCase{"KeyOnlyInSecondOfDuplicateSections", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", Default}
));

// A line counts as a key only if it has "=", so a bare "k" does not hide the "k=v" after it. Of
// k=1 and K=2 the first wins, because letter case is ignored.
INSTANTIATE_TEST_SUITE_P(Keys, IniRead, ::testing::Values(
    ReadCase{"DuplicateKeyFirstWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    ReadCase{"CommentLineIsNoKey", "[S]\r\n;k=v\r\n", "S", "k", Default},
    ReadCase{"IndentedCommentIsNoKey", "[S]\r\n   ; k=v\r\n", "S", "k", Default},
    ReadCase{"CommentBeforeKeyDoesNotHideIt", "[S]\r\n;k=old\r\nk=v\r\n", "S", "k", "v"},
    ReadCase{"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", Default},
    ReadCase{"LineWithoutEqualsDoesNotHideLaterKey", "[S]\r\nk\r\nk=v\r\n", "S", "k", "v"},
    ReadCase{"KeyIsWholeNameNotPrefix", "[S]\r\nkk=v\r\n", "S", "k", Default},
    ReadCase{"BlankLinesInSection", "[S]\r\n\r\n   \r\nk=v\r\n\r\n", "S", "k", "v"}
));

TEST(IniRead, LongValueReadsWhole)
{
    // 5003 characters; the distinct ending shows whether the tail survived.
    const QString value = QString(5000, u'x') + QStringLiteral("end");
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=" + value.toLatin1() + "\r\n");
    IniFile ini(path);
    const QString read = ini.readString("S", "k", Default);
    EXPECT_EQ(read.size(), value.size());
    EXPECT_EQ(read, value);
}

TEST(IniRead, MissingFileGivesDefaultsAndCreatesNothing)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QStringLiteral("none"));
    ini.release();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniRead, FolderInPlaceOfTheFileGivesDefaults)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    // Creates a folder under the file's own name, so the path exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path));
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QStringLiteral("none"));
}

// The file is read once per object: later reads come from what was parsed
// then, even when the file has gone in the meantime.
TEST(IniRead, FileIsLoadedOnceForAllReadsOfOneObject)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\na=1\r\nb=2\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "a", Default), QStringLiteral("1"));
    // Windows refuses to remove a file that is held open without delete sharing, so this also
    // needs the object to have closed it after loading.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ini.readString("S", "b", Default), QStringLiteral("2"));
    ini.release();
    EXPECT_FALSE(QFile::exists(path)) << "a release after reads only must not write";

    // After release the object reads the file afresh.
    WriteBytes(path, "[S]\r\na=3\r\n");
    // The new value differs from the earlier 1, so a leftover from the first load would show.
    EXPECT_EQ(ini.readString("S", "a", Default), QStringLiteral("3"));
}

} // namespace
