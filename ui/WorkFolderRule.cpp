// The one place that decides which work folder the program uses.
//
// The rule is fixed when the program is built, by the CMake option
// QUELLMARK_PORTABLE (ON by default), which reaches this file alone as
// QUELLMARK_PORTABLE=1 or 0:
//   ON   the working files go beside the program: the Windows zip, which the
//        player unpacks into a folder of their own, and the build that
//        tools/run.sh starts from build/bin;
//   OFF  they go into the player's data folder: tools/build-deb.sh builds
//        the Debian package this way, since an installed program must never
//        write beside itself in /usr/bin (as root it could).
// A build option rather than a marker file beside the program: a marker
// could be lost or copied along, and an installed program that took itself
// for a portable one would write into /usr/bin.

#include "WorkFolderRule.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

#ifndef QUELLMARK_PORTABLE
#error "QUELLMARK_PORTABLE must be defined by ui/CMakeLists.txt"
#endif

WorkFolderRule BuiltWorkFolderRule()
{
    return QUELLMARK_PORTABLE ? WorkFolderRule::BesideProgram : WorkFolderRule::PlayerDataFolder;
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
