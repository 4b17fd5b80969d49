// The program's entry: the application, its title and icon, the one main
// window, the event loop.

#include "ProgramIcon.h"
#include "Unit1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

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
