// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a system gets, and what applying one does to the
// application's texts (Quellmark's own and Qt's standard ones).

#include "Language.h"
#include "ScopedLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The language each system's first user-interface language gets: the same
// language (any country of it), else English.
struct SystemCase {
    const char* locale;
    const char* expected;  // the language's code
};

class SystemLanguageTest : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemLanguageTest, FirstInterfaceLanguageDecides)
{
    EXPECT_EQ(LanguageCode(SystemLanguage(QLocale(QString::fromLatin1(GetParam().locale)))),
              QString::fromLatin1(GetParam().expected))
        << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
    ::testing::Values(SystemCase{"ru_RU", "ru"},
                      SystemCase{"ru_UA", "ru"},
                      SystemCase{"ru", "ru"},
                      SystemCase{"en_US", "en"},
                      SystemCase{"en_GB", "en"},
                      SystemCase{"pt_BR", "pt_BR"},
                      SystemCase{"pt_PT", "pt_BR"},
                      SystemCase{"pt_AO", "pt_BR"},
                      SystemCase{"pt", "pt_BR"},
                      SystemCase{"es_ES", "es"},
                      SystemCase{"es_MX", "es"},
                      SystemCase{"es_AR", "es"},
                      SystemCase{"es_419", "es"},
                      SystemCase{"es", "es"},
                      SystemCase{"uk_UA", "en"},
                      SystemCase{"de_DE", "en"},
                      SystemCase{"fr_BR", "en"},
                      SystemCase{"gl_ES", "en"},
                      SystemCase{"C", "en"}));

TEST(LanguageListTest, EnglishFirstThenEachTranslationOnce)
{
    const QList<Language> languages = Languages();
    ASSERT_EQ(languages.size(), Language::kCount);
    EXPECT_EQ(languages.first(), Language::English);
    EXPECT_EQ(LanguageCode(languages.first()), QStringLiteral("en"));
    QStringList codes;
    for (Language language : languages)
        codes.append(LanguageCode(language));
    EXPECT_EQ(codes.removeDuplicates(), 0) << codes.join(' ').toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("ru")));
}

TEST(LanguageCodeTest, CodesGoBothWays)
{
    for (Language language : Languages()) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
        EXPECT_EQ(LanguageFromCode(LanguageCode(language).toUpper()), language);
        EXPECT_EQ(LanguageFromCode(LanguageCode(language).toLower()), language);
    }
    EXPECT_EQ(LanguageCode(Language::Russian), QStringLiteral("ru"));
    EXPECT_EQ(LanguageCode(Language::English), QStringLiteral("en"));
    for (const char* unknown : {"", "de", "russian", "r", "en-US", "pt", "pt-BR", "es_ES", " es"})
        EXPECT_FALSE(LanguageFromCode(QString::fromLatin1(unknown)).has_value()) << unknown;
}

// Each language's name, as its translation gives it.
struct OwnName {
    const char* code;
    const char* name;
};

const OwnName kOwnNames[] = {
    {"en", "English"},
    {"ru", "Русский"},
    {"pt_BR", "Português (Brasil)"},
    {"es", "Español"},
};

TEST(LanguageOwnNameTest, EachLanguageIsNamedInItself)
{
    for (const OwnName& expected : kOwnNames) {
        const std::optional<Language> language = LanguageFromCode(QString::fromLatin1(expected.code));
        ASSERT_TRUE(language.has_value()) << expected.code;
        EXPECT_EQ(LanguageOwnName(*language), QString::fromUtf8(expected.name)) << expected.code;
    }
    // A language added to the list names itself too, with a name of its own.
    QStringList names;
    for (Language language : Languages()) {
        names.append(LanguageOwnName(language));
        EXPECT_NE(names.last(), LanguageCode(language)) << "no translation for " << LanguageCode(language).toStdString();
    }
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(' ').toStdString();
}

// Texts of the application and of Qt change as a language is applied and
// come back when English is applied again.
TEST(ApplyLanguageTest, RussianTranslatesQuellmarkAndQtAndEnglishTakesItBack)
{
    const auto ownName = [] {
        return QCoreApplication::translate("Language", "English", "this language's own name");
    };
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(ownName(), QStringLiteral("English"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
    {
        ScopedLanguage russian(Language::Russian);
        EXPECT_EQ(CurrentLanguage(), Language::Russian);
        EXPECT_EQ(ownName(), QStringLiteral("Русский"));
        EXPECT_EQ(qtCancel(), QStringLiteral("Отмена"));
        // Applied twice, the one English below still takes it all back.
        ASSERT_TRUE(ApplyLanguage(Language::Russian));
        EXPECT_EQ(ownName(), QStringLiteral("Русский"));
    }
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(ownName(), QStringLiteral("English"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}

// Every language of the list has both translations embedded: its own and
// Qt's. Each applies over the one before, with nothing of that one left.
TEST(ApplyLanguageTest, EveryLanguageTranslatesQuellmarkAndQt)
{
    const auto ownName = [] {
        return QCoreApplication::translate("Language", "English", "this language's own name");
    };
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    for (Language language : Languages()) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        ASSERT_TRUE(ApplyLanguage(language));
        EXPECT_EQ(CurrentLanguage(), language);
        EXPECT_EQ(ownName(), LanguageOwnName(language));
        if (language != Language::English)
            EXPECT_NE(qtCancel(), QStringLiteral("Cancel")) << "Qt's own translation is missing";
    }
    ASSERT_TRUE(ApplyLanguage(Language::English));
    EXPECT_EQ(ownName(), QStringLiteral("English"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}

} // namespace
