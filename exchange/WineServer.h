// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting Wine's server before the codec tool is first needed. Off Windows a
// Windows codec tool runs through wine, and the first wine program after the
// server has stopped waits for the server and Wine's own services to start
// (most of a second, seconds on a busy machine). Started as the window opens, the server is up by the time the
// player has chosen the game folder; it ends by itself a while after the
// last wine program.

#include <QProcessEnvironment>
#include <QString>

// How long the server stays up with no wine program running.
inline constexpr int kWineServerLingerSeconds = 180;

// The prefix wine will use for the tool: WINEPREFIX, else ~/.wine.
QString WinePrefixFor(const QProcessEnvironment& environment);

// Starts "wineserver -p<linger>" and then "wine cmd.exe /c exit 0" in the
// background for the tool's prefix when the tool is a Windows program, wine
// is on PATH and the prefix exists (a prefix that does not exist yet is never
// created here). Returns whether it started them. Does nothing on Windows.
bool StartWineServerEarly(const QString& toolPath,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
