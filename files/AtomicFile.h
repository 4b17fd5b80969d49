#pragma once
// Writing a whole file so that it holds either its old content or all of the
// new bytes, never a part: a temporary file beside it, then a rename.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// False when anything fails; path is then left as it was. permissions, when
// given, are set on the new file before it takes path's name.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                         QFileDevice::Permissions permissions = {});
