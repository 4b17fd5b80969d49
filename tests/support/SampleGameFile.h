// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample game settings file (tools/sample/l2.ini), as a real client
// keeps it: about 10 KB in 48 sections with Windows line endings, texture
// keys in two client sections, renderer keys in two renderer sections,
// CacheSizeMegs in three sections, and switches spelled "true" beside "True".
// Built into the test programs, so the Windows build under Wine has it too.

#include <QByteArray>

// The file's bytes with CRLF line endings, as the game writes it.
QByteArray SampleGameFile();
