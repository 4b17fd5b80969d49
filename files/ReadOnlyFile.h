// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a file counts as read-only for this program.

#include <QFileInfo>

// A file without any write permission bit is read-only, even for a user
// (such as root, or an administrator) whom the bits would not stop:
// replacing it by renaming a new file over it would quietly defeat the
// protection the player put on it. A file the current user may not write is
// read-only too.
bool IsReadOnly(const QFileInfo& info);
