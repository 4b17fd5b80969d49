// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving the sixteen settings on generated decoded files of
// about 60 KB, 1 MB and 10 MB, with many sections and repeated keys. The
// time per file and the throughput show whether the cost grows linearly.
//
//   build-bench/bin/ini_engine_bench [--benchmark_repetitions=3 ...]

#include "DecodedSettings.h"
#include "IniFile.h"
#include "MapControls.h"
#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A file like the game's, grown to the wanted size by other sections full
// of repeated keys and comments. The four sections sit at the start, in the
// middle and at the end, each with filler keys of its own, so finding them
// and their keys means walking most of the file.
QByteArray generatedFile(qsizetype size)
{
    auto filler = [](int section) {
        QByteArray block = "[Package" + QByteArray::number(section) + ".Settings]\r\n";
        for (int i = 0; i < 8; ++i)
            block += "Paths=..\\System" + QByteArray::number(i) + "\\*.u\r\n";
        block += "; repeated keys above are kept in their order\r\nServerPackages=IpDrv\r\nServerPackages=UWeb\r\n\r\n";
        return block;
    };
    auto fill = [&](QByteArray& out, qsizetype until, int& section) {
        while (out.size() < until)
            out += filler(section++);
    };
    int section = 0;
    QByteArray out = "[Engine.GameEngine]\r\nCacheSizeMegs=32\r\nServerPackages=GamePlay\r\n\r\n";
    fill(out, size / 3, section);
    out += "[ClippingRange]\r\nTerrain=12000\r\n\r\n[D3DDrv.D3DRenderDevice]\r\n";
    for (int i = 0; i < 50; ++i)
        out += "UsePrecaching" + QByteArray::number(i) + "=True\r\n";
    out += "DetailTextures=True\r\nUseTrilinear=False\r\nUseTripleBuffering=False\r\nUseVSync=True\r\n"
           "DefaultTexMipBias=-0.5\r\n\r\n";
    fill(out, size - 1200, section);
    out += "[WinDrv.WindowsClient]\r\n";
    for (int i = 0; i < 20; ++i)
        out += "WindowedViewport" + QByteArray::number(i) + "=1024\r\n";
    out += "TextureDetailTerrain=High\r\nTextureDetailWeaponSkin=Normal\r\nTextureDetailPlayerSkin=Higher\r\n"
           "TextureDetailWorld=Lower\r\nTextureDetailRenderMap=Hight\r\nTextureDetailLightmap=Low\r\n"
           "StartupFullscreen=False\r\nUseWindowFrame=True\r\nScreenFlashes=False\r\n";
    return out;
}

struct BenchFile {
    QTemporaryDir dir;
    QString path;
    qsizetype size = 0;

    explicit BenchFile(qsizetype wanted)
        : path(dir.filePath("dec-l2.ini"))
    {
        const QByteArray bytes = generatedFile(wanted);
        size = bytes.size();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
};

void ReadSixteen(benchmark::State& state)
{
    BenchFile file(state.range(0));
    MapControls controls;
    for (auto _ : state) {
        ReadDecodedSettings(controls, file.path);
        benchmark::DoNotOptimize(controls.text("cacheSizeEdit"));
    }
    if (controls.text("lightmapDetailBox") != QStringLiteral("Low"))
        state.SkipWithError("the generated file did not read as expected");
    state.SetBytesProcessed(state.iterations() * file.size);
    state.counters["file_kb"] = double(file.size) / 1024.0;
}

// Each save changes values, so every iteration parses, edits and replaces
// the whole file (temporary file, sync, rename).
void SaveSixteen(benchmark::State& state)
{
    BenchFile file(state.range(0));
    MapControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, file.path);
    int round = 0;
    for (auto _ : state) {
        ++round;
        controls.setText("cacheSizeEdit", QString::number(round));
        controls.setText("worldDetailBox", round % 2 ? QStringLiteral("Higher") : QStringLiteral("Lower"));
        controls.setChecked("vsyncBox", round % 2);
        WriteDecodedSettings(controls, file.path, asLoaded);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
    state.counters["file_kb"] = double(file.size) / 1024.0;
}

constexpr int64_t Sizes[] = {60 * 1024, 1024 * 1024, 10 * 1024 * 1024};

BENCHMARK(ReadSixteen)->Arg(Sizes[0])->Arg(Sizes[1])->Arg(Sizes[2])->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSixteen)->Arg(Sizes[0])->Arg(Sizes[1])->Arg(Sizes[2])->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
