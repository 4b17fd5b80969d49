// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages Quellmark speaks and which one the application uses.
// Texts are written in English in the sources; the other languages come
// from translation files built with the program and embedded in it
// (translations/CMakeLists.txt), together with Qt's own translation for
// the standard buttons and dialogs. Which languages there are comes from
// one list, QUELLMARK_TS_FILES in translations/CMakeLists.txt, which makes
// LanguageList.h: nothing here names a language but English, the sources'
// own, and Russian, the program's first translation, which tests use.

#include "LanguageList.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>

class Language {
public:
    static const Language English;
    static const Language Russian;

    // English.
    constexpr Language() = default;
    constexpr bool operator==(const Language&) const = default;

    // English first, then the translations in the list's order.
    static constexpr int kCount = 1 + static_cast<int>(kTranslatedLanguageCodes.size());
    // The code of the language: "en", then the list's codes.
    constexpr std::string_view code() const
    {
        return m_index == 0 ? std::string_view("en") : kTranslatedLanguageCodes[m_index - 1];
    }
    // The language with this code, exactly as the list spells it; nothing
    // for a code not in it.
    static constexpr std::optional<Language> withCode(std::string_view code)
    {
        for (int index = 0; index < kCount; ++index) {
            if (Language(index).code() == code)
                return Language(index);
        }
        return std::nullopt;
    }
    static constexpr Language atIndex(int index) { return Language(index); }
    constexpr int index() const { return m_index; }

private:
    constexpr explicit Language(int index)
        : m_index(index)
    {
    }
    int m_index = 0;
};

inline constexpr Language Language::English{};
// Stops the build when the list loses Russian, which the tests name.
inline constexpr Language Language::Russian = Language::withCode("ru").value();

// Every language the program speaks, English first, in the list's order:
// the order the language menu offers them.
QList<Language> Languages();

// The code kept in the player's settings: "en", "ru", "pt_BR", "es"; the
// part before "_" is the language, the part after it a country.
QString LanguageCode(Language language);
// The language a code names, in any letter case ("pt_br" too); nothing for
// an unknown code.
std::optional<Language> LanguageFromCode(const QString& code);
// The language's name in itself ("Español", "Português (Brasil)"), as the
// language menu offers it; each translation file holds its own.
QString LanguageOwnName(Language language);

// The language of a first start, from the system's first user-interface
// language: the language with the same code and country ("pt_BR" for
// pt-BR), else the first one of the same language ("pt_BR" for pt-PT and
// pt, "es" for es-MX), else English (the C locale included).
Language SystemLanguage(const QLocale& locale = QLocale::system());

// Makes the application speak `language` at once: installs Quellmark's
// translation and Qt's own for it and removes those of the language before
// (every widget then gets a LanguageChange event). English removes them.
// False, leaving English, when there is no application or a translation
// cannot be loaded.
bool ApplyLanguage(Language language);
// The language the last ApplyLanguage made current (English at start).
Language CurrentLanguage();
