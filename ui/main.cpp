// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the application, its title and icon, the one main
// window with the environment it runs in, the event loop.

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

    // After the application's name is set: the work folder, the remembered
    // game folder and the remembered language are all found under it. The
    // window speaks the remembered language, else the system's, and so do
    // Qt's own dialogs and buttons (MainWindowEnvironment.h).
    MainWindow window(ProgramEnvironment());
    window.show();
    app.exec();
    return 0;
}
