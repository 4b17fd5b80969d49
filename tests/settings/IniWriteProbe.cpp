// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one value into an INI file and reports the outcome, so that tests
// can run a save as another (unprivileged) user.
//
//   ini_write_probe <file> <section> <key> <value>
//
// Prints "saved" and exits 0, or prints the exception's message and exits 1.

#include "IniFile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: ini_write_probe <file> <section> <key> <value>\n");
        return 2;
    }
    try {
        IniFile ini(QString::fromLocal8Bit(argv[1]));
        ini.writeString(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
        ini.release();
    } catch (const EIniFileException& e) {
        std::printf("%s", e.what());
        return 1;
    }
    std::printf("saved");
    return 0;
}
