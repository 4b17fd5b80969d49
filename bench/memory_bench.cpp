// SPDX-License-Identifier: GPL-3.0-or-later
// Peak resident memory (VmHWM) of the real window after a load and a save
// through the codec double, beside a minimal Qt window of the same size.
// Each figure comes from a fresh process; the probes run offscreen.
//
//   build-bench/bin/memory_bench [runs]

#include "ProbeRunner.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::vector<double> plain, shown, loaded, saved;
    for (int run = 0; run < runs; ++run) {
        bench::Scene scene;
        if (!scene.valid())
            return 1;
        const auto p = bench::RunProbe("plain_probe", {"memory"});
        const auto q = bench::RunProbe("quellmark_probe", {"memory", scene.programFolder, scene.gameFolder});
        if (!p.contains("after_first_frame_peak_kb") || !q.contains("after_save_peak_kb"))
            return 1;
        plain.push_back(p["after_first_frame_peak_kb"] / 1024.0);
        shown.push_back(q["after_first_frame_peak_kb"] / 1024.0);
        loaded.push_back(q["after_load_peak_kb"] / 1024.0);
        saved.push_back(q["after_save_peak_kb"] / 1024.0);
    }
    const auto row = [](const char* what, const std::vector<double>& v) {
        const bench::Stats s = bench::Summarise(v);
        std::printf("  %-44s median %7.1f   min %7.1f   max %7.1f MiB\n", what, s.median, s.min, s.max);
    };
    std::printf("Peak resident memory (VmHWM), offscreen, %d fresh processes each\n", runs);
    row("minimal Qt window, after its first frame", plain);
    row("Quellmark, after its first frame", shown);
    row("Quellmark, after a load (16 KB settings file)", loaded);
    row("Quellmark, after the following save", saved);
    std::printf("  ratio Quellmark after save / minimal window: %.2fx\n",
                bench::Summarise(saved).median / bench::Summarise(plain).median);
    return 0;
}
