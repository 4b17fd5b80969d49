// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedLanguage.h"

#include "PlayerSettings.h"

namespace {

// Stores the language as its code and turns it back when read; with no stored value
// LanguageFromCode() gets an empty string.
const QString kLanguageKey = QStringLiteral("window/language");

}  // namespace

std::optional<Language> RememberedLanguage()
{
    const QSettings settings = PlayerSettings();
    return LanguageFromCode(settings.value(kLanguageKey).toString());
}

void RememberLanguage(Language language)
{
    QSettings settings = PlayerSettings();
    settings.setValue(kLanguageKey, LanguageCode(language));
}
