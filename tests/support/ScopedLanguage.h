// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the application speak a language for one test; English again after.
// Test programs start in English, the language of the sources.

#include "Language.h"

#include <gtest/gtest.h>

#include <ostream>

class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language)
    {
        EXPECT_TRUE(ApplyLanguage(language)) << "no translation for " << LanguageCode(language).toStdString();
    }
    ~ScopedLanguage() { ApplyLanguage(Language::English); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// Failed checks name a language by its code.
inline void PrintTo(Language language, std::ostream* out)
{
    *out << LanguageCode(language).toStdString();
}
