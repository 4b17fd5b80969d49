// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player's codec tool starts on this system: directly, or, when it
// is a Windows program and this is not Windows, through wine found on PATH.
// Wine runs quietly (WINEDEBUG=-all unless the player set WINEDEBUG), and
// the lines Wine prints of its own are told apart from the tool's, so they
// never reach the player. The early start of Wine's server
// (WineServer.h) uses the same environment.

#include "WindowsProgram.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// WINEDEBUG when the player has not set it: Wine's debug channels off.
inline constexpr const char* kQuietWineDebug = "-all";

// environment with WINEDEBUG set to kQuietWineDebug unless it holds one;
// everything else (WINEPREFIX above all) passes through unchanged.
QProcessEnvironment QuietWineEnvironment(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

// True for a line Wine prints of its own: debug channels ("0024:fixme:..."),
// the Debian wine script's hint about its missing 32-bit part, notes about
// the prefix, and its launcher's failure to start a program.
bool IsWineChatter(const QString& line);

struct ToolLaunch {
    QString program;        // what to start: the tool, or wine
    QStringList arguments;  // the tool's arguments, after the tool's path for wine
    bool throughWine = false;
    WindowsProgramKind kind = WindowsProgramKind::NotWindows;
    bool possible = true;  // false: message says why it cannot start
    QString message;
};

// The launch of the tool at toolPath (an existing file) with arguments.
// toolFolder is named in messages.
ToolLaunch PlanToolLaunch(const QString& toolPath, const QStringList& arguments, const QString& toolFolder);
