// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a system gets, and what applying one does to the
// application's texts (Quellmark's own and Qt's standard ones).

#include "Language.h"
#include "ScopedLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct SystemCase {
    const char* locale;
    Language expected;
};

class SystemLanguageTest : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemLanguageTest, FirstInterfaceLanguageDecides)
{
    EXPECT_EQ(SystemLanguage(QLocale(QString::fromLatin1(GetParam().locale))), GetParam().expected)
        << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
    ::testing::Values(SystemCase{"ru_RU", Language::Russian},
                      SystemCase{"ru_UA", Language::Russian},
                      SystemCase{"ru", Language::Russian},
                      SystemCase{"en_US", Language::English},
                      SystemCase{"en_GB", Language::English},
                      SystemCase{"pt_BR", Language::English},
                      SystemCase{"uk_UA", Language::English},
                      SystemCase{"es_ES", Language::English},
                      SystemCase{"C", Language::English}));

TEST(LanguageCodeTest, CodesGoBothWays)
{
    for (Language language : {Language::English, Language::Russian}) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
        EXPECT_EQ(LanguageFromCode(LanguageCode(language).toUpper()), language);
    }
    EXPECT_EQ(LanguageCode(Language::Russian), QStringLiteral("ru"));
    EXPECT_EQ(LanguageCode(Language::English), QStringLiteral("en"));
    for (const char* unknown : {"", "de", "russian", "r", "en-US"})
        EXPECT_FALSE(LanguageFromCode(QString::fromLatin1(unknown)).has_value()) << unknown;
}

TEST(LanguageOwnNameTest, EachLanguageIsNamedInItself)
{
    EXPECT_EQ(LanguageOwnName(Language::English), QStringLiteral("English"));
    EXPECT_EQ(LanguageOwnName(Language::Russian), QStringLiteral("Русский"));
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

} // namespace
