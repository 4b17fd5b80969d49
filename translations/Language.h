// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages Quellmark speaks and which one the application uses.
// Texts are written in English in the sources; the other languages come
// from translation files built with the program and embedded in it
// (translations/CMakeLists.txt), together with Qt's own translation for
// the standard buttons and dialogs.

#include <QLocale>
#include <QString>

#include <optional>

enum class Language { English, Russian };

// The short code kept in the player's settings: "en", "ru".
QString LanguageCode(Language language);
// The language a code names, in any case; nothing for an unknown code.
std::optional<Language> LanguageFromCode(const QString& code);
// The language's name in itself ("English", "Русский"), as a switch offers it.
QString LanguageOwnName(Language language);

// The language of a first start: Russian where the system's first
// user-interface language is Russian, English for every other one
// (the C locale included).
Language SystemLanguage(const QLocale& locale = QLocale::system());

// Makes the application speak `language` at once: installs Quellmark's
// translation and Qt's own for it and removes those of the language before
// (every widget then gets a LanguageChange event). English removes them.
// False, leaving English, when there is no application or a translation
// cannot be loaded.
bool ApplyLanguage(Language language);
// The language the last ApplyLanguage made current (English at start).
Language CurrentLanguage();
