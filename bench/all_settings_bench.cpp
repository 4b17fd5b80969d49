// SPDX-License-Identifier: GPL-3.0-or-later
// The all-settings window: opening it (the model reads the loaded text, the
// window is made, shown and painted once) for the realistic sample of about
// 430 keys and for a made file of 20,000 keys; one keystroke in its filter
// at 430 keys; and a save of one changed key there beside a save of the
// main window's keys alone, on the sample.
//
//   build-bench/bin/all_settings_bench [--benchmark_repetitions=3 ...]

#include "AllSettingsModel.h"
#include "AllSettingsWindow.h"
#include "DecodedSettings.h"
#include "MapControls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray Sample()
{
    QFile file(QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/sample/l2.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no sample at %s", qPrintable(file.fileName()));
    return file.readAll().replace("\n", "\r\n");
}

// The sample's sections over and over until the file holds about keys keys.
QByteArray MadeFile(int keys)
{
    const QByteArray sample = Sample();
    const int perSample = int(sample.count('=')) ? int(sample.count('=')) : 1;
    QByteArray out;
    for (int copy = 0; copy * perSample < keys; ++copy)
        out += QByteArray(sample).replace("[", "[Copy" + QByteArray::number(copy) + ".");
    return out;
}

void OpenWindow(benchmark::State& state, const QByteArray& text)
{
    AllSettingsModel model;
    for (auto _ : state) {
        model.load(text);
        AllSettingsWindow window(&model, nullptr);
        window.show();
        window.repaint();  // the first paint, as the player sees it
        benchmark::DoNotOptimize(window.filter()->rowCount());
    }
    state.counters["rows"] = model.rowCount();
}

void OpenWithSample(benchmark::State& state)
{
    OpenWindow(state, Sample());
}

void OpenWithMadeFile(benchmark::State& state)
{
    OpenWindow(state, MadeFile(int(state.range(0))));
}

// One letter typed or taken away: the filter runs over every row.
void FilterKeystroke(benchmark::State& state)
{
    AllSettingsModel model;
    model.load(Sample());
    AllSettingsWindow window(&model, nullptr);
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("filterField"));
    field->setText(QStringLiteral("serveradd"));
    bool longer = true;
    for (auto _ : state) {
        field->setText(longer ? QStringLiteral("serveraddr") : QStringLiteral("serveradd"));
        longer = !longer;
        benchmark::DoNotOptimize(window.filter()->rowCount());
    }
    state.counters["rows"] = model.rowCount();
}

// The decoded file's write as a save makes it: the sixteen keys over the
// loaded text (today's save), and the same with one key of the
// all-settings window changed (its edits made on the text first).
void SaveDecoded(benchmark::State& state)
{
    const bool withKey = state.range(0) != 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dec-l2.ini"));
    const QByteArray text = Sample();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    MapControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    AllSettingsModel model;
    model.load(text);
    const int row = model.rowOfKey(QStringLiteral("URL"), QStringLiteral("Port"));
    if (row < 0)
        state.SkipWithError("the sample has no [URL] Port");
    int round = 0;
    for (auto _ : state) {
        ++round;
        controls.setText(QStringLiteral("cacheSizeEdit"), QString::number(round));
        QByteArray base = text;
        if (withKey) {
            model.setData(model.index(row, AllSettingsModel::ValueColumn), QString::number(7000 + round % 100),
                          Qt::EditRole);
            benchmark::DoNotOptimize(model.changes());
            base = model.editedText();
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(base) != base.size())
            state.SkipWithError("cannot write the decoded file");
        file.close();
        WriteDecodedSettings(controls, path, asLoaded);
    }
}

BENCHMARK(OpenWithSample)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithMadeFile)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDecoded)->Arg(0)->Arg(1)->ArgName("allSettingsKey")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
