// SPDX-License-Identifier: GPL-3.0-or-later
// The language link: a click opens the language menu, a choice there
// changes every text of the window at once, the choice is kept in the
// player's settings for the next start, and without a choice the system's
// language decides. Every language of the list is run through.

#include "MainWindow.h"
#include "NamedChild.h"
#include "PlayerSettings.h"
#include "RememberedLanguage.h"
#include "ScopedLanguage.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Where the player's settings keep the choice; a player may edit it there.
const QString kLanguageKey = QStringLiteral("window/language");

// Every text the player can read on the window, by control: labels, check
// boxes and tooltips ("<name>/tip"). The work folder line shows a path, not
// a text (its tip is one), and the notes that come and go show the actions'
// messages.
QMap<QString, QString> VisibleTexts(const MainWindow& window)
{
    QMap<QString, QString> texts;
    for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (name == "saveNote" || name == "codecProgress")
            continue;
        auto* label = qobject_cast<QLabel*>(control);
        if (label && name != "workFolderLine")
            texts.insert(name, label->text());
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            texts.insert(name, box->text());
        if (!control->toolTip().isEmpty())
            texts.insert(name + "/tip", control->toolTip());
    }
    return texts;
}

bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

MainWindowEnvironment EnvironmentIn(std::optional<Language> language)
{
    MainWindowEnvironment environment = ProgramEnvironment();
    environment.language = language;
    return environment;
}

// The language menu, open after a click on the language link.
QMenu* OpenLanguageMenu(MainWindow& window)
{
    ClickOn(NamedChild<QLabel>(window, "languageLink"));
    auto* menu = NamedChild<QMenu>(window, "languageMenu");
    EXPECT_TRUE(menu->isVisible()) << "the click on the language link opened no menu";
    return menu;
}

QAction* MenuAction(const QMenu& menu, Language language)
{
    const QByteArray name = "language_" + LanguageCode(language).toLatin1();
    return NamedChild<QAction>(menu, name.constData());
}

// Chooses `language` as a player does: a click on the link, a click on the
// language's entry in the menu.
void ChooseLanguage(MainWindow& window, Language language)
{
    QMenu* menu = OpenLanguageMenu(window);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(MenuAction(*menu, language)).center());
    EXPECT_FALSE(menu->isVisible()) << "the menu stayed open after a choice";
}

// Every language but English, for the cases run once for each of them.
std::vector<Language> Translations()
{
    std::vector<Language> languages;
    for (Language language : Languages()) {
        if (language != Language::English)
            languages.push_back(language);
    }
    return languages;
}

std::string CodeOf(const ::testing::TestParamInfo<Language>& info)
{
    return LanguageCode(info.param).toStdString();
}

