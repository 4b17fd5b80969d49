// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own folder. The window asks for it (WorkFolderRule.cpp):
// a portable build keeps its working files there; nothing in exchange/
// looks it up, the actions get a WorkFolder instead.

#include <QString>

// The folder of the running executable, with '/' separators and no trailing
// one except for a root folder; empty before the application object exists.
QString ProgramFolder();
