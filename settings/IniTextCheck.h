// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether some bytes read as an INI file in one of the encodings the INI
// engine reads (IniText.h), and hold at least one section or key line. Some
// servers' clients keep the game's settings file as such plain text; the
// check must never take an encoded or damaged file for one, so it is strict:
// every character decodes, none is a control character other than the line
// breaks and blanks of a text file, and a UTF-16 file has whole units.

#include <QByteArray>

bool ReadsAsIniText(const QByteArray& bytes);
