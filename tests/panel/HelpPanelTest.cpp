// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel in the speech bubble: what each "?" mark and action link
// shows while the pointer moves over it (in English and in Russian), the
// welcome text at rest, and how the panel lays out and repaints.

#include "FormFixture.h"
#include "PaintCounter.h"
#include "ScopedLanguage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

namespace {

struct HoverCase {
    const char* source;
    const char* english;
    const char* russian;  // exactly as the program has always worded it, slips included
};

const HoverCase kHoverCases[] = {
    {"loadLink", "Pick the game's root folder.", "Укажите корневую папку игры."},
    {"saveLink",
     "Before saving, you are asked for the format number. To find it, open the original ini file: it is the 3 "
     "digits at the end of its first line.",
     "Перед сохранением, будет выведен диалог с запросом номера кодировки, его можно посмотреть "
     "если просто открыть стандартный ини файл и посмотреть 3 последнии цифры."},
    {"cacheSizeHelpMark",
     "A bigger cache makes zones you have already visited load faster, but a cache of more than half your RAM makes "
     "the game crash with an error. Recommended: half your RAM.",
     "выставляем 1/2 от RAM, будет меньше грузить зоны, в которых уже побывали. Если выставить "
     "больше, линейка вылетит с ошибкой."},
    {"mipBiasHelpMark",
     "Mainly for slow graphics cards. A negative value makes distant textures sharper and adds lag; a positive value "
     "does the opposite. Below -1.5 (the old default) gains nothing, and above 1.0 everything blurs. Recommended: "
     "from -1.5 to 1.0.",
     "(для медленных видюх)в минус - более резкие текстуры на более дальних объектах, больше "
     "тормозов. в плюс - наоборот. ниже -1.5 (было по умолчанию ) ставить нет смысла. больше "
     "1.0 тоже, уж слишком всё размывается."},
    {"terrainHelpMark",
     "Lowering Terrain from 8.0 to 6.0 cuts the lag when you turn the camera to the horizon, and unlike the game's "
     "own menu options it leaves the view distance looking the same. Recommended: 6.0.",
     "Я только уменьшил Terrain с 8.0 до 6.0 - уменьшились тормоза при повороте камеры в "
     "горизонт. При этом, визуально вроде бы не уменьшилась дальность (в отл. от пунктов меню "
     "в самой игре)."},
    {"detailTexturesHelpMark",
     "Nothing in Lineage II looks better with detail textures, and they eat resources. Recommended: off.",
     "не видел в Lineage2 ничего, стоившего включение этой опции, а ресурсы жрёт, FALSE"},
    {"tripleBufferingHelpMark",
     "Triple buffering makes the game much faster on a graphics card with 128 MB of video memory or more. "
     "Recommended: on.",
     "если видеопамяти 128 и более - ускоряет значительно!"},
    {"trilinearHelpMark",
     "Trilinear filtering takes speed that a slow graphics card cannot spare. Recommended for a slow graphics card: "
     "off.",
     "для медленных видюх FALSE"},
    {"vsyncHelpMark",
     "Vertical sync makes each frame wait for the screen. At 30 fps or less it makes the game look smoother; above "
     "that it only slows the game down. Recommended: off, unless the game runs at 30 fps or less.",
     "подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше "
     "30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false"},
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.source;
}

// The Russian help text of source.
QString expectedText(const char* source)
{
    for (const HoverCase& c : kHoverCases) {
        if (qstrcmp(c.source, source) == 0)
            return QString::fromUtf8(c.russian);
    }
    ADD_FAILURE() << "no hover text for " << source;
    return {};
}


// Lets pending repaints of the offscreen window happen.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

}  // namespace

// Each source in each language: the window is made in that language.
class HoverSource : public FormFixture, public ::testing::WithParamInterface<std::tuple<HoverCase, Language>> {
protected:
    QString helpText() const
    {
        const auto& [c, language] = GetParam();
        return QString::fromUtf8(language == Language::Russian ? c.russian : c.english);
    }

private:
    ScopedLanguage m_language{std::get<1>(GetParam())};  // before SetUp makes the window
};

