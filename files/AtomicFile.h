// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that it holds either its old content or all of the
// new bytes, never a part: a temporary file beside it, then a rename.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

enum class AtomicWriteResult {
    Written,
    Failed,       // the new bytes could not be written beside path
    NotReplaced,  // they were, but the rename over path was refused (on
                  // Windows: another program has the file open)
};

// Anything but Written leaves path as it was and no temporary file behind.
// permissions, when given, are set on the new file before it takes path's name.
AtomicWriteResult WriteFileAtomicallyOrSayWhy(const QString& path, const QByteArray& bytes,
                                              QFileDevice::Permissions permissions = {});

// False when anything fails; path is then left as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {});
