// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkFolder.h"

#include <QDir>

namespace {

// A root folder ("/", "C:/") keeps its separator; any other loses it.
bool IsRootFolder(const QString& folder)
{
    return folder == QLatin1String("/")
           || (folder.size() == 3 && folder[1] == QLatin1Char(':') && folder[2] == QLatin1Char('/'));
}

QString WithoutTrailingSeparator(QString folder)
{
    // C:/Games// becomes C:/Games, but C:/ stays: a bare C: would mean the drive's current folder.
    while (folder.endsWith(QLatin1Char('/')) && !IsRootFolder(folder))
        folder.chop(1);
    return folder;
}

}  // namespace

WorkFolder::WorkFolder(const QString& folder)
    : m_path(WithoutTrailingSeparator(QDir::fromNativeSeparators(folder)))
{
}

QString WorkFolder::file(const QString& bareName) const
{
    if (m_path.isEmpty())
        return QString();
    QString name = QDir::fromNativeSeparators(bareName);
    // Leading separators go, so that /l2.ini still lands inside the folder with a single
    // separator.
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (name.isEmpty())
        return m_path;
    // Only a root still ends in a separator here: / gives /l2.ini, while /games gives
    // /games/l2.ini.
    return m_path.endsWith(QLatin1Char('/')) ? m_path + name : m_path + QLatin1Char('/') + name;
}
