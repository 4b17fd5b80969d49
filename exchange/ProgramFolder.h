#pragma once
// The program's own folder, where it keeps its working files and where the
// player keeps the codec tool. Only the window asks for it: it hands the
// load and save actions a WorkFolder of it.

#include <QString>

// The folder of the running executable, with '/' separators and no trailing
// one except for a root folder; empty before the application object exists.
QString ProgramFolder();
