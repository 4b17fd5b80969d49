// The program's entry: the application, its title and icon, the one main
// window, the event loop.

#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 96, 128})
        icon.addFile(QStringLiteral(":/quellmark/icons/quellmark-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Qt's own dialogs (the folder prompt) speak Russian like the window, where
// the translation is installed.
void LoadQtTranslation(QApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_ru", "qt_ru"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLatin1String(name), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
        delete translator;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quellmark"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quellmark"));
    QApplication::setWindowIcon(ProgramIcon());
    LoadQtTranslation(app);

    TForm1 window;
    Form1 = &window;
    window.show();
    app.exec();
    Form1 = nullptr;
    return 0;
}