TEST_P(HoverSource, ShowsItsTextFromTheFirstMovementUntilThePointerLeaves)
{
    const char* source = std::get<0>(GetParam()).source;
    const QString text = helpText();
    ASSERT_EQ(panelText(), WelcomeText());

    pointTo(centreOf(source));
    EXPECT_EQ(panelText(), text) << "after the first movement over " << source;

    // Resting: no further event, the text stays.
    settle();
    EXPECT_EQ(panelText(), text) << "while resting on " << source;

    // Small movements within the source keep it.
    moveBy({1, 1});
    moveBy({-2, 0});
    EXPECT_EQ(panelText(), text);

    pointTo(pictureSpot());
    EXPECT_EQ(panelText(), WelcomeText()) << "after leaving " << source;

    // Coming back shows the same text again.
    pointTo(centreOf(source));
    EXPECT_EQ(panelText(), text) << "after returning to " << source;
}

INSTANTIATE_TEST_SUITE_P(NineSources, HoverSource,
                         ::testing::Combine(::testing::ValuesIn(kHoverCases),
                                            ::testing::Values(Language::English, Language::Russian)),
                         [](const ::testing::TestParamInfo<std::tuple<HoverCase, Language>>& info) {
                             return std::string(std::get<0>(info.param).source) + "_"
                                    + LanguageCode(std::get<1>(info.param)).toStdString();
                         });

// The welcome text in English: whole, without a Russian letter.
using EnglishHelpPanel = FormFixture;

TEST_F(EnglishHelpPanel, ShowsTheEnglishWelcomeTextAtStart)
{
    EXPECT_EQ(panelText().toStdString(),
              "Welcome to \"Quellmark\", which makes the Lineage II ini file easier to edit. It was written by "
              "Tervane. Its website is www.quellmark.example.org, and ideas and wishes are welcome at "
              "tervane@example.org.");
    EXPECT_EQ(panelText(), WelcomeText());
}

// The rest of the panel's behaviour, on the Russian window as it has always
// been: its texts are the longest.
class HelpPanel : public FormFixture {
private:
    ScopedLanguage m_russian{Language::Russian};  // before SetUp makes the window
};

TEST_F(HelpPanel, WelcomeTextIsMadeOfItsPiecesInOrder)
{
    const QString greeting = QStringLiteral("Добро пожаловать в программу ");
    const QString name = QStringLiteral("\"Quellmark\"");
    const QString about = QStringLiteral(
        " данная программа является оболочкой для более удобного редактирования ини файла игры "
        "лайн адж. Написал: Tervane Сайт: ");
    const QString invitation = QStringLiteral(" Предложения и пожелания пишите на: ");

    const QString head = greeting + name + about;
    ASSERT_TRUE(WelcomeText().startsWith(head)) << WelcomeText().toStdString();
    const QString tail = WelcomeText().mid(head.size());
    const qsizetype at = tail.indexOf(invitation);
    ASSERT_GT(at, 0) << "no web address before the invitation: " << tail.toStdString();
    const QString site = tail.left(at);
    const QString mail = tail.mid(at + invitation.size());

    const QRegularExpression word(QStringLiteral("^\\S+$"));
    EXPECT_TRUE(word.match(site).hasMatch()) << site.toStdString();
    EXPECT_TRUE(word.match(mail).hasMatch()) << mail.toStdString();
    EXPECT_TRUE(site.endsWith(QLatin1String(".example.org"))) << site.toStdString();
    EXPECT_TRUE(mail.endsWith(QLatin1String("@example.org"))) << mail.toStdString();
    EXPECT_EQ(mail.count(QLatin1Char('@')), 1);
    EXPECT_FALSE(WelcomeText().contains(QLatin1Char('\n')));
}

TEST_F(HelpPanel, ShowsTheWelcomeTextAtStart)
{
    EXPECT_EQ(panelText(), WelcomeText());
}

