// SPDX-License-Identifier: GPL-3.0-or-later
// How long the first load spends in the codec tool when the tool is a
// Windows program run through wine: with Wine's server stopped, with the
// server started early as the window does, with the server still up from
// the previous run, and once in a prefix that does not exist yet.
//
//   wine_first_load_bench [RUNS] [PREFIX]
//
// PREFIX defaults to a prefix of the benchmark's own under /tmp (made with
// tools/windows/wine-prefix.sh when missing). Prints medians; never fails on
// a figure.

#include "CodecRequests.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "WineServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QProcessEnvironment WithPrefix(const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.remove(QStringLiteral("WINEDEBUG"));
    return environment;
}

void RunQuietly(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(120000);
}

// Ends the prefix's server and waits until it is gone.
void StopServer(const QProcessEnvironment& environment)
{
    RunQuietly(QStringLiteral("wineserver"), {QStringLiteral("-k")}, environment);
    RunQuietly(QStringLiteral("wineserver"), {QStringLiteral("-w")}, environment);
}

double DecodeMs(const QString& folder, const QString& prefix)
{
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    QFile::remove(QDir(folder).filePath(QStringLiteral("dec-l2.ini")));
    CodecRequest request;
    request.program = QDir(folder).filePath(QStringLiteral("l2encdec.exe"));
    request.arguments = DecodeArguments();
    request.workingFolder = folder;
    request.outputFile = QDir(folder).filePath(QStringLiteral("dec-l2.ini"));
    QElapsedTimer clock;
    clock.start();
    const CodecResult result = RunCodecTool(request);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!result.ok)
        std::printf("  (run failed: %s)\n", qPrintable(result.message));
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QStringLiteral("/tmp/quellmark-bench-wine-prefix");
    if (!QFile::exists(prefix + QStringLiteral("/system.reg"))) {
        std::printf("making the prefix %s\n", qPrintable(prefix));
        RunQuietly(QStringLiteral("bash"),
                   {QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/windows/wine-prefix.sh"), prefix},
                   QProcessEnvironment::systemEnvironment());
    }

    QTemporaryDir folder;
    const QString tool = folder.filePath(QStringLiteral("l2encdec.exe"));
    QFile::copy(QStringLiteral(FAKE_L2ENCDEC_WIN64_PATH), tool);
    QFile input(folder.filePath(QStringLiteral("l2.ini")));
    input.open(QIODevice::WriteOnly);
    input.write(fakecodec::Encode("[Engine.GameEngine]\r\nCacheSizeMegs=64\r\n", "413"));
    input.close();
    const QProcessEnvironment environment = WithPrefix(prefix);

    std::vector<double> stopped, early, stillUp;
    for (int i = 0; i < runs; ++i) {
        StopServer(environment);
        stopped.push_back(DecodeMs(folder.path(), prefix));
        stillUp.push_back(DecodeMs(folder.path(), prefix));

        StopServer(environment);
        StartWineServerEarly(tool, environment);
        QThread::msleep(4000);  // the player choosing the game folder
        early.push_back(DecodeMs(folder.path(), prefix));
    }
    std::printf("time in the tool for one decode through wine, median of %d (ms):\n", runs);
    std::printf("  server stopped:                  %8.0f\n", Median(stopped));
    std::printf("  server started as the window opens: %5.0f\n", Median(early));
    std::printf("  server still up from a run:      %8.0f\n", Median(stillUp));

    QTemporaryDir coldPrefix;
    const QString fresh = coldPrefix.filePath(QStringLiteral("prefix"));
    std::printf("  a prefix that does not exist yet: %7.0f\n", DecodeMs(folder.path(), fresh));
    StopServer(WithPrefix(fresh));
    StopServer(environment);
    return 0;
}
