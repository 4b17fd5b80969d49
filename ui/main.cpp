// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the application, its title and icon, the one main
// window with the environment it runs in, the event loop.

#include "Dialogs.h"
#include "MainWindow.h"
#include "MainWindowEnvironment.h"
#include "ProgramIcon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellmark"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quellmark"));
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's own dialogs (the folder prompt) speak Russian like the window.
    InstallQtRussianTranslation();

    // After the application's name is set: the work folder and the
    // remembered game folder are both found under it.
    MainWindow window(ProgramEnvironment());
    window.show();
    app.exec();
    return 0;
}