TEST_F(HelpPanel, PanelIsLaidOutInsideTheBubble)
{
    QLabel* label8 = panel();
    ASSERT_NE(label8, nullptr);
    EXPECT_EQ(label8->geometry(), QRect(531, 32, 235, 105));
    EXPECT_TRUE(label8->wordWrap());
    EXPECT_EQ(label8->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
              Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(label8->autoFillBackground());
}

TEST_F(HelpPanel, PanelIsTransparentOverTheBubble)
{
    // The shortest text leaves the panel's lower part empty: there the
    // window must show the picture itself.
    pointTo(centreOf("trilinearHelpMark"));
    ASSERT_EQ(panelText(), expectedText("trilinearHelpMark"));
    settle();

    const QRect emptyPart(531, 32 + 60, 235, 45);
    const QImage window = form().grab(emptyPart).toImage().convertToFormat(QImage::Format_RGB32);
    // The picture lies at (-2, -2), so window point p is picture point p + 2.
    const QImage picture = control("backgroundPicture")
                               ->grab(emptyPart.translated(2, 2))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window, picture);
}

TEST_F(HelpPanel, LongTextsWrapWithinThePanel)
{
    QLabel* label8 = panel();
    ASSERT_NE(label8, nullptr);
    settle();
    const QRect below(531, 137, 235, 60);
    const QImage before = form().grab(below).toImage();
    const int oneLine = label8->fontMetrics().height();

    for (const char* source : {"saveLink", "mipBiasHelpMark", "terrainHelpMark", "vsyncHelpMark"}) {
        pointTo(centreOf(source));
        ASSERT_EQ(panelText(), expectedText(source));
        settle();
        EXPECT_GT(label8->heightForWidth(235), 2 * oneLine) << source << " is not wrapped";
        EXPECT_EQ(label8->geometry(), QRect(531, 32, 235, 105)) << "the panel changed for " << source;
        EXPECT_EQ(form().grab(below).toImage(), before)
            << "something was drawn below the panel for " << source;
    }
}

TEST_F(HelpPanel, TextBeyondThePanelsBottomIsCutThere)
{
    QLabel* label8 = panel();
    ASSERT_NE(label8, nullptr);
    settle();
    const QRect below(531, 137, 235, 60);
    const QImage before = form().grab(below).toImage();

    // A text of many more lines than fit: the panel keeps its size, draws
    // up to its bottom edge and nothing beyond it.
    const QString overlong = (expectedText("mipBiasHelpMark") + QLatin1Char(' ')).repeated(4);
    label8->setText(overlong);
    settle();
    ASSERT_GT(label8->heightForWidth(235), 2 * 105);
    EXPECT_EQ(label8->geometry(), QRect(531, 32, 235, 105));
    EXPECT_EQ(form().grab(below).toImage(), before);

    const QRect lowestRows(531, 32 + 105 - 12, 235, 12);
    const QImage shown = form().grab(lowestRows).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bare = control("backgroundPicture")
                            ->grab(lowestRows.translated(2, 2))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown, bare) << "the text should reach the panel's bottom edge";
}

TEST_F(HelpPanel, MovingFromOneMarkToAnotherShowsTheWelcomeTextBetween)
{
    pointTo(centreOf("cacheSizeHelpMark"));
    ASSERT_EQ(panelText(), expectedText("cacheSizeHelpMark"));

    // cacheSizeHelpMark (118, 88) and mipBiasHelpMark (118, 136) lie one above the other with
    // picture between them.
    const QPoint between(centreOf("cacheSizeHelpMark").x(), 124);
    ASSERT_EQ(form().childAt(between), control("backgroundPicture"));
    pointTo(between);
    EXPECT_EQ(panelText(), WelcomeText());

    pointTo(centreOf("mipBiasHelpMark"));
    EXPECT_EQ(panelText(), expectedText("mipBiasHelpMark"));
}

TEST_F(HelpPanel, OneStepStraightOntoAnotherSourceShowsThatSourcesText)
{
    pointTo(centreOf("cacheSizeHelpMark"));
    ASSERT_EQ(panelText(), expectedText("cacheSizeHelpMark"));
    pointTo(centreOf("detailTexturesHelpMark"));
    EXPECT_EQ(panelText(), expectedText("detailTexturesHelpMark"));
    pointTo(centreOf("saveLink"));
    EXPECT_EQ(panelText(), expectedText("saveLink"));
}

