// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

// Makes a fresh window for each test and turns pointer steps into simulated mouse events. The
// steps share a remembered screen position and set of held buttons, from which each event's window
// point is worked out at the moment of sending. The other helpers dereference the window, so they
// work only between this call and TearDown(), and whatever environment() reads must be ready
// beforehand.
void FormFixture::SetUp()
{
    m_form = std::make_unique<MainWindow>(environment());
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    // Start with the pointer resting on the bare picture.
    pointTo(pictureSpot());
}

void FormFixture::TearDown()
{
    // A failed ASSERT can end a test with a button down. It must go up before the reset below,
    // since release() needs the window's handle.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (m_held.testFlag(button))
            release(button);
    }
    m_form.reset();
    QApplication::processEvents();
}

QWindow* FormFixture::handle() const
{
    return m_form->windowHandle();
}

QWidget* FormFixture::control(const char* name) const
{
    // EXPECT records the failure but carries on, so callers can still receive null.
    auto* widget = m_form->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << "no control named " << name;
    return widget;
}

QLabel* FormFixture::label(const char* name) const
{
    auto* widget = qobject_cast<QLabel*>(control(name));
    EXPECT_NE(widget, nullptr) << name << " is no label";
    return widget;
}

QString FormFixture::panelText() const
{
    QLabel* label8 = panel();
    return label8 ? label8->text() : QString();
}

QPoint FormFixture::centreOf(const char* name) const
{
    QWidget* widget = control(name);
    // geometry() is relative to the parent, so this is a window point only for direct children of
    // the window.
    return widget ? widget->geometry().center() : QPoint(-1, -1);
}

QPoint FormFixture::pictureSpot() const
{
    // Lower middle of the window: below the help bubble, right of the
    // settings, clear of every control.
    const QPoint spot(600, 300);
    EXPECT_EQ(m_form->childAt(spot), control("backgroundPicture")) << "the test spot is covered";
    return spot;
}

QPoint FormFixture::pointerInWindow() const
{
    // With the window at (100, 50), a pointer at (700, 350) gives (600, 300); once the window
    // moves by (30, 20), it gives (570, 280).
    return m_pointer - handle()->mapToGlobal(QPoint(0, 0));
}

void FormFixture::pointTo(QPoint windowPoint)
{
    m_pointer = handle()->mapToGlobal(windowPoint);
    sendMove();
}

void FormFixture::moveBy(QPoint delta)
{
    m_pointer += delta;
    sendMove();
}

void FormFixture::sendMove()
{
    const QPoint local = pointerInWindow();
    // QTest reads the point (0, 0) as "the middle of the window".
    ASSERT_NE(local, QPoint(0, 0)) << "pick another test point";
    QTest::mouseMove(handle(), local);
}

void FormFixture::press(Qt::MouseButton button)
{
    const QPoint local = pointerInWindow();
    ASSERT_NE(local, QPoint(0, 0)) << "pick another test point";
    // Noted only after the check, so a rejected press leaves nothing for TearDown() to release.
    m_held |= button;
    QTest::mousePress(handle(), button, {}, local);
}

void FormFixture::release(Qt::MouseButton button)
{
    const QPoint local = pointerInWindow();
    ASSERT_NE(local, QPoint(0, 0)) << "pick another test point";
    m_held &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(handle(), button, {}, local);
}
