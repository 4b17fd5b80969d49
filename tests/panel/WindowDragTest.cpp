// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the frameless window by dragging its background picture.

#include "FormFixture.h"
#include "NamedChild.h"
#include "PaintCounter.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>


class WindowDrag : public FormFixture {
protected:
    // Where the window must stand so that the pressed point of the window is
    // under the pointer.
    QPoint followingPosition(QPoint pressedWindowPoint) const
    {
        return pointerOnScreen() - pressedWindowPoint;
    }
};

class DragButton : public WindowDrag, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(DragButton, PressedPointStaysUnderThePointer)
{
    const Qt::MouseButton button = GetParam();
    const QPoint grip = pictureSpot();
    pointTo(grip);
    const QPoint start = form().pos();

    press(button);
    EXPECT_TRUE(form().isDragging());
    EXPECT_EQ(form().dragOrigin().x(), grip.x() + 2);
    EXPECT_EQ(form().dragOrigin().y(), grip.y() + 2);
    EXPECT_EQ(form().pos(), start) << "a press alone moves nothing";

    const QPoint steps[] = {{1, 0}, {0, 1}, {15, -7}, {-40, 25}, {3, 3}};
    for (QPoint step : steps) {
        moveBy(step);
        EXPECT_EQ(form().pos(), followingPosition(grip)) << "after a step of " << step.x() << "," << step.y();
        EXPECT_EQ(pointerInWindow(), grip);
    }
    // The pointer outruns the window: one report far outside it, then back
    // across the screen the other way.
    moveBy({900, 700});
    EXPECT_EQ(form().pos(), followingPosition(grip));
    moveBy({-1500, -1100});
    EXPECT_EQ(form().pos(), followingPosition(grip)) << "the window may go off the screen";
    moveBy({620, 420});
    EXPECT_EQ(form().pos(), followingPosition(grip));
    EXPECT_EQ(form().pos(), start + QPoint(900 - 1500 + 620 + 1 + 15 - 40 + 3, 700 - 1100 + 420 + 1 - 7 + 25 + 3));

    release(button);
    EXPECT_FALSE(form().isDragging());
    const QPoint dropped = form().pos();
    moveBy({30, 20});
    EXPECT_EQ(form().pos(), dropped) << "the window followed the pointer after the release";
}

INSTANTIATE_TEST_SUITE_P(AnyButton, DragButton,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
                         [](const ::testing::TestParamInfo<Qt::MouseButton>& info) {
                             switch (info.param) {
                             case Qt::LeftButton: return std::string("Left");
                             case Qt::RightButton: return std::string("Right");
                             default: return std::string("Middle");
                             }
                         });

TEST_F(WindowDrag, PlainClickMovesNothing)
{
    const QPoint start = form().pos();
    pointTo(pictureSpot());
    press(Qt::LeftButton);
    EXPECT_TRUE(form().isDragging());
    release(Qt::LeftButton);
    EXPECT_FALSE(form().isDragging());
    EXPECT_EQ(form().pos(), start);
}

TEST_F(WindowDrag, ReleaseFarOutsideTheWindowEndsTheDrag)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        pointTo(pictureSpot());
        press(button);
        moveBy({2000, 1500});
        release(button);
        EXPECT_FALSE(form().isDragging()) << "button " << int(button);
        // The window followed, so the pointer is over the picture again; with
        // no button held, moves there leave the window where it is.
        const QPoint dropped = form().pos();
        moveBy({-10, -10});
        EXPECT_EQ(form().pos(), dropped);
    }
}

TEST_F(WindowDrag, SecondPressOfADoubleClickStartsADrag)
{
    EventCounter doubleClicks(control("backgroundPicture"), QEvent::MouseButtonDblClick);
    const QPoint grip = pictureSpot();
    pointTo(grip);
    press(Qt::LeftButton);
    release(Qt::LeftButton);
    // QTest spaces its clicks out so that no double-click arises; take that
    // gap back so that the next press completes a double-click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    press(Qt::LeftButton);
    ASSERT_EQ(doubleClicks.count, 1) << "the second press did not make a double-click";

    EXPECT_TRUE(form().isDragging());
    moveBy({-33, 21});
    EXPECT_EQ(pointerInWindow(), grip);
    EXPECT_EQ(form().pos(), pointerOnScreen() - grip);
    release(Qt::LeftButton);
    EXPECT_FALSE(form().isDragging());
}

