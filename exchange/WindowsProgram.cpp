// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsProgram.h"

#include <QFile>

namespace {

// Tells a Windows program's machine type from its first 4096 bytes. The file version reads them
// and hands them to the byte version, which follows the offset in the DOS header to the PE
// signature and the machine field behind it.
constexpr qsizetype kPeOffsetField = 0x3C;  // e_lfanew in the DOS header
constexpr quint16 kMachineI386 = 0x014C;
constexpr quint16 kMachineAmd64 = 0x8664;
constexpr qint64 kHeadBytes = 4096;

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    // Goes from the last byte down, so 4C 01 gives 0x014C; the caller must have checked the range.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

WindowsProgramKind WindowsProgramKindOf(const QByteArray& head)
{
    if (!head.startsWith("MZ"))
        return WindowsProgramKind::NotWindows;
    if (head.size() < kPeOffsetField + 4)
        return WindowsProgramKind::Other;
    // At least 64 bytes are here, so size - 6 below cannot wrap; an offset of 128 needs 134 bytes.
    const quint32 peOffset = LittleEndian(head, kPeOffsetField, 4);
    // "PE\0\0", then the machine type.
    if (peOffset > quint32(head.size()) - 6 || head.mid(peOffset, 4) != QByteArray("PE\0\0", 4))
        return WindowsProgramKind::Other;
    switch (LittleEndian(head, peOffset + 4, 2)) {
    case kMachineI386:
        return WindowsProgramKind::X86;
    case kMachineAmd64:
        return WindowsProgramKind::X64;
    default:
        return WindowsProgramKind::Other;
    }
}

WindowsProgramKind WindowsProgramKindOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WindowsProgramKind::NotWindows;
    return WindowsProgramKindOf(file.read(kHeadBytes));
}
