// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window goes when it is first shown.

#include <QPoint>
#include <QSize>
#include <algorithm>

// Centred on a desktop of the given size: half the spare room on each axis,
// any fraction dropped, and never left of or above the desktop's corner. The
// desktop is the virtual screen spanning all monitors; its own offset is not
// added.
inline QPoint CentredWindowPosition(QSize desktop, QSize window)
{
    const int left = (desktop.width() - window.width()) / 2;
    const int top = (desktop.height() - window.height()) / 2;
    return {std::max(0, left), std::max(0, top)};
}
