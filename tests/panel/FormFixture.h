// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown main window and the pointer on the screen, for tests that drive the
// window the way a user does: every event goes through the window handle, so
// Qt itself decides which control is under the pointer.

#include "MainWindow.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class QLabel;
class QWindow;

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The environment the window is made with: the running program's in the
    // language the test speaks (English, or the one of a ScopedLanguage made
    // before), unless a fixture needs its own.
    virtual MainWindowEnvironment environment() const
    {
        MainWindowEnvironment environment = ProgramEnvironment();
        environment.language.reset();
        return environment;
    }

    MainWindow& form() { return *m_form; }
    QWindow* handle() const;

    // A named control of the window; fails the test when it is missing.
    QWidget* control(const char* name) const;
    QLabel* label(const char* name) const;
    QLabel* panel() const { return label("helpPanel"); }
    QString panelText() const;

    // The middle of a control, in window coordinates.
    QPoint centreOf(const char* name) const;
    // A point where the bare picture is the topmost control.
    QPoint pictureSpot() const;

    // The pointer is kept in screen coordinates, as a real one is; each step
    // is sent to the window at the matching window coordinates, so a window
    // that moves under a still pointer sees it at a new place.
    void pointTo(QPoint windowPoint);  // move to a point of the window as it stands now
    void moveBy(QPoint delta);         // move the pointer on the screen
    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    QPoint pointerOnScreen() const { return m_pointer; }
    QPoint pointerInWindow() const;

private:
    void sendMove();

    std::unique_ptr<MainWindow> m_form;
    QPoint m_pointer;
    Qt::MouseButtons m_held;
};
