// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerSettings.h"

// Opens the store anew on each call; QSettings cannot be copied, so it is built in the caller's
// place.
QSettings PlayerSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quellmark"),
                     QStringLiteral("Quellmark"));
}