// Nothing remembered before and after each test: the settings file is the
// test program's own, shared by its tests.
class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override
    {
        forget();
        ApplyLanguage(Language::English);  // test programs speak English
    }
    static void forget()
    {
        QSettings settings = PlayerSettings();
        settings.remove(kLanguageKey);
    }
    static QString remembered()
    {
        const QSettings settings = PlayerSettings();
        return settings.value(kLanguageKey).toString();
    }
    static std::unique_ptr<MainWindow> shownWindow(const MainWindowEnvironment& environment)
    {
        auto window = std::make_unique<MainWindow>(environment);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

// The window's own texts, word for word in each language. (The captions and
// the help texts come from the settings table and the help panel, checked
// with them; here they must only follow the switch.)
struct OwnText {
    const char* control;
    const char* english;
    const char* russian;
};

const OwnText kOwnTexts[] = {
    {"loadLink", "1. Choose the game folder...", "1.Укажите папку с игрой..."},
    {"saveLink", "2. Save and encode", "2.Сохранить и закодировать"},
    {"exitLink", "Exit", "Выход"},
    {"languageLink", "English \u25BE", "Русский \u25BE"},
    {"textureQualityHeading", "Texture quality", "Качество текстур"},
    {"windowHeading", "Window settings", "Настройки окна"},
    {"miscHeading", "Other", "Разное"},
    {"cacheSizeEdit/tip", "Set it to half of your RAM", "Устанавливаем значение равное половине оперативки"},
    {"terrainRangeEdit/tip", "Less lag when turning the camera. Recommended: 6.0",
     "Уменьшает тормоза при повороте камеры я ставлю 6.0"},
    {"workFolderLine/tip", "The work folder, where Quellmark keeps its working copies.\nClick to open it in the file manager.",
     "Рабочая папка, где Quellmark хранит свои рабочие копии.\nЩёлкните, чтобы открыть её в файловом менеджере."},
};

TEST_F(LanguageSwitch, EveryTextChangesAtOnceAndBack)
{
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    const QMap<QString, QString> english = VisibleTexts(*form);
    ASSERT_TRUE(english.contains("helpPanel"));
    for (const OwnText& text : kOwnTexts)
        EXPECT_EQ(english.value(text.control), QString::fromUtf8(text.english)) << text.control;
    for (auto [control, text] : english.asKeyValueRange())
        EXPECT_FALSE(HasCyrillic(text)) << control.toStdString() << ": " << text.toStdString();

    // No event loop runs between the click and the look: at once.
    ChooseLanguage(*form, Language::Russian);
    const QMap<QString, QString> switched = VisibleTexts(*form);
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
    for (const OwnText& text : kOwnTexts)
        EXPECT_EQ(switched.value(text.control), QString::fromUtf8(text.russian)) << text.control;
    // Exactly what a window made in Russian shows, captions and help included.
    {
        const std::unique_ptr<MainWindow> madeInRussian = shownWindow(EnvironmentIn(Language::Russian));
        EXPECT_EQ(switched, VisibleTexts(*madeInRussian));
    }

    ChooseLanguage(*form, Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(VisibleTexts(*form), english);
}

class LanguageMenuSwitch : public LanguageSwitch, public ::testing::WithParamInterface<Language> {};

// From English to the language, on to the next one and back to English:
// each time the window shows exactly what a window made in that language
// shows, captions and help included, with nothing left of the one before.
TEST_P(LanguageMenuSwitch, EveryTextChangesAtOnceToWhatAWindowMadeInItShows)
{
    const Language language = GetParam();
    const std::vector<Language> translations = Translations();
    const auto at = std::find(translations.begin(), translations.end(), language);
    ASSERT_NE(at, translations.end());
    const Language next = std::next(at) == translations.end() ? translations.front() : *std::next(at);

    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    const QMap<QString, QString> english = VisibleTexts(*form);
    const auto madeIn = [this](Language made) {
        const std::unique_ptr<MainWindow> window = shownWindow(EnvironmentIn(made));
        return VisibleTexts(*window);
    };
    for (Language chosen : {language, next}) {
        SCOPED_TRACE(LanguageCode(chosen).toStdString());
        ChooseLanguage(*form, chosen);
        EXPECT_EQ(CurrentLanguage(), chosen);
        const QMap<QString, QString> switched = VisibleTexts(*form);
        for (const char* control : {"loadLink", "saveLink", "exitLink", "languageLink", "helpPanel",
                                    "cacheSizeEdit/tip", "windowHeading"})
            EXPECT_NE(switched.value(control), english.value(control)) << control << " was not translated";
        EXPECT_EQ(switched, madeIn(chosen));
    }
    ChooseLanguage(*form, Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(VisibleTexts(*form), english);
}

INSTANTIATE_TEST_SUITE_P(EachTranslation, LanguageMenuSwitch, ::testing::ValuesIn(Translations()), CodeOf);

// The menu names every language in itself, in the list's order, checks the
// one spoken now, and opens just below the link; Escape closes it and
// changes nothing.
TEST_F(LanguageSwitch, TheMenuOffersEveryLanguageInItsOwnName)
{
    for (Language current : Languages()) {
        SCOPED_TRACE(LanguageCode(current).toStdString());
        std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(current));
        const QLabel* link = NamedChild<QLabel>(*form, "languageLink");
        EXPECT_TRUE(link->text().startsWith(LanguageOwnName(current).section(" (", 0, 0))) << link->text().toStdString();
        QMenu* menu = OpenLanguageMenu(*form);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), Languages().size());
        for (qsizetype index = 0; index < actions.size(); ++index) {
            const Language offered = Languages().at(index);
            EXPECT_EQ(actions.at(index), MenuAction(*menu, offered));
            EXPECT_EQ(actions.at(index)->text(), LanguageOwnName(offered));
            EXPECT_TRUE(actions.at(index)->isCheckable());
            EXPECT_EQ(actions.at(index)->isChecked(), offered == current);
        }
        // Below the link and beside it (a screen's edge may push it left).
        const QRect linkOnScreen(link->mapToGlobal(QPoint(0, 0)), link->size());
        EXPECT_GE(menu->geometry().top(), linkOnScreen.bottom() + 1);
        EXPECT_TRUE(menu->geometry().left() <= linkOnScreen.right() && menu->geometry().right() >= linkOnScreen.left())
            << "menu at " << menu->geometry().left() << ".." << menu->geometry().right() << ", link at "
            << linkOnScreen.left() << ".." << linkOnScreen.right();
        // The link's text fits it, and its right edge stays beside the exit link.
        EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
        EXPECT_EQ(link->geometry().right() + 1, NamedChild<QLabel>(*form, "exitLink")->x());

        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(CurrentLanguage(), current);
        EXPECT_EQ(remembered(), QString());
    }
}

