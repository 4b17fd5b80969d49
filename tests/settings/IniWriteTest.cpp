// SPDX-License-Identifier: GPL-3.0-or-later
// Writing keys: which bytes change, where added keys and sections go, and
// when the file is written at all.

#include "IniFile.h"
#include "SettingsTestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif
#include <map>
#include <tuple>

namespace {

// Which file a name stands for: a rename puts a new one in place, an
// in-place write keeps the old one.
quint64 FileIdentity(const QString& path)
{
#ifdef _WIN32
    // Access 0 asks for the file's metadata only, and full sharing keeps this short open from
    // clashing with other handles to the file.
    HANDLE handle = CreateFileW(path.toStdWString().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // 0 stands for "no identity"; tests must rule it out before comparing, or two failed lookups
    // would look like the same file.
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool ok = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. A high part of 1 and a low part of 2 give 4294967298.
    return ok ? (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
#else
    struct stat status {};
    // The inode number changes when another file is renamed over the name, and stays when the file
    // is written in place.
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
#endif
}


// One writeString call. A case makes its calls in the order listed, and that order decides where
// added keys and sections land.
struct Write {
    const char* section;
    const char* key;
    QString value;
};

struct WriteCase {
    const char* name;
    QByteArray before;
    std::vector<Write> writes;
    QByteArray after;
};

// Lets GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const WriteCase& c) { return os << c.name; }

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// Runs every case the same way: write the starting bytes, queue the changes, check that the disk
// is untouched, release, then compare the whole file and read the values back through a second
// object.
TEST_P(IniWrite, ChangesExactlyTheExpectedBytes)
{
    const WriteCase& c = GetParam();
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, c.before);

    IniFile ini(path);
    for (const Write& w : c.writes)
        ini.writeString(w.section, w.key, w.value);
    EXPECT_EQ(ReadBytes(path), c.before) << "nothing reaches the disk before release";
    ini.release();

    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, c.after) << "got:\n" << shown(after) << "\nwanted:\n" << shown(c.after);

    // The last value written to each key reads back.
    std::map<std::pair<QString, QString>, QString> last;
    for (const Write& w : c.writes) {
        QString expected = w.value;
        // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b", where replacing
        // each character by itself would give two blanks.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        // Names are lower-cased because sections and keys match in any case. Writing k=1 and then
        // K=2 thus leaves one entry, expecting 2.
        last[{QString(w.section).toLower(), QString(w.key).toLower()}] = expected;
    }
    // A new object has no pending changes, so these values can come only from the saved file.
    IniFile again(path);
    for (const auto& [where, expected] : last) {
        // The lower-cased names also try the lookup in another case than the file's, and the
        // default tells a missing key from one with an empty value.
        EXPECT_EQ(again.readString(where.first, where.second, "<missing>").toStdString(), expected.toStdString())
            << where.second.toStdString();
    }
}

// A changed line is written anew as key=value without blanks around it, but keeps the file's
// spelling of the key and the line's own ending. The new value is compared with the raw text of
// the line as loaded: writing 1 over a quoted "1" is a change, while writing 5 and then 1 over " k
// = 1" brings the old line back, blanks included. Only the first match in the first section of
// that name is touched.
INSTANTIATE_TEST_SUITE_P(Replace, IniWrite, ::testing::Values(
    WriteCase{"ValueInPlace", "[S]\r\nk=1\r\nx=2\r\n", {{"S", "k", "9"}}, "[S]\r\nk=9\r\nx=2\r\n"},
    WriteCase{"LineRewrittenWithItsOwnKeySpelling", "[S]\r\n  KeY  =  1  \r\nx=2\r\n", {{"S", "key", "9"}},
              "[S]\r\nKeY=9\r\nx=2\r\n"},
    WriteCase{"SectionAndKeyInOtherCase", "[s]\r\nK=1\r\n", {{"S", "k", "9"}}, "[s]\r\nK=9\r\n"},
    WriteCase{"SameValueLeavesLineAlone", "[S]\r\n  k = 1 \r\n", {{"S", "k", "1"}}, "[S]\r\n  k = 1 \r\n"},
    WriteCase{"QuotedValueReplacedUnquoted", "[S]\r\nk=\"1\"\r\n", {{"S", "k", "1"}}, "[S]\r\nk=1\r\n"},
    WriteCase{"FirstOfDuplicateKeys", "[S]\r\nk=1\r\nk=2\r\n", {{"S", "k", "9"}}, "[S]\r\nk=9\r\nk=2\r\n"},
    WriteCase{"FirstOfDuplicateSections", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", {{"S", "k", "9"}},
              "[S]\r\nk=9\r\n[S]\r\nk=2\r\n"},
    WriteCase{"EmptyValueKeepsKey", "[S]\r\nk=1\r\n", {{"S", "k", ""}}, "[S]\r\nk=\r\n"},
    WriteCase{"LastLineWithoutEndingStaysSo", "[S]\r\nk=1", {{"S", "k", "9"}}, "[S]\r\nk=9"},
    WriteCase{"LineEndingOfTheLineKept", "[S]\nk=1\r\nx=2\r", {{"S", "k", "9"}, {"S", "x", "8"}}, "[S]\nk=9\r\nx=8\r"},
    WriteCase{"LineBreaksInValueBecomeBlanks", "[S]\r\nk=1\r\n", {{"S", "k", "a\r\nb\nc\rd"}}, "[S]\r\nk=a b c d\r\n"},
    WriteCase{"LastWriteOfAKeyWins", "[S]\r\nk=1\r\n", {{"S", "k", "5"}, {"S", "k", "9"}}, "[S]\r\nk=9\r\n"},
    WriteCase{"WritingBackTheOriginalUndoesTheChange", "[S]\r\n k = 1\r\n", {{"S", "k", "5"}, {"S", "k", "1"}},
              "[S]\r\n k = 1\r\n"},
    WriteCase{"CommentedKeyIsNotReplaced", "[S]\r\n;k=1\r\nk=2\r\n", {{"S", "k", "9"}}, "[S]\r\n;k=1\r\nk=9\r\n"}
));

// A new key goes after the section's last line that is not blank, so blank lines before the next
// header stay where they are. It takes the file's first line ending: in "[S]\na=1\r\n" the added
// k=9 ends in LF. An unterminated last line gets an ending first, or the new key would run on from
// it. In the two CR files with a blank LF line, the added lines take the ending of the line before
// them instead.
INSTANTIATE_TEST_SUITE_P(AddKey, IniWrite, ::testing::Values(
    WriteCase{"AfterLastLineOfSection", "[S]\r\na=1\r\n[T]\r\nb=2\r\n", {{"S", "k", "9"}},
              "[S]\r\na=1\r\nk=9\r\n[T]\r\nb=2\r\n"},
    WriteCase{"BeforeBlankLinesThatEndTheSection", "[S]\r\na=1\r\n\r\n\r\n[T]\r\n", {{"S", "k", "9"}},
              "[S]\r\na=1\r\nk=9\r\n\r\n\r\n[T]\r\n"},
    WriteCase{"AfterTrailingComment", "[S]\r\na=1\r\n; tail\r\n\r\n[T]\r\n", {{"S", "k", "9"}},
              "[S]\r\na=1\r\n; tail\r\nk=9\r\n\r\n[T]\r\n"},
    WriteCase{"IntoEmptySection", "[S]\r\n[T]\r\n", {{"S", "k", "9"}}, "[S]\r\nk=9\r\n[T]\r\n"},
    WriteCase{"SeveralInWriteOrder", "[S]\r\na=1\r\n[T]\r\n", {{"S", "k1", "1"}, {"S", "k2", "2"}, {"S", "k3", "3"}},
              "[S]\r\na=1\r\nk1=1\r\nk2=2\r\nk3=3\r\n[T]\r\n"},
    WriteCase{"IntoLastSectionWithoutFinalLineEnding", "[S]\r\na=1", {{"S", "k", "9"}}, "[S]\r\na=1\r\nk=9\r\n"},
    WriteCase{"IntoSectionWhoseHeaderIsTheUnterminatedLastLine", "x=1\r\n[S]", {{"S", "k", "9"}},
              "x=1\r\n[S]\r\nk=9\r\n"},
    WriteCase{"ToFirstOfDuplicateSectionsOnly", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", {{"S", "k", "9"}},
              "[S]\r\na=1\r\nk=9\r\n[S]\r\nk=2\r\n"},
    WriteCase{"WithTheFilesLfEnding", "[S]\na=1\n", {{"S", "k", "9"}}, "[S]\na=1\nk=9\n"},
    WriteCase{"WithTheFilesCrEnding", "[S]\ra=1\r", {{"S", "k", "9"}}, "[S]\ra=1\rk=9\r"},
    WriteCase{"WithTheFilesFirstEnding", "[S]\na=1\r\n", {{"S", "k", "9"}}, "[S]\na=1\r\nk=9\n"},
    // A CR put before the LF of the blank line would make one CRLF of them
    // and the blank line would be lost.
    WriteCase{"CrFileNeverPutsCrBeforeAnLf", "[S]\ra=1\n\n[T]\r", {{"S", "k", "9"}, {"S", "j", "8"}},
              "[S]\ra=1\nk=9\nj=8\n\n[T]\r"},
    WriteCase{"CrFileBeforeLfAfterCrLfLine", "[S]\ra=1\r\n\n[T]\r", {{"S", "k", "9"}},
              "[S]\ra=1\r\nk=9\r\n\n[T]\r"},
    WriteCase{"LineWithoutEqualsDoesNotCountAsTheKey", "[S]\r\nk\r\n", {{"S", "k", "9"}}, "[S]\r\nk\r\nk=9\r\n"},
    WriteCase{"KeyBeforeAnySectionIsNotTheKey", "k=1\r\n[S]\r\n", {{"S", "k", "9"}}, "k=1\r\n[S]\r\nk=9\r\n"},
    WriteCase{"AddedKeyThenReplaced", "[S]\r\n", {{"S", "k", "1"}, {"S", "K", "2"}}, "[S]\r\nk=2\r\n"},
    WriteCase{"EmptyValue", "[S]\r\n", {{"S", "k", ""}}, "[S]\r\nk=\r\n"}
));

// New sections go to the end of the file in the order they are first written to, with no blank
// line put before them. Keys are gathered under their section even when the writes alternate: B/k,
// A/k, B/j gives [B] with k and j, then [A] with k. An empty file has no ending to copy, so CRLF
// is used.
INSTANTIATE_TEST_SUITE_P(AddSection, IniWrite, ::testing::Values(
    WriteCase{"AtEndWithoutBlankLine", "[T]\r\na=1\r\n", {{"S", "k", "9"}}, "[T]\r\na=1\r\n[S]\r\nk=9\r\n"},
    WriteCase{"AfterUnterminatedLastLine", "[T]\r\na=1", {{"S", "k", "9"}}, "[T]\r\na=1\r\n[S]\r\nk=9\r\n"},
    WriteCase{"AfterTrailingBlankLines", "[T]\r\n\r\n", {{"S", "k", "9"}}, "[T]\r\n\r\n[S]\r\nk=9\r\n"},
    WriteCase{"IntoEmptyFileWithCrLf", "", {{"S", "k", "9"}}, "[S]\r\nk=9\r\n"},
    WriteCase{"SectionsInOrderFirstReached", "[T]\n",
              {{"B", "k", "1"}, {"A", "k", "2"}, {"B", "j", "3"}, {"C", "k", "4"}},
              "[T]\n[B]\nk=1\nj=3\n[A]\nk=2\n[C]\nk=4\n"},
    WriteCase{"KeyAddedToLastSectionThenSectionAdded", "[T]\r\na=1", {{"T", "k", "9"}, {"S", "k", "8"}},
              "[T]\r\na=1\r\nk=9\r\n[S]\r\nk=8\r\n"},
    WriteCase{"ReplacedUnterminatedLastLineThenKeyAdded", "[T]\r\nk=1", {{"T", "k", "9"}, {"T", "j", "8"}},
              "[T]\r\nk=9\r\nj=8\r\n"},
    WriteCase{"LaterSectionOfSameNameInOtherCase", "[T]\r\n", {{"S", "a", "1"}, {"s", "b", "2"}},
              "[T]\r\n[S]\r\na=1\r\nb=2\r\n"}
));

TEST(IniWriteFile, MissingFileIsCreatedWithCrLfInAnsi)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    IniFile ini(path);
    ini.writeString("Engine.GameEngine", "CacheSizeMegs", QString::fromUtf8("кеш"));
    ini.writeString("ClippingRange", "Terrain", "none");
    ini.release();
    // Each of the three Cyrillic letters is one byte in Windows-1251, where UTF-8 would need six
    // bytes in all. The new file also starts without a byte-order mark.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Engine.GameEngine]\r\nCacheSizeMegs=\xEA\xE5\xF8\r\n[ClippingRange]\r\nTerrain=none\r\n"));
}

