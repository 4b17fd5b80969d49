// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Quellmark's artwork and writes it into the resources folder:
//   background.jpg             the window's background picture
//   icons/quellmark-<N>.png    the program icon at each size
//   quellmark.ico              the same images for the Windows resources
//
// Usage: quellmark_artgen <resources folder>

#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// The list in resources/CMakeLists.txt.
constexpr int IconSizes[] = {QUELLMARK_ICON_SIZES};

bool Fail(const QString& message)
{
    std::fprintf(stderr, "quellmark_artgen: %s\n", qPrintable(message));
    return false;
}

bool WriteAll(const QDir& folder)
{
    QString error;
    if (!artgen::WriteJpeg(artgen::DrawBackground(), folder.filePath("background.jpg"), &error))
        return Fail(QStringLiteral("background.jpg: ") + error);

    if (!folder.mkpath(QStringLiteral("icons")))
        return Fail(QStringLiteral("cannot create the icons folder"));
    QList<QImage> icons;
    for (int size : IconSizes) {
        const QImage icon = artgen::DrawIcon(size);
        const QString path = folder.filePath(QStringLiteral("icons/quellmark-%1.png").arg(size));
        if (!icon.save(path, "PNG"))
            return Fail(QStringLiteral("cannot write ") + path);
        icons.append(icon);
    }

    QSaveFile ico(folder.filePath(QStringLiteral("quellmark.ico")));
    const QByteArray bytes = artgen::EncodeIco(icons);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size() || !ico.commit())
        return Fail(QStringLiteral("quellmark.ico: ") + ico.errorString());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a GUI application
    if (argc != 2) {
        std::fprintf(stderr, "usage: quellmark_artgen <resources folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        Fail(QStringLiteral("no such folder: ") + folder.path());
        return 1;
    }
    return WriteAll(folder) ? 0 : 1;
}
