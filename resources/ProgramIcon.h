// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon, embedded in the program at every size it is drawn in.

#include <QIcon>
#include <QList>

// The sizes of the icon images, in pixels (square).
QList<int> ProgramIconSizes();

// The icon with all its sizes, for the application and the window.
QIcon ProgramIcon();