TEST(IniWriteFile, UnchangedValuesDoNotWriteTheFile)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk = 1\r\n");
    // Equal bytes alone would not prove the point, since a needless save could put an identical
    // file in place. The identity shows that too.
    const quint64 before = FileIdentity(path);
    ASSERT_NE(before, 0u);

    IniFile ini(path);
    ini.writeString("S", "k", "1");
    ini.release();

    EXPECT_EQ(FileIdentity(path), before) << "the file was replaced although nothing changed";
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk = 1\r\n"));
}

TEST(IniWriteFile, ChangesAreReplacedByRenameAndLeaveNoTemporaryFile)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=1\r\n");
    // Group may read and others may not, which differs both from an owner-only temporary file and
    // from the common 0644, so a replacement that kept its own mode would be noticed.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const quint64 before = FileIdentity(path);
    // Read back from disk rather than taken from the call above, because the platform may report
    // other bits than those that were set.
    const QFile::Permissions modeBefore = QFileInfo(path).permissions();
    ASSERT_NE(before, 0u);

    IniFile ini(path);
    ini.writeString("S", "k", "2");
    ini.release();

    const quint64 after = FileIdentity(path);
    // A failed lookup gives 0, which also differs from the old identity and would let the next
    // check pass for the wrong reason.
    ASSERT_NE(after, 0u);
    EXPECT_NE(after, before) << "expected a new file renamed into place";
    EXPECT_EQ(QFileInfo(path).permissions(), modeBefore) << "permissions must survive the replacement";
    EXPECT_EQ(folder.entries(), QStringList{"dec-l2.ini"});
}

