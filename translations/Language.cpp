// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

// Switches the application's own translator and Qt's as one pair and maps languages to their codes
// and back. ApplyLanguage writes the shared record that Current hands out, and CurrentLanguage
// reads the language from it. Lookups by code or locale walk Languages and compare through
// LanguageCode, so a match comes back in the list's own spelling.
struct Installed {
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    Language language = Language::English;
};

Installed& Current()
{
    // Built on the first call with both pointers null and the language English, so CurrentLanguage
    // has an answer before any ApplyLanguage.
    static Installed installed;
    return installed;
}

// Takes the record's pointer by reference to leave it null afterwards; a pointer that is already
// null, as under English, is passed over.
void RemoveTranslator(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translator = nullptr;
}

// Both files lie in the program's resources under the prefix that
// translations/CMakeLists.txt gives them.
QTranslator* LoadTranslator(const QString& resourceName)
{
    // The application owns the translator as its child. The QPointers in the record turn null if
    // it is destroyed along with the application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/") + resourceName))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QList<Language> Languages()
{
    QList<Language> languages;
    for (int index = 0; index < Language::kCount; ++index)
        languages.append(Language::atIndex(index));
    return languages;
}

QString LanguageCode(Language language)
{
    const std::string_view code = language.code();
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    for (Language language : Languages()) {
        if (code.compare(LanguageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

QString LanguageOwnName(Language language)
{
    // Each translation names its own language: the translation of this text.
    static const char* const kContext = "Language";
    // The macro marks the text for translation and expands to a source and comment pair, hence the
    // struct. Its context must equal kContext, or the lookup below finds nothing.
    static const struct {
        const char* source;
        const char* comment;
    } kName = QT_TRANSLATE_NOOP3("Language", "English", "this language's own name");
    if (language == Language::English)
        return QString::fromLatin1(kName.source);
    // Never installed, so reading another language's name leaves the application's texts alone.
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/translations/quellmark_%1.qm").arg(LanguageCode(language))))
        return LanguageCode(language);
    return translator.translate(kContext, kName.source, kName.comment);
}

Language SystemLanguage(const QLocale& locale)
{
    const QStringList uiLanguages = locale.uiLanguages();
    if (uiLanguages.isEmpty())
        return Language::English;
    // "pt-BR", "pt_BR", "pt", "es-419": a language, then perhaps a country.
    const QString first = QString(uiLanguages.first()).replace(QLatin1Char('-'), QLatin1Char('_'));
    // "sr_Latn_RS" gives "sr"; a code without "_" comes back whole.
    const auto languagePart = [](const QString& code) { return code.section(QLatin1Char('_'), 0, 0); };
    if (const std::optional<Language> exact = LanguageFromCode(first))
        return *exact;
    for (Language language : Languages()) {
        if (languagePart(LanguageCode(language)).compare(languagePart(first), Qt::CaseInsensitive) == 0)
            return language;
    }
    return Language::English;
}

bool ApplyLanguage(Language language)
{
    Installed& installed = Current();
    if (QCoreApplication::instance() == nullptr)
        return false;
    RemoveTranslator(installed.program);
    RemoveTranslator(installed.qt);
    // Recorded before loading, so a failed load leaves a true state: no translators and English.
    installed.language = Language::English;
    if (language == Language::English)
        return true;

    const QString code = LanguageCode(language);
    QTranslator* program = LoadTranslator(QStringLiteral("quellmark_%1.qm").arg(code));
    QTranslator* qt = LoadTranslator(QStringLiteral("qtbase_%1.qm").arg(code));
    // Both or neither: when one file loads and the other fails, the loaded one is deleted too, and
    // deleting the null one does nothing.
    if (program == nullptr || qt == nullptr) {
        delete program;
        delete qt;
        return false;
    }
    // Qt's first, so that a text of ours wins where both have one.
    QCoreApplication::installTranslator(qt);
    QCoreApplication::installTranslator(program);
    installed.program = program;
    installed.qt = qt;
    installed.language = language;
    return true;
}

Language CurrentLanguage()
{
    return Current().language;
}
