// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths as the player reads them in messages and on the window: with the
// system's own separators ("C:\Games\system" on Windows).

#include <QDir>
#include <QString>

inline QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
