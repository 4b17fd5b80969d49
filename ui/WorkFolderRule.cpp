// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that decides which work folder the program uses.
//
// The rule is decided when the program starts, by a marker file beside the
// program, quellmark-portable.txt:
//   present  the working files go beside the program: the Windows zip, which
//            the player unpacks into a folder of their own, the build folders
//            (CMake puts the marker beside build/bin/quellmark, so
//            tools/run.sh and the tests run portable), and `cmake --install`
//            of a portable copy;
//   absent   they go into the player's data folder: the Debian package
//            (/usr/bin/quellmark) and the program the Windows installer puts
//            into the player's programs folder, which must never write
//            beside themselves.
// One program file thus serves the zip and the installer. Only a file counts:
// a folder of that name does not make a copy portable, and a marker that
// cannot be read still does (its content is never read; only the player or
// the package that put it there decides).

#include "WorkFolderRule.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

WorkFolderRule WorkFolderRuleOf(const QString& programFolder)
{
    const QFileInfo marker(QDir(programFolder).filePath(QString::fromLatin1(kPortableMarkerName)));
    return marker.isFile() ? WorkFolderRule::BesideProgram : WorkFolderRule::PlayerDataFolder;
}

WorkFolderRule RunTimeWorkFolderRule()
{
    return WorkFolderRuleOf(ProgramFolder());
}

WorkFolder WorkFolderFor(WorkFolderRule rule)
{
    if (rule == WorkFolderRule::BesideProgram)
        return WorkFolder(ProgramFolder());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return WorkFolder(folder);
}
