// The program's entry: the application, its title and icon, the one main
// window, the event loop.

#include "Dialogs.h"
#include "ProgramIcon.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellmark"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quellmark"));
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's own dialogs (the folder prompt) speak Russian like the window.
    InstallQtRussianTranslation();

    TForm1 window;
    window.show();
    app.exec();
    return 0;
}