TEST_F(HelpPanel, ExitLinkShowsNoTextOfItsOwn)
{
    pointTo(centreOf("exitLink"));
    EXPECT_EQ(panelText(), WelcomeText());
    moveBy({3, 1});
    EXPECT_EQ(panelText(), WelcomeText());

    // Straight from a mark onto the link: the mark is left.
    pointTo(centreOf("tripleBufferingHelpMark"));
    ASSERT_EQ(panelText(), expectedText("tripleBufferingHelpMark"));
    pointTo(centreOf("exitLink"));
    EXPECT_EQ(panelText(), WelcomeText());
    pointTo(pictureSpot());
    EXPECT_EQ(panelText(), WelcomeText());
}

TEST_F(HelpPanel, OtherControlsLeaveThePanelAlone)
{
    for (const char* name : {"weaponSkinCaption", "textureQualityHeading", "miscHeading", "miscRule", "cacheSizeEdit", "detailTexturesBox"}) {
        pointTo(centreOf(name));
        EXPECT_EQ(panelText(), WelcomeText()) << "hovering " << name;
    }
    pointTo(centreOf("terrainHelpMark"));
    ASSERT_EQ(panelText(), expectedText("terrainHelpMark"));
    // From a mark onto a windowed control beside it.
    pointTo(centreOf("terrainRangeEdit"));
    EXPECT_EQ(panelText(), WelcomeText());
}

TEST_F(HelpPanel, RepeatedMovesOverOneSourceDoNotRepaintThePanel)
{
    QLabel* label8 = panel();
    ASSERT_NE(label8, nullptr);
    settle();
    PaintCounter paints(label8);

    pointTo(centreOf("vsyncHelpMark"));
    ASSERT_EQ(panelText(), expectedText("vsyncHelpMark"));
    settle();
    ASSERT_GT(paints.paints, 0) << "a new text must repaint the panel";

    const int afterFirst = paints.paints;
    for (int step = 0; step < 20; ++step) {
        moveBy({(step % 2) ? 1 : -1, 0});
        settle();
    }
    EXPECT_EQ(paints.paints, afterFirst);

    // Leaving and moving over the picture: the welcome text once, then no
    // more repaints however the pointer moves there.
    pointTo(pictureSpot());
    settle();
    const int afterLeave = paints.paints;
    EXPECT_GT(afterLeave, afterFirst);
    for (int step = 0; step < 10; ++step) {
        moveBy({2, 1});
        settle();
    }
    EXPECT_EQ(paints.paints, afterLeave);

    // Hovering the exit link sets the welcome text again: nothing to paint.
    pointTo(centreOf("exitLink"));
    pointTo(pictureSpot());
    settle();
    EXPECT_EQ(paints.paints, afterLeave);
}

TEST_F(HelpPanel, PressOnAMarkKeepsItsTextWhileHeldAndMovesNothing)
{
    const QPoint startPos = form().pos();
    pointTo(centreOf("terrainHelpMark"));
    ASSERT_EQ(panelText(), expectedText("terrainHelpMark"));

    press(Qt::LeftButton);
    moveBy({40, 30});   // over the picture
    moveBy({600, 400}); // far outside the window
    EXPECT_EQ(form().pos(), startPos);
    EXPECT_FALSE(form().isDragging());
    EXPECT_EQ(panelText(), expectedText("terrainHelpMark"));

    release(Qt::LeftButton);
    pointTo(pictureSpot());
    EXPECT_EQ(form().pos(), startPos);
    EXPECT_EQ(panelText(), WelcomeText());
}

TEST_F(HelpPanel, DragOfThePictureChangesNothingOnThePanel)
{
    // Press on the picture just right of the mark beside the cache size, then
    // drag left over where the mark was: the window follows, the picture
    // keeps the pointer, the panel keeps the welcome text.
    const QPoint nearMark(centreOf("cacheSizeHelpMark").x() + 14, centreOf("cacheSizeHelpMark").y());
    ASSERT_EQ(form().childAt(nearMark), control("backgroundPicture"));
    pointTo(nearMark);
    press(Qt::LeftButton);
    for (int step = 0; step < 5; ++step) {
        moveBy({-5, 0});
        EXPECT_EQ(panelText(), WelcomeText());
    }
    release(Qt::LeftButton);
    EXPECT_EQ(panelText(), WelcomeText());
}
