// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts a probe program beside the running driver, passing it the clock
// reading taken right before the start, and reads its "name value" lines.
// The probe gets a settings folder of its own: a load in its window would
// otherwise be remembered in the player's real configuration.

#include "BenchScene.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace bench {

inline QString ProbePath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The probe's figures, or an empty map (and the reason on stderr) when it failed.
inline QMap<QString, double> RunProbe(const QString& name, const QStringList& arguments)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    env.insert("XDG_CONFIG_HOME", settings.path());
    probe.setProcessEnvironment(env);
    probe.setProgram(ProbePath(name));
    const std::int64_t startNs = MonotonicNs();
    probe.setArguments(QStringList{QString::number(startNs)} + arguments);
    probe.start();
    probe.closeWriteChannel();
    QMap<QString, double> figures;
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n%s\n", qPrintable(name), qPrintable(probe.errorString()),
                     probe.readAllStandardError().constData());
        probe.kill();
        return figures;
    }
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

}  // namespace bench