TEST(IniWriteFile, ReadAfterWriteInOneObjectGivesTheWrittenValue)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=1\r\n");
    IniFile ini(path);
    ini.writeString("S", "k", "2");
    // Section T is not in the file, so reading it back has to find the pending section. The blanks
    // and quotes are there to be stripped by the read.
    ini.writeString("T", "n", " \"3\" ");
    EXPECT_EQ(ini.readString("S", "k", "none"), QStringLiteral("2"));
    EXPECT_EQ(ini.readString("T", "n", "none"), QStringLiteral("3")) << "as a fresh read of the file would give it";
    // A pending section that lacks the key must still give the default.
    EXPECT_EQ(ini.readString("T", "other", "none"), QStringLiteral("none"));
}

TEST(IniWriteFile, DestroyingWithoutReleaseDropsTheChanges)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=1\r\n");
    {
        // The inner block ends the object's life before the file is read, so a save made by the
        // destructor would be seen.
        IniFile ini(path);
        ini.writeString("S", "k", "2");
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=1\r\n"));
}

TEST(IniWriteFile, LongValueIsWrittenWholeAndReadBackWhole)
{
    // The closing z differs from the rest, so a value cut short by even one character does not
    // compare equal.
    const QString longValue = QString(4999, u'y') + u'z';
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=" + QByteArray(5000, 'x') + "\r\nnext=1\r\n");

    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QString(5000, u'x'));
    ini.writeString("S", "k", longValue);
    ini.release();

    // The line after the long one must follow intact, which shows that the replacement covered
    // exactly the old 5000 characters.
    EXPECT_EQ(ReadBytes(path), "[S]\r\nk=" + longValue.toLatin1() + "\r\nnext=1\r\n");
    EXPECT_EQ(IniFile(path).readString("S", "k", "none"), longValue);
}

} // namespace