// There and back again leaves the window as it was, to the pixel: every
// size, place and text the switch touched is restored.
TEST_P(LanguageMenuSwitch, SwitchingThereAndBackRestoresEveryPixel)
{
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a text cursor that never blinks between the two looks
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(GetParam()));
    const QImage before = form->grab().toImage();
    ChooseLanguage(*form, Language::English);
    EXPECT_NE(form->grab().toImage(), before);
    ChooseLanguage(*form, GetParam());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CurrentLanguage(), GetParam());
    EXPECT_TRUE(form->grab().toImage() == before) << "the window changed on the way to English and back";
    QApplication::setCursorFlashTime(flashTime);
}

// Qt's LanguageChange events arrive after the click has changed the texts;
// they change nothing more, and the save note still stands right of the
// save link, whose width follows its text.
TEST_F(LanguageSwitch, LaterLanguageEventsKeepTheSwitchedWindow)
{
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    ChooseLanguage(*form, Language::Russian);
    const QMap<QString, QString> switched = VisibleTexts(*form);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(VisibleTexts(*form), switched);
    const QLabel* saveLink = NamedChild<QLabel>(*form, "saveLink");
    EXPECT_EQ(saveLink->width(), saveLink->fontMetrics().horizontalAdvance(saveLink->text()));
    EXPECT_EQ(NamedChild<QWidget>(*form, "saveNote")->x(), saveLink->geometry().right() + 1 + 12);
}

// The help panel keeps showing the help under the pointer, in the new
// language, rather than falling back to its resting text.
TEST_F(LanguageSwitch, HelpPanelKeepsTheHelpUnderThePointer)
{
    const auto helpOverSaveLink = [](MainWindow& window) {
        QTest::mouseMove(window.windowHandle(), NamedChild<QLabel>(window, "saveLink")->geometry().center());
        return NamedChild<QLabel>(window, "helpPanel")->text();
    };
    QString russianHelp;
    {
        const std::unique_ptr<MainWindow> madeInRussian = shownWindow(EnvironmentIn(Language::Russian));
        russianHelp = helpOverSaveLink(*madeInRussian);
    }
    ApplyLanguage(Language::English);
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    const QString resting = NamedChild<QLabel>(*form, "helpPanel")->text();
    EXPECT_NE(helpOverSaveLink(*form), resting);
    ApplyLanguage(Language::Russian);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(NamedChild<QLabel>(*form, "helpPanel")->text(), russianHelp);
    EXPECT_NE(russianHelp, WelcomeText());
}

