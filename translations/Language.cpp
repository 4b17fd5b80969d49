// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

struct Installed {
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    Language language = Language::English;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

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
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/") + resourceName))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QString LanguageCode(Language language)
{
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    for (Language language : {Language::English, Language::Russian}) {
        if (code.compare(LanguageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

QString LanguageOwnName(Language language)
{
    // Each translation names its own language: the translation of this text.
    static const char* const kContext = "Language";
    static const struct {
        const char* source;
        const char* comment;
    } kName = QT_TRANSLATE_NOOP3("Language", "English", "this language's own name");
    if (language == Language::English)
        return QString::fromLatin1(kName.source);
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/translations/quellmark_%1.qm").arg(LanguageCode(language))))
        return LanguageCode(language);
    return translator.translate(kContext, kName.source, kName.comment);
}

Language SystemLanguage(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return Language::English;
    // "ru", "ru-RU", "ru_RU": the language is what comes before the region.
    const QString first = languages.first().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return first.compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0 ? Language::Russian : Language::English;
}

bool ApplyLanguage(Language language)
{
    Installed& installed = Current();
    if (QCoreApplication::instance() == nullptr)
        return false;
    RemoveTranslator(installed.program);
    RemoveTranslator(installed.qt);
    installed.language = Language::English;
    if (language == Language::English)
        return true;

    const QString code = LanguageCode(language);
    QTranslator* program = LoadTranslator(QStringLiteral("quellmark_%1.qm").arg(code));
    QTranslator* qt = LoadTranslator(QStringLiteral("qtbase_%1.qm").arg(code));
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