TEST_F(WindowDrag, ModifierKeysDoNotMatter)
{
    const QPoint grip = pictureSpot();
    pointTo(grip);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, grip);
    EXPECT_TRUE(form().isDragging());
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, grip);
    EXPECT_FALSE(form().isDragging());
}

class HeadingPress : public WindowDrag, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeadingPress, StartsADrag)
{
    const char* heading = GetParam();
    ASSERT_FALSE(control(heading)->isEnabled()) << heading << " should be a disabled heading";
    const QPoint grip = centreOf(heading);
    pointTo(grip);
    const QPoint start = form().pos();
    press(Qt::LeftButton);
    EXPECT_TRUE(form().isDragging());
    moveBy({25, -12});
    EXPECT_EQ(form().pos(), start + QPoint(25, -12));
    EXPECT_EQ(pointerInWindow(), grip);
    release(Qt::LeftButton);
    EXPECT_FALSE(form().isDragging());
}

INSTANTIATE_TEST_SUITE_P(DisabledHeadings, HeadingPress,
                         ::testing::Values("textureQualityHeading", "windowHeading", "miscHeading"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

class ControlPress : public WindowDrag, public ::testing::WithParamInterface<const char*> {};

TEST_P(ControlPress, StartsNoDrag)
{
    const char* name = GetParam();
    const QPoint start = form().pos();
    // A right press on an edit field or box opens its context menu, which
    // has nothing to do with dragging: the windowed ones get the left only.
    const bool windowless = !qstrncmp(name, "Label", 5) || !qstrncmp(name, "Bevel", 5);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (button == Qt::RightButton && !windowless)
            continue;
        pointTo(centreOf(name));
        ASSERT_EQ(form().childAt(pointerInWindow()), control(name)) << name << " is covered";
        press(button);
        EXPECT_FALSE(form().isDragging()) << name;
        moveBy({-30, 20});
        moveBy({500, 400});
        EXPECT_EQ(form().pos(), start) << "a press on " << name << " moved the window";
        release(button);
    }
}

// Enabled labels (caption, links, a mark, the help panel, the exit link is
// left out: its click closes the window), bevels and windowed controls.
INSTANTIATE_TEST_SUITE_P(EnabledControls, ControlPress,
                         ::testing::Values("weaponSkinCaption", "renderMapCaption", "workFolderLine", "cacheSizeHelpMark", "vsyncHelpMark",
                                           "helpPanel", "saveLinkRule", "textureQualityRule", "cacheSizeEdit",
                                           "fullscreenBox"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(WindowDrag, BevelCatchesPressesOverItsWholeRectangle)
{
    // A bevel draws only its top two rows, yet its lower rows catch presses.
    QWidget* bevel = control("windowRule");
    ASSERT_EQ(bevel->height(), 9);
    const QPoint lowRow(bevel->geometry().center().x(), bevel->geometry().bottom());
    const QPoint start = form().pos();
    pointTo(lowRow);
    press(Qt::LeftButton);
    EXPECT_FALSE(form().isDragging());
    moveBy({40, 40});
    EXPECT_EQ(form().pos(), start);
    release(Qt::LeftButton);
}

// Each window keeps its own drag state and moves and closes only itself,
// also with a second main window in the same process.
TEST_F(WindowDrag, SecondWindowIsNeitherMovedNorClosedByTheFirst)
{
    MainWindow other(ProgramEnvironment());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.move(other.pos() + QPoint(100, 50));
    QApplication::processEvents();
    const QPoint otherStart = other.pos();

    const QPoint grip = pictureSpot();
    pointTo(grip);
    press(Qt::LeftButton);
    moveBy({30, 20});
    EXPECT_EQ(form().pos(), followingPosition(grip));
    EXPECT_FALSE(other.isDragging()) << "the other window took part in the drag";
    EXPECT_EQ(other.pos(), otherStart) << "dragging one window moved the other";
    release(Qt::LeftButton);

    pointTo(centreOf("exitLink"));
    press(Qt::LeftButton);
    release(Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(form().isVisible()) << "the exit link did not close its own window";
    EXPECT_TRUE(other.isVisible()) << "the exit link closed the other window";
}
