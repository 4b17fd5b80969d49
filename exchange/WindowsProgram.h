// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of Windows program a file is, read from its PE header: Quellmark
// runs a Windows codec tool through wine off Windows, and a 32-bit one needs
// the 32-bit part of wine, which many Linux systems lack.

#include <QByteArray>
#include <QString>

enum class WindowsProgramKind {
    NotWindows,  // no "MZ" at the start: a native program, or not a program
    X86,         // 32-bit x86 (IMAGE_FILE_MACHINE_I386)
    X64,         // 64-bit x86 (IMAGE_FILE_MACHINE_AMD64)
    Other,       // "MZ", but no readable PE header, or another machine
};

// From the first bytes of a file (the DOS header and the PE header it points
// to; 4 KiB is plenty for any real program).
WindowsProgramKind WindowsProgramKindOf(const QByteArray& head);

// The same for a file on disk; NotWindows when it cannot be read.
WindowsProgramKind WindowsProgramKindOfFile(const QString& path);
