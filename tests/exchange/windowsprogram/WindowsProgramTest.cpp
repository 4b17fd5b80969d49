// SPDX-License-Identifier: GPL-3.0-or-later
// Telling 32-bit from 64-bit Windows programs by their PE header, so that a
// 32-bit codec tool that wine cannot run is named as such.

#include "WindowsProgram.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A DOS header whose e_lfanew points at offset, then "PE\0\0" and machine.
QByteArray Program(quint16 machine, int offset = 0x80)
{
    // Room for the 4-byte signature and the 20-byte COFF header after it, so the default offset
    // gives 128 + 24 = 152 bytes. The offset must be at least 0x40, or the signature would overlap
    // the DOS header.
    QByteArray bytes(offset + 24, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    // Little-endian, low byte first: 0x400 is stored as 00 04 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[0x3C + i] = char((offset >> (8 * i)) & 0xFF);
    // The explicit length keeps both zero bytes. Without it the array would stop at the first one,
    // and replacing four bytes with two would shift everything behind them.
    bytes.replace(offset, 4, QByteArray("PE\0\0", 4));
    bytes[offset + 4] = char(machine & 0xFF);
    bytes[offset + 5] = char(machine >> 8);
    return bytes;
}

struct KindCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QByteArray head;
    WindowsProgramKind kind;
};

class WindowsProgramKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(WindowsProgramKindTest, ReadsTheMachineType)
{
    EXPECT_EQ(WindowsProgramKindOf(GetParam().head), GetParam().kind);
}

// Without "MZ" the answer is NotWindows. With it, a head whose machine is neither x86 nor x64, or
// cannot be reached, is Other: DosStubOnly has 44 bytes and ends before 0x3C, and HeaderPastTheEnd
// is cut after "PE".
INSTANTIATE_TEST_SUITE_P(
    Heads, WindowsProgramKindTest,
    ::testing::Values(KindCase{"X86", Program(0x014C), WindowsProgramKind::X86},
                      KindCase{"X64", Program(0x8664), WindowsProgramKind::X64},
                      KindCase{"X86FarHeader", Program(0x014C, 0x400), WindowsProgramKind::X86},
                      KindCase{"Arm64", Program(0xAA64), WindowsProgramKind::Other},
                      KindCase{"ElfProgram", QByteArray("\x7F" "ELF\x02\x01\x01", 7) + QByteArray(120, '\0'),
                               WindowsProgramKind::NotWindows},
                      KindCase{"ShellScript", "#!/bin/sh\nexit 0\n", WindowsProgramKind::NotWindows},
                      KindCase{"Empty", QByteArray(), WindowsProgramKind::NotWindows},
                      KindCase{"DosStubOnly", QByteArray("MZ\x90\x00", 4) + QByteArray(40, '\0'),
                               WindowsProgramKind::Other},
                      KindCase{"HeaderPastTheEnd", Program(0x014C).left(0x82), WindowsProgramKind::Other},
                      KindCase{"OffsetBeyondAnyFile", [] {
                                   QByteArray bytes = Program(0x014C);
                                   // The offset becomes 0xFF000080, which is negative if read as a
                                   // signed 32-bit number, so a bounds check must not let it
                                   // through.
                                   bytes[0x3F] = char(0xFF);  // e_lfanew near 4 GiB
                                   return bytes;
                               }(),
                               WindowsProgramKind::Other},
                      KindCase{"NoPeSignature", [] {
                                   QByteArray bytes = Program(0x014C);
                                   // The machine field still says x86, so only the signature can
                                   // rule this head out.
                                   bytes[0x80] = 'N';
                                   return bytes;
                               }(),
                               WindowsProgramKind::Other}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

#ifdef FAKE_L2ENCDEC_WIN64_PATH
// The codec test double as the Windows compilers build it.
TEST(WindowsProgramKindOfFile, ReadsRealWindowsPrograms)
{
    // The guard tests only the 64-bit path, so a build that defines it must define the 32-bit one
    // too.
    EXPECT_EQ(WindowsProgramKindOfFile(QStringLiteral(FAKE_L2ENCDEC_WIN64_PATH)), WindowsProgramKind::X64);
    EXPECT_EQ(WindowsProgramKindOfFile(QStringLiteral(FAKE_L2ENCDEC_WIN32_PATH)), WindowsProgramKind::X86);
}
#endif

TEST(WindowsProgramKindOfFile, MissingFileIsNoWindowsProgram)
{
    // A file that cannot be opened gets the same answer as an empty head.
    EXPECT_EQ(WindowsProgramKindOfFile(QStringLiteral("/nonexistent/l2encdec.exe")), WindowsProgramKind::NotWindows);
}

} // namespace
