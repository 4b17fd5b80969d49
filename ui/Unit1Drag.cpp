// Moving and closing the frameless window: dragging the background picture
// moves the window, and the "Выход" link closes it.

#include "Unit1.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// The picture lies at (-2, -2) in the window, so picture = client + 2.
constexpr int kPictureOffset = 2;

// Wayland does not let a program place its own window; only the compositor
// can move it, when asked at the start of a drag.
bool WindowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void TForm1::Image1MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                             int Y, const QPoint&)
{
    if (Button == Qt::LeftButton && WindowSystemPlacesWindows()) {
        QWindow* handle = windowHandle();
        if (handle && handle->startSystemMove()) {
            // The compositor follows the pointer until the release; our own
            // moves would be ignored there anyway.
            Dragging = 0;
            return;
        }
    }
    // Any button starts a drag, the second press of a double-click too. Qt
    // keeps the pointer for the picture until that button is released, so
    // every drag ends with its release.
    Dragging = 1;
    DragOriginX = X;
    DragOriginY = Y;
}

void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, int, int, const QPoint& GlobalPos)
{
    if (Dragging != 1)
        return;
    // Placed from the pointer's screen position, not stepped by the local
    // x, y: under X11 the local coordinates lag behind the moves we have
    // asked for, and stepping by them overshoots and jitters on fast drags.
    // The pressed picture point stays under the pointer.
    const QPoint pressedClientPoint(DragOriginX - kPictureOffset, DragOriginY - kPictureOffset);
    move(GlobalPos - pressedClientPoint);
}

void TForm1::Image1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    Dragging = 0;
}

void TForm1::Label17Click(QObject*)
{
    // Asks nothing and saves nothing; unsaved edits and the working files
    // stay as they are. Closing the last window ends the program.
    close();
}
