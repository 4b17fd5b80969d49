// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the all-settings window as a player does: the real program's
// window, a game folder with the project's realistic sample (as a client
// keeps it: about 430 keys in 40 sections) loaded, then the call the
// link makes, timed to its return and to the end of the new window's first
// frame. Each round is a fresh process, so every opening is the first of
// its run, as a player's is. Under X (QT_QPA_PLATFORM=xcb with a DISPLAY,
// e.g. in xvfb-run) this includes making and mapping the native window;
// offscreen it does not.
//
//   build-bench/bin/all_settings_open_bench [rounds]

#include "ProbeRunner.h"

#include <QFile>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

QByteArray SampleGameText()
{
    QFile file(QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/sample/l2.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no sample at %s", qPrintable(file.fileName()));
    return file.readAll().replace("\n", "\r\n");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString platform = QProcessEnvironment::systemEnvironment().value("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> call, frame;
    for (int round = 0; round <= rounds; ++round) {
        bench::Scene scene;
        if (!scene.valid())
            return 1;
        scene.writeGameFile(SampleGameText());
        const auto figures = bench::RunProbe("quellmark_probe", {"allsettings", scene.programFolder, scene.gameFolder});
        if (!figures.contains("first_frame_ms"))
            return 1;
        if (round == 0)
            continue;  // the first start after a build reads the program from disk
        call.push_back(figures["open_call_ms"]);
        frame.push_back(figures["first_frame_ms"]);
    }
    const auto row = [](const char* what, const std::vector<double>& v) {
        const bench::Stats s = bench::Summarise(v);
        std::printf("  %-44s median %7.2f   p90 %7.2f   min %7.2f   max %7.2f ms\n", what, s.median, s.p90, s.min,
                    s.max);
    };
    std::printf("Opening the all-settings window after a load (%s, %d fresh processes)\n", qPrintable(platform),
                rounds);
    row("the link's call (window made and shown)", call);
    row("to the end of its first frame", frame);
    return 0;
}
