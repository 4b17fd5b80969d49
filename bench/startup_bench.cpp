// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from process start to the first painted frame, for the real
// window and for a minimal Qt window measured in the same run, offscreen,
// and how long the background picture's decode takes.
//
// The two probes alternate, so both see the same machine load; each is a
// fresh process, timed from the driver's clock reading right before its
// start to the end of its first frame.
//
//   build-bench/bin/startup_bench [rounds]

#include "ProbeRunner.h"

#include "JpegPicture.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // One run each first: the first start of a program after a build reads
    // it from disk, which no player's later start does.
    bench::RunProbe("plain_probe", {"startup"});
    bench::RunProbe("quellmark_probe", {"startup"});

    std::vector<double> plain, real, ratio, plainApp, realApp, realSetUp, realBuilt;
    int decodedAtFirstFrame = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto p = bench::RunProbe("plain_probe", {"startup"});
        const auto q = bench::RunProbe("quellmark_probe", {"startup"});
        if (!p.contains("first_frame_ms") || !q.contains("first_frame_ms"))
            return 1;
        plain.push_back(p["first_frame_ms"]);
        real.push_back(q["first_frame_ms"]);
        ratio.push_back(real.back() / plain.back());
        plainApp.push_back(p["application_ms"]);
        realApp.push_back(q["application_ms"]);
        realSetUp.push_back(q["set_up_ms"]);
        realBuilt.push_back(q["window_built_ms"]);
        decodedAtFirstFrame += q.value("picture_decoded") > 0 ? 1 : 0;
    }

    // The picture's decode, in this process: header read, then all pixels.
    const QByteArray jpeg = EmbeddedBackgroundJpeg();
    std::vector<double> decode;
    QSize size;
    for (int i = 0; i < 50; ++i) {
        JpegPicture picture;
        const std::int64_t start = bench::MonotonicNs();
        picture.load(jpeg);
        size = picture.image().size();
        decode.push_back(bench::MsSince(start));
    }

    const auto row = [](const char* what, const std::vector<double>& v, const char* unit) {
        const bench::Stats s = bench::Summarise(v);
        std::printf("  %-38s median %7.2f   p90 %7.2f   min %7.2f   max %7.2f %s\n", what, s.median, s.p90, s.min,
                    s.max, unit);
    };
    std::printf("Start-up to the first painted frame, offscreen, %d alternating runs each\n", rounds);
    row("minimal Qt window (plain_probe)", plain, "ms");
    row("Quellmark's window (quellmark_probe)", real, "ms");
    row("ratio Quellmark / minimal, per round", ratio, "x");
    std::printf("  ratio of the medians: %.2fx (target: at most 1.3x)\n",
                bench::Summarise(real).median / bench::Summarise(plain).median);
    std::printf("  picture decoded by the first frame in %d of %d runs\n", decodedAtFirstFrame, rounds);
    std::printf("\nWhere the time goes (from process start, medians)\n");
    row("minimal: application object made", plainApp, "ms");
    row("Quellmark: application object made", realApp, "ms");
    row("Quellmark: title, icon, translation set", realSetUp, "ms");
    row("Quellmark: window built", realBuilt, "ms");
    std::printf("\nBackground picture decode (%dx%d JPEG, %lld bytes), 50 runs in process\n", size.width(),
                size.height(), static_cast<long long>(jpeg.size()));
    row("header read + full decode", decode, "ms");
    return 0;
}
