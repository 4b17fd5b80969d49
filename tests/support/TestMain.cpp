// SPDX-License-Identifier: GPL-3.0-or-later
// The one main() of the test programs. Each program is built with the
// application object it needs (tests/support/CMakeLists.txt):
//   QUELLMARK_TEST_APP 0  QCoreApplication: the codec tool's wait runs a
//                         local event loop, which needs one
//   QUELLMARK_TEST_APP 1  QGuiApplication: icons and pixmaps
//   QUELLMARK_TEST_APP 2  QApplication: windows, headless unless a platform
//                         is asked for
// QUELLMARK_TEST_KEEP_RUNNING: tests close windows, and that must not end
// the event loops of later tests.
//
// Each test program gets a configuration and a data folder of its own,
// removed when it ends: a window reads and writes the player's settings (the
// game folder of the last load), an installed build makes its work folder in
// the data folder, and no test may touch the real ones. Programs run side by
// side, so they share none either. The Windows build sets neither: its
// tests run under Wine in the tests' own prefix, where the settings file
// (%APPDATA%\Quellmark\Quellmark.ini, an INI file like on Linux) belongs
// to that prefix's user, and its work folder is the program's own.

#if QUELLMARK_TEST_APP == 2
#include <QApplication>
using TestApplication = QApplication;
#elif QUELLMARK_TEST_APP == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifndef _WIN32
    QTemporaryDir playerFolders;
    if (!playerFolders.isValid())
        qFatal("no scratch folder for the settings and data folders: %s", qPrintable(playerFolders.errorString()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(playerFolders.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(playerFolders.filePath(QStringLiteral("data"))));
#endif
#if QUELLMARK_TEST_APP >= 1
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
#if defined(QUELLMARK_TEST_KEEP_RUNNING) && QUELLMARK_TEST_APP >= 1
    TestApplication::setQuitOnLastWindowClosed(false);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
