#include "WineServer.h"

#include "WindowsProgram.h"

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
    if (QStandardPaths::findExecutable(QStringLiteral("wine"), path).isEmpty())
        return false;
    const QString server = QStandardPaths::findExecutable(QStringLiteral("wineserver"), path);
    // A prefix that wine has set up holds its registry; anything less is
    // left for the tool's own first run to make.
    const QString prefix = WinePrefixFor(environment);
    if (server.isEmpty() || !QFileInfo(QDir(prefix).filePath(QStringLiteral("system.reg"))).isFile())
        return false;

    QProcess process;
    process.setProgram(server);
    process.setArguments({QStringLiteral("-p%1").arg(kWineServerLingerSeconds)});
    QProcessEnvironment serverEnvironment = environment;
    serverEnvironment.insert(QStringLiteral("WINEPREFIX"), prefix);
    process.setProcessEnvironment(serverEnvironment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
#endif
}
