// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File helpers every test folder uses: whole files in and out, and whether
// anything is at a path.

#include <QByteArray>
#include <QString>

#include <ostream>
#include <string>

// The file's bytes; "<unreadable: path>" when it cannot be read, so that a
// missing file never compares equal to an empty one.
QByteArray ReadBytes(const QString& path);

// Writes bytes as the whole file; on failure the current test fails (with
// the path) and the result is false.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// A file, a folder or a link (a dangling one too) of that name.
bool Exists(const QString& path);

// Bytes as a std::string, so that gtest shows a failed comparison as text.
inline std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

// Readable QString values in failure messages, the same in every test.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
