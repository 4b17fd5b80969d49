// SPDX-License-Identifier: GPL-3.0-or-later
// The language link: a click changes every text of the window at once, the
// choice is kept in the player's settings for the next start, and without
// a choice the system's language decides.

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
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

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
    {"languageLink", "Русский", "English"},
    {"textureQualityHeading", "Texture quality", "Качество текстур"},
    {"windowHeading", "Window settings", "Настройки окна"},
    {"miscHeading", "Other", "Разное"},
    {"cacheSizeEdit/tip", "Set it to half of your RAM", "Устанавливаем значение равное половине оперативки"},
    {"terrainRangeEdit/tip", "Less lag when turning the camera; I use 6.0",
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
    for (auto [control, text] : english.asKeyValueRange()) {
        if (control != "languageLink")  // the one text in the other language's own letters
            EXPECT_FALSE(HasCyrillic(text)) << control.toStdString() << ": " << text.toStdString();
    }

    // No event loop runs between the click and the look: at once.
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    const QMap<QString, QString> switched = VisibleTexts(*form);
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
    for (const OwnText& text : kOwnTexts)
        EXPECT_EQ(switched.value(text.control), QString::fromUtf8(text.russian)) << text.control;
    // Exactly what a window made in Russian shows, captions and help included.
    {
        const std::unique_ptr<MainWindow> madeInRussian = shownWindow(EnvironmentIn(Language::Russian));
        EXPECT_EQ(switched, VisibleTexts(*madeInRussian));
    }

    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(VisibleTexts(*form), english);
}

// There and back again leaves the Russian window as it was, to the pixel:
// every size, place and text the switch touched is restored.
TEST_F(LanguageSwitch, SwitchingThereAndBackRestoresEveryPixel)
{
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a text cursor that never blinks between the two looks
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::Russian));
    const QImage before = form->grab().toImage();
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    EXPECT_NE(form->grab().toImage(), before);
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
    EXPECT_TRUE(form->grab().toImage() == before) << "the Russian window changed on the way to English and back";
    QApplication::setCursorFlashTime(flashTime);
}

// Qt's LanguageChange events arrive after the click has changed the texts;
// they change nothing more, and the save note still stands right of the
// save link, whose width follows its text.
TEST_F(LanguageSwitch, LaterLanguageEventsKeepTheSwitchedWindow)
{
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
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

TEST_F(LanguageSwitch, TheChoiceIsKeptForTheNextStart)
{
    std::unique_ptr<MainWindow> form = shownWindow(EnvironmentIn(Language::English));
    EXPECT_EQ(remembered(), QString());
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    EXPECT_EQ(remembered(), "ru");
    form.reset();

    // A new start: English until the window is made from the environment
    // read again.
    ApplyLanguage(Language::English);
    const MainWindowEnvironment next = ProgramEnvironment();
    EXPECT_EQ(next.language, Language::Russian);
    form = shownWindow(next);
    EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), "Выход");
    EXPECT_EQ(NamedChild<QLabel>(*form, "languageLink")->text(), "English");

    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    EXPECT_EQ(remembered(), "en");
    form.reset();
    ApplyLanguage(Language::Russian);
    form = shownWindow(ProgramEnvironment());
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), "Exit");
}

// A file that names no language the program speaks is as if it named none.
TEST_F(LanguageSwitch, AnUnknownRememberedLanguageLeavesTheSystemsToDecide)
{
    for (const char* code : {"de", "", "russian"}) {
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
        EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), *expected == Language::Russian ? "Выход" : "Exit");
    }

    const Language other = *expected == Language::Russian ? Language::English : Language::Russian;
    RememberLanguage(other);
    EXPECT_EQ(ProgramEnvironment().language, other);
}

}  // namespace
