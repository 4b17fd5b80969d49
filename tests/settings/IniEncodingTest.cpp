// SPDX-License-Identifier: GPL-3.0-or-later
// The file keeps its encoding: Cyrillic text reads correctly, written lines
// use the file's encoding, untouched bytes stay exactly as they were.

#include "IniFile.h"
#include "IniText.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

class Encodings : public ::testing::TestWithParam<FileEncoding> {
protected:
    ScratchFolder folder;
    QString path = folder.file("dec-l2.ini");
};

TEST_P(Encodings, CyrillicValuesReadAndWriteInTheFilesEncoding)
{
    const QString before = QString::fromUtf8(
        "; Ёлки: комментарий\r\n"
        "[Раздел]\r\n"
        "Имя=Значение\r\n"
        "[WinDrv.WindowsClient]\r\n"
        "TextureDetailWorld=Высокое\r\n"
        "Другое=ёЁ\r\n");
    WriteBytes(path, encodeAs(before, GetParam()));

    IniFile ini(path);
    EXPECT_EQ(ini.readString("WinDrv.WindowsClient", "TextureDetailWorld", "none"), QString::fromUtf8("Высокое"));
    EXPECT_EQ(ini.readString(QString::fromUtf8("раздел"), QString::fromUtf8("ИМЯ"), "none"),
              QString::fromUtf8("Значение"))
        << "Cyrillic names match without regard to letter case";
    ini.writeString("WinDrv.WindowsClient", "TextureDetailWorld", QString::fromUtf8("Низкое"));
    ini.writeString("WinDrv.WindowsClient", "TextureDetailLightmap", QString::fromUtf8("Среднее"));
    ini.writeString(QString::fromUtf8("Новый"), QString::fromUtf8("Ключ"), QString::fromUtf8("Да"));
    ini.release();

    const QString after = QString::fromUtf8(
        "; Ёлки: комментарий\r\n"
        "[Раздел]\r\n"
        "Имя=Значение\r\n"
        "[WinDrv.WindowsClient]\r\n"
        "TextureDetailWorld=Низкое\r\n"
        "Другое=ёЁ\r\n"
        "TextureDetailLightmap=Среднее\r\n"
        "[Новый]\r\n"
        "Ключ=Да\r\n");
    EXPECT_EQ(ReadBytes(path), encodeAs(after, GetParam())) << shown(ReadBytes(path));
}

TEST_P(Encodings, UntouchedLinesKeepBytesThatDoNotDecodeCleanly)
{
    // Bytes that are not valid text in the file's encoding (a stray UTF-8
    // continuation byte, a lone UTF-16 surrogate, the unassigned 0x98 of
    // code page 1251) must come out exactly as they went in.
    QByteArray odd;
    switch (GetParam()) {
    case FileEncoding::Ansi1251: odd = QByteArray("\x98\x00\xFF", 3); break;
    case FileEncoding::Utf8Bom: odd = QByteArray("\x80\xC3\x28\xFF", 4); break;
    case FileEncoding::Utf16LeBom: odd = QByteArray("\x00\xD8\x41\x00", 4); break;
    }
    const QByteArray head = encodeAs(QStringLiteral("[S]\r\nJunk="), GetParam());
    const QByteArray mid = encodeAs(QStringLiteral("\r\nk=1\r\n"), GetParam());
    // encodeAs adds the byte-order mark to each piece: keep it on the first only.
    const qsizetype bom = GetParam() == FileEncoding::Ansi1251 ? 0 : GetParam() == FileEncoding::Utf8Bom ? 3 : 2;
    const QByteArray before = head + odd + mid.mid(bom);
    WriteBytes(path, before);

    IniFile ini(path);
    ini.writeString("S", "k", "2");
    ini.release();
    const QByteArray expected = head + odd + encodeAs(QStringLiteral("\r\nk=2\r\n"), GetParam()).mid(bom);
    EXPECT_EQ(ReadBytes(path), expected) << shown(ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(AllEncodings, Encodings,
                         ::testing::Values(FileEncoding::Ansi1251, FileEncoding::Utf8Bom, FileEncoding::Utf16LeBom),
                         [](const auto& info) { return std::string(encodingName(info.param)); });

// Every byte of code page 1251 reads as the system's own converter reads it,
// and every character it yields is written back as that byte. The system's
// converters leave 0x98 unassigned in different ways; Windows' U+0098 is
// the engine's choice there, and it must still come back as 0x98.
TEST(AnsiFile, EveryByteConvertsAsTheSystemsCodePage1251)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QByteArray one(1, char(byte));
        const QString engine = IniText(one).decode(0, 1);
        ASSERT_EQ(engine.size(), 1);
        EXPECT_EQ(IniText().encode(engine), one);
        if (byte == 0x98) {
            EXPECT_EQ(engine.at(0).unicode(), 0x98);
            continue;
        }
        const QString system = DecodeWithSystemCp1251(one);
        ASSERT_EQ(system.size(), 1) << "the system has no code page 1251 converter";
        EXPECT_EQ(engine.at(0).unicode(), system.at(0).unicode());
        EXPECT_EQ(EncodeWithSystemCp1251(engine), one);
    }
}

TEST(AnsiFile, CharactersOutsideCodePage1251AreWrittenAsQuestionMarks)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[S]\r\nk=1\r\n");
    IniFile ini(path);
    ini.writeString("S", "k", QString::fromUtf8("a€б日😀"));
    ini.release();
    // The euro sign and Cyrillic exist in code page 1251; the others do not.
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=a\x88\xE1??\r\n"));
}

TEST(AnsiFile, FileStartingWithOtherBytesIsTakenAsAnsi)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QByteArray before("\xFE\xFF\r\n[S]\r\nk=\xC4\xE0\r\n");   // not a byte-order mark this program knows
    WriteBytes(path, before);
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QString::fromUtf8("Да"));
    ini.writeString("S", "n", QString::fromUtf8("Нет"));
    ini.release();
    EXPECT_EQ(ReadBytes(path), before + QByteArray("n=\xCD\xE5\xF2\r\n"));
}

TEST(Utf16File, OddLengthKeepsItsLastByteLastAndStaysReadable)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QByteArray text = encodeAs(QStringLiteral("[S]\r\nk=1"), FileEncoding::Utf16LeBom);
    WriteBytes(path, text + QByteArray("\x41", 1));

    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QStringLiteral("1"));
    ini.writeString("S", "j", "2");
    ini.writeString("T", "k", "3");
    ini.release();

    const QByteArray after = ReadBytes(path);
    const QByteArray expected = encodeAs(QStringLiteral("[S]\r\nk=1\r\nj=2\r\n[T]\r\nk=3\r\n"), FileEncoding::Utf16LeBom)
                                + QByteArray("\x41", 1);
    EXPECT_EQ(after, expected) << shown(after);
    IniFile again(path);
    EXPECT_EQ(again.readString("S", "j", "none"), QStringLiteral("2"));
    EXPECT_EQ(again.readString("T", "k", "none"), QStringLiteral("3"));
}

TEST(Utf16File, LineEndsAreFoundOnlyAsWholeCodeUnits)
{
    // U+0D0A (Malayalam) holds the bytes 0A 0D: they are not a line ending.
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QString text = QString::fromUtf16(u"[S]\r\nk=a\u0D0Ab\r\n");
    WriteBytes(path, encodeAs(text, FileEncoding::Utf16LeBom));
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "k", "none"), QString::fromUtf16(u"a\u0D0Ab"));
}

} // namespace
