// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel in the speech bubble: what each "?" mark and action link
// shows while the pointer moves over it, the welcome text at rest, and how
// the panel lays out and repaints.

#include "FormFixture.h"
#include "PaintCounter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

namespace {

struct HoverCase {
    const char* source;
    const char* text;  // exactly as the program words it, slips included
};

const HoverCase kHoverCases[] = {
    {"loadLink", "Укажите корневую папку игры."},
    {"saveLink",
     "Перед сохранением, будет выведен диалог с запросом номера кодировки, его можно посмотреть "
     "если просто открыть стандартный ини файл и посмотреть 3 последнии цифры."},
    {"cacheSizeHelpMark",
     "выставляем 1/2 от RAM, будет меньше грузить зоны, в которых уже побывали. Если выставить "
     "больше, линейка вылетит с ошибкой."},
    {"mipBiasHelpMark",
     "(для медленных видюх)в минус - более резкие текстуры на более дальних объектах, больше "
     "тормозов. в плюс - наоборот. ниже -1.5 (было по умолчанию ) ставить нет смысла. больше "
     "1.0 тоже, уж слишком всё размывается."},
    {"terrainHelpMark",
     "Я только уменьшил Terrain с 8.0 до 6.0 - уменьшились тормоза при повороте камеры в "
     "горизонт. При этом, визуально вроде бы не уменьшилась дальность (в отл. от пунктов меню "
     "в самой игре)."},
    {"detailTexturesHelpMark",
     "не видел в Lineage2 ничего, стоившего включение этой опции, а ресурсы жрёт, FALSE"},
    {"tripleBufferingHelpMark", "если видеопамяти 128 и более - ускоряет значительно!"},
    {"trilinearHelpMark", "для медленных видюх FALSE"},
    {"vsyncHelpMark",
     "подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше "
     "30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false"},
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.source;
}

QString expectedText(const char* source)
{
    for (const HoverCase& c : kHoverCases) {
        if (qstrcmp(c.source, source) == 0)
            return QString::fromUtf8(c.text);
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

class HoverSource : public FormFixture, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverSource, ShowsItsTextFromTheFirstMovementUntilThePointerLeaves)
{
    const HoverCase& c = GetParam();
    ASSERT_EQ(panelText(), kWelcomeText);

    pointTo(centreOf(c.source));
    EXPECT_EQ(panelText(), QString::fromUtf8(c.text)) << "after the first movement over " << c.source;

    // Resting: no further event, the text stays.
    settle();
    EXPECT_EQ(panelText(), QString::fromUtf8(c.text)) << "while resting on " << c.source;

    // Small movements within the source keep it.
    moveBy({1, 1});
    moveBy({-2, 0});
    EXPECT_EQ(panelText(), QString::fromUtf8(c.text));

    pointTo(pictureSpot());
    EXPECT_EQ(panelText(), kWelcomeText) << "after leaving " << c.source;

    // Coming back shows the same text again.
    pointTo(centreOf(c.source));
    EXPECT_EQ(panelText(), QString::fromUtf8(c.text)) << "after returning to " << c.source;
}

INSTANTIATE_TEST_SUITE_P(NineSources, HoverSource, ::testing::ValuesIn(kHoverCases),
                         [](const ::testing::TestParamInfo<HoverCase>& info) {
                             return std::string(info.param.source);
                         });

using HelpPanel = FormFixture;

TEST_F(HelpPanel, WelcomeTextIsMadeOfItsPiecesInOrder)
{
    const QString greeting = QStringLiteral("Добро пожаловать в программу ");
    const QString name = QStringLiteral("\"Quellmark\"");
    const QString about = QStringLiteral(
        " данная программа является оболочкой для более удобного редактирования ини файла игры "
        "лайн адж. Написал: Tervane Сайт: ");
    const QString invitation = QStringLiteral(" Предложения и пожелания пишите на: ");

    const QString head = greeting + name + about;
    ASSERT_TRUE(kWelcomeText.startsWith(head)) << kWelcomeText.toStdString();
    const QString tail = kWelcomeText.mid(head.size());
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
    EXPECT_FALSE(kWelcomeText.contains(QLatin1Char('\n')));
}

TEST_F(HelpPanel, ShowsTheWelcomeTextAtStart)
{
    EXPECT_EQ(panelText(), kWelcomeText);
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
    EXPECT_EQ(panelText(), kWelcomeText);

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
    EXPECT_EQ(panelText(), kWelcomeText);
    moveBy({3, 1});
    EXPECT_EQ(panelText(), kWelcomeText);

    // Straight from a mark onto the link: the mark is left.
    pointTo(centreOf("tripleBufferingHelpMark"));
    ASSERT_EQ(panelText(), expectedText("tripleBufferingHelpMark"));
    pointTo(centreOf("exitLink"));
    EXPECT_EQ(panelText(), kWelcomeText);
    pointTo(pictureSpot());
    EXPECT_EQ(panelText(), kWelcomeText);
}

TEST_F(HelpPanel, OtherControlsLeaveThePanelAlone)
{
    for (const char* name : {"weaponSkinCaption", "textureQualityHeading", "miscHeading", "miscRule", "cacheSizeEdit", "detailTexturesBox"}) {
        pointTo(centreOf(name));
        EXPECT_EQ(panelText(), kWelcomeText) << "hovering " << name;
    }
    pointTo(centreOf("terrainHelpMark"));
    ASSERT_EQ(panelText(), expectedText("terrainHelpMark"));
    // From a mark onto a windowed control beside it.
    pointTo(centreOf("terrainRangeEdit"));
    EXPECT_EQ(panelText(), kWelcomeText);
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
    EXPECT_EQ(panelText(), kWelcomeText);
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
        EXPECT_EQ(panelText(), kWelcomeText);
    }
    release(Qt::LeftButton);
    EXPECT_EQ(panelText(), kWelcomeText);
}
