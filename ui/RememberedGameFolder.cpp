#include "RememberedGameFolder.h"

#include <QSettings>

namespace {

// ~/.config/Quellmark/Quellmark.conf on Linux, HKEY_CURRENT_USER\Software\
// Quellmark\Quellmark on Windows. Named here rather than taken from the
// application object, so that the place does not depend on how the program
// was started.
const QString kSettingsOwner = QStringLiteral("Quellmark");
const QString kSettingsName = QStringLiteral("Quellmark");
const QString kGameFolderKey = QStringLiteral("load/gameFolder");

} // namespace

QString RememberedGameFolder()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner, kSettingsName);
    return settings.value(kGameFolderKey).toString();
}

void RememberGameFolder(const QString& folder)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner, kSettingsName);
    settings.setValue(kGameFolderKey, folder);
}
