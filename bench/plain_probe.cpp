// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Qt window of the program's size with one line of text, started
// and measured exactly like quellmark_probe, as the yardstick for start-up
// time and memory. The line of text is there because any window with text
// pays for the font set-up (fontconfig), which an empty window never starts.
//
//   plain_probe START_NS startup|memory

#include "FirstPaint.h"

#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    const std::int64_t startNs = bench::StartNsFromArgs(argc, argv);
    const std::string mode = argc > 2 ? argv[2] : "startup";

    bench::FirstPaintApplication app(argc, argv);
    const double appMs = bench::MsSince(startNs);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(798, 531);
    QLabel text(QStringLiteral("Quellmark"), &window);
    text.move(16, 24);

    app.onFirstFrame = [&](std::int64_t frameEndNs) {
        if (mode == "memory")
            std::printf("after_first_frame_peak_kb %ld\n", bench::ProcStatusKb("VmHWM"));
        else
            std::printf("application_ms %.3f\nfirst_frame_ms %.3f\n", appMs, double(frameEndNs - startNs) / 1e6);
        std::fflush(stdout);
        app.exit(0);
    };
    window.show();
    return app.exec();
}
