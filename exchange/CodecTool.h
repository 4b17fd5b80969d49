// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the player's codec tool (l2encdec.exe) and checks what it left.
//
// The tool runs as a separate process in the work folder, with its
// arguments as a list (never through a shell) and its standard input closed.
// The wait for it runs a local event loop, so the window keeps repainting;
// callers block input themselves. A Windows program ("MZ") on another system
// runs through wine (WineLaunch.h). A run succeeds only when the tool ended
// by itself with exit code 0 and left a non-empty output of the right form;
// anything else is a failure whose message says what happened.

#include "Codec.h"

// 30 s for a native tool; longer when it runs through wine, whose first start
// builds its prefix.
int DefaultCodecTimeLimitMs(bool throughWine);

// Removes a stale outputFile, runs the tool, waits for it to end (or kills it
// at the time limit), then checks the exit code and the output. Never throws.
CodecResult RunCodecTool(const CodecRequest& request);
