// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedGameFolder.h"

#include <QSettings>

namespace {

// A small INI file in the player's configuration folder:
// ~/.config/Quellmark/Quellmark.ini on Linux, %APPDATA%\Quellmark\Quellmark.ini
// on Windows. Never the registry: the program keeps nothing of its own
// there, and the Windows program is a portable folder. Named here rather
// than taken from the application object, so that the place does not depend
// on how the program was started.
const QString kSettingsOwner = QStringLiteral("Quellmark");
const QString kSettingsName = QStringLiteral("Quellmark");
const QString kGameFolderKey = QStringLiteral("load/gameFolder");

}  // namespace

QString RememberedGameFolder()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsOwner, kSettingsName);
    return settings.value(kGameFolderKey).toString();
}

void RememberGameFolder(const QString& folder)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsOwner, kSettingsName);
    settings.setValue(kGameFolderKey, folder);
}