// The exit link's text in each language: how a test tells which language a
// window speaks.
struct ExitText {
    const char* code;
    const char* text;
};

const ExitText kExitTexts[] = {
    {"en", "Exit"},
    {"ru", "Выход"},
    {"pt_BR", "Sair"},
    {"es", "Salir"},
};

QString ExitTextIn(Language language)
{
    for (const ExitText& exit : kExitTexts) {
        if (LanguageCode(language) == QLatin1String(exit.code))
            return QString::fromUtf8(exit.text);
    }
    ADD_FAILURE() << "no exit text for " << LanguageCode(language).toStdString() << " in kExitTexts";
    return QString();
}

TEST_F(LanguageSwitch, TheChoiceIsKeptForTheNextStart)
{
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    EXPECT_EQ(remembered(), QString());
    // Each language in turn, and English last; each new start speaks the
    // language chosen last.
    std::vector<Language> order = Translations();
    order.push_back(Language::English);
    for (Language chosen : order) {
        SCOPED_TRACE(LanguageCode(chosen).toStdString());
        ChooseLanguage(*form, chosen);
        EXPECT_EQ(remembered(), LanguageCode(chosen));
        form.reset();

        // A new start: another language until the window is made from the
        // environment read again.
        ApplyLanguage(chosen == Language::Russian ? Language::English : Language::Russian);
        const MainWindowEnvironment next = ProgramEnvironment();
        EXPECT_EQ(next.language, chosen);
        form = shownWindow(next);
        EXPECT_EQ(CurrentLanguage(), chosen);
        EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), ExitTextIn(chosen));
    }
    // The language spoken already, chosen, is kept as the player's choice.
    {
        QSettings settings = PlayerSettings();
        settings.remove(kLanguageKey);
    }
    ChooseLanguage(*form, Language::English);
    EXPECT_EQ(remembered(), "en");
}

// A file that names no language the program speaks is as if it named none.
TEST_F(LanguageSwitch, AnUnknownRememberedLanguageLeavesTheSystemsToDecide)
{
    for (const char* code : {"de", "", "russian", "pt", "pt-BR", "es_ES"}) {
        SCOPED_TRACE(code);
        {
            QSettings settings = PlayerSettings();
            settings.setValue(kLanguageKey, QString::fromLatin1(code));
        }
        EXPECT_EQ(RememberedLanguage(), std::nullopt);
        EXPECT_EQ(ProgramEnvironment().language, SystemLanguage());
    }
    {
        QSettings settings = PlayerSettings();
        settings.setValue(kLanguageKey, QStringLiteral("RU"));
    }
    EXPECT_EQ(RememberedLanguage(), Language::Russian);
    {
        QSettings settings = PlayerSettings();
        settings.setValue(kLanguageKey, QStringLiteral("pt_br"));
    }
    EXPECT_EQ(RememberedLanguage(), LanguageFromCode("pt_BR"));
}

// Run by CTest once for each system language (tests/ui/CMakeLists.txt), with
// the language it must give in QUELLMARK_EXPECTED_LANGUAGE; a remembered
// choice wins over it.
TEST_F(LanguageSwitch, SystemLanguageDecidesWhenNothingIsRemembered)
{
    const std::optional<Language> expected = LanguageFromCode(qEnvironmentVariable("QUELLMARK_EXPECTED_LANGUAGE"));
    ASSERT_TRUE(expected.has_value()) << "run through CTest, which names the expected language";
    const MainWindowEnvironment environment = ProgramEnvironment();
    EXPECT_EQ(environment.language, expected);
    {
        const std::unique_ptr<MainWindow> form = shownWindow(environment);
        EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), ExitTextIn(*expected));
    }

    const Language other = *expected == Language::Russian ? Language::English : Language::Russian;
    RememberLanguage(other);
    EXPECT_EQ(ProgramEnvironment().language, other);
}

}  // namespace
