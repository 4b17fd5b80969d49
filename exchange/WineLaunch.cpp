// SPDX-License-Identifier: GPL-3.0-or-later
#include "WineLaunch.h"

#include "ExchangeMessages.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

// Decides how the codec tool is started and which printed lines are Wine's own. The launch plan
// picks wine or the tool itself by the kind of program found in the file; the environment and the
// line test serve runs through wine.
QProcessEnvironment QuietWineEnvironment(QProcessEnvironment environment)
{
    // A WINEDEBUG that is set but empty also counts as the player's choice.
    if (!environment.contains(QStringLiteral("WINEDEBUG")))
        environment.insert(QStringLiteral("WINEDEBUG"), QString::fromLatin1(kQuietWineDebug));
    return environment;
}

bool IsWineChatter(const QString& line)
{
    static const QRegularExpression channel(QStringLiteral("^[0-9a-f]{4,8}:(err|fixme|warn|trace|info):"));
    static const QRegularExpression hint(QStringLiteral(
        "wine32 is missing|multiarch needs to be enabled|dpkg --add-architecture i386|apt-get install wine32|"
        "^wine: (created the configuration directory|configuration in .* has been updated)|"
        // What Wine's start.exe says when it cannot run a 32-bit program.
        "^Application could not be started, or no application associated|^ShellExecuteEx failed"));
    // Trimmed first, since the patterns anchored with ^ would miss an indented line.
    const QString trimmed = line.trimmed();
    return channel.match(trimmed).hasMatch() || hint.match(trimmed).hasMatch();
}

ToolLaunch PlanToolLaunch(const QString& toolPath, const QStringList& arguments, const QString& toolFolder)
{
    ToolLaunch launch;
    launch.program = toolPath;
    launch.arguments = arguments;
    launch.kind = WindowsProgramKindOfFile(toolPath);
#ifndef Q_OS_WIN
    const QString toolName = QFileInfo(toolPath).fileName();
    // Kind Other goes through wine too; only a file without MZ is planned as a direct start.
    if (launch.kind != WindowsProgramKind::NotWindows) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) {
            launch.possible = false;
            launch.message = ExchangeMessages::noWine(toolName);
            return launch;
        }
        launch.program = wine;
        launch.arguments.prepend(toolPath);
        launch.throughWine = true;
        return launch;
    }
    // A file that could not be read is NotWindows and so reaches this check as well; one run
    // through wine is not asked for execute permission.
    if (!QFileInfo(toolPath).isExecutable()) {
        launch.possible = false;
        launch.message = ExchangeMessages::notAProgram(toolName, toolFolder);
    }
#else
    Q_UNUSED(toolFolder);
#endif
    return launch;
}
