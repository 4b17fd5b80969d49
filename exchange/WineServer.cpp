// SPDX-License-Identifier: GPL-3.0-or-later
#include "WineServer.h"

#include "WindowsProgram.h"
#include "WineLaunch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString WinePrefixFor(const QProcessEnvironment& environment)
{
    const QString prefix = environment.value(QStringLiteral("WINEPREFIX"));
    if (!prefix.isEmpty())
        return prefix;
    return QDir(environment.value(QStringLiteral("HOME"), QDir::homePath())).filePath(QStringLiteral(".wine"));
}

bool StartWineServerEarly(const QString& toolPath, const QProcessEnvironment& environment)
{
#ifdef Q_OS_WIN
    Q_UNUSED(toolPath);
    Q_UNUSED(environment);
    return false;
#else
    if (WindowsProgramKindOfFile(toolPath) == WindowsProgramKind::NotWindows)
        return false;
    const QStringList path = environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString server = QStandardPaths::findExecutable(QStringLiteral("wineserver"), path);
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"), path);
    // A prefix that wine has set up holds its registry; anything less is
    // left for the tool's own first run to make.
    const QString prefix = WinePrefixFor(environment);
    if (server.isEmpty() || wine.isEmpty() || !QFileInfo(QDir(prefix).filePath(QStringLiteral("system.reg"))).isFile())
        return false;

    // The server first, then one trivial wine program, which starts the
    // services every wine program needs; the server keeps them after it
    // ends. One detached shell keeps the order without blocking the window;
    // the paths go to it as arguments, never as part of the script.
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QStringLiteral("\"$1\" -p$3 && exec \"$2\" cmd.exe /c exit 0"),
                          QStringLiteral("sh"), server, wine, QString::number(kWineServerLingerSeconds)});
    // The same quiet environment as the tool's own runs, with the prefix
    // named, so the server started here is the one the tool will find.
    QProcessEnvironment serverEnvironment = QuietWineEnvironment(environment);
    serverEnvironment.insert(QStringLiteral("WINEPREFIX"), prefix);
    process.setProcessEnvironment(serverEnvironment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
#endif
}
