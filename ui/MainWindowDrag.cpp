// SPDX-License-Identifier: GPL-3.0-or-later
// Moving and closing the frameless window: dragging the background picture
// moves the window, and the exit link closes it.

#include "MainWindow.h"

#include "JpegPicture.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// Wayland does not let a program place its own window; only the compositor
// can move it, when asked at the start of a drag.
bool WindowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void MainWindow::startDrag(Qt::MouseButton button, QPoint picturePoint)
{
    if (button == Qt::LeftButton && WindowSystemPlacesWindows()) {
        QWindow* handle = windowHandle();
        if (handle && handle->startSystemMove()) {
            // The compositor follows the pointer until the release; our own
            // moves would be ignored there anyway.
            m_dragging = false;
            return;
        }
    }
    // Any button starts a drag, the second press of a double-click too. Qt
    // keeps the pointer for the picture until that button is released, so
    // every drag ends with its release.
    m_dragging = true;
    m_dragOrigin = picturePoint;
}

void MainWindow::dragTo(QPoint pointerOnScreen)
{
    if (!m_dragging)
        return;
    // Placed from the pointer's screen position, not stepped by the local
    // x, y: under X11 the local coordinates lag behind the moves we have
    // asked for, and stepping by them overshoots and jitters on fast drags.
    // The pressed picture point stays under the pointer.
    const QPoint pressedClientPoint = m_dragOrigin - QPoint(kBackgroundPictureOffset, kBackgroundPictureOffset);
    move(pointerOnScreen - pressedClientPoint);
}

void MainWindow::endDrag()
{
    m_dragging = false;
}

void MainWindow::exitProgram()
{
    // Asks nothing and saves nothing; unsaved edits and the working files
    // stay as they are. Closing the last window ends the program.
    close();
}
