// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedGameFolder.h"

#include "PlayerSettings.h"

namespace {

// Keeps one path under a fixed key. Each call opens its own settings object, whose destructor
// writes out what was set.
const QString kGameFolderKey = QStringLiteral("load/gameFolder");

}  // namespace

QString RememberedGameFolder()
{
    const QSettings settings = PlayerSettings();
    return settings.value(kGameFolderKey).toString();
}

void RememberGameFolder(const QString& folder)
{
    QSettings settings = PlayerSettings();
    settings.setValue(kGameFolderKey, folder);
}
