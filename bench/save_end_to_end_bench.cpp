// SPDX-License-Identifier: GPL-3.0-or-later
// A save from the player's Enter in the number prompt to the game's file
// replaced, on a settings file of a real client's size (the tests' sample,
// SampleGameFile(), about 10 KB): with the program's own codec, and, in the
// same run, with the codec tool as a Windows program through real wine (the
// Windows build of the codec double as l2encdec.exe, in a prefix of the
// benchmark's own, with Wine's server up as it is after the load). Prints
// medians and their ratio; never fails on a figure. Built for Windows, it
// measures the own codec alone (under Wine: the Windows program's save
// without its window).
//
//   save_end_to_end_bench [ROUNDS] [PREFIX]

#include "ActionDoubles.h"
#include "BenchScene.h"
#include "BenchStats.h"
#include "ExchangeSession.h"
#include "FakeCodec.h"
#include "LoadAction.h"
#include "MapControls.h"
#include "SampleGameFile.h"
#include "SaveAction.h"
#include "SettingsCodec.h"
#include "WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Answers with the number offered, as Enter does, and notes the moment.
class EnterPrompt : public NumberPrompt {
public:
    std::optional<QString> askNumber(const QString& offered) override
    {
        enteredNs = bench::MonotonicNs();
        return offered;
    }
    // Never asked: the number offered is the file's own.
    OtherNumberAnswer confirmOtherNumber(const QString&, const QString&) override
    {
        return OtherNumberAnswer::KeepFilesOwn;
    }
    std::int64_t enteredNs = 0;
};

enum class Codec { Own, ToolThroughWine };

// Load once, then ROUNDS saves each with a new cache size; the time of each
// from Enter to the save's end (the game's file replaced and the working
// files gone). Empty when something failed.
std::vector<double> SaveTimes(Codec codec, int rounds, const QString& prefix)
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/quellmark-bench-XXXXXX"));
    const QString program = root.filePath(QStringLiteral("program"));
    const QString game = root.filePath(QStringLiteral("game"));
    QDir().mkpath(program);
    QDir().mkpath(game + QStringLiteral("/system"));
    QFile gameFile(game + QStringLiteral("/system/l2.ini"));
    gameFile.open(QIODevice::WriteOnly);
    if (codec == Codec::Own) {
        gameFile.write(EncodeSettingsFile(SampleGameFile(), 413).file);
    } else {
#ifdef FAKE_L2ENCDEC_WIN64_PATH
        qputenv("WINEPREFIX", QFile::encodeName(prefix));
        QFile::copy(QStringLiteral(FAKE_L2ENCDEC_WIN64_PATH), program + QStringLiteral("/l2encdec.exe"));
        gameFile.write(fakecodec::Encode(SampleGameFile(), QStringLiteral("413")));
#else
        Q_UNUSED(prefix);
        return {};
#endif
    }
    gameFile.close();

    const WorkFolder work(program);
    ExchangeSession session;
    MapControls controls;
    ScriptedFolderPrompt folder(game);
    EnterPrompt enter;
    RecordingReporter reporter;
    if (RunLoadAction(work, session, folder, reporter, controls, {}) != LoadOutcome::Loaded) {
        std::printf("  (load failed: %s)\n", qPrintable(reporter.errors.join(QStringLiteral(" | "))));
        return {};
    }
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        controls.setText(QStringLiteral("cacheSizeEdit"), QString::number(128 + round));
        const SaveOutcome saved = RunSaveAction(work, session, enter, reporter, controls);
        const double ms = bench::MsSince(enter.enteredNs);
        if (saved != SaveOutcome::Saved) {
            std::printf("  (save failed: %s)\n", qPrintable(reporter.errors.join(QStringLiteral(" | "))));
            return {};
        }
        times.push_back(ms);
    }
    return times;
}

void PrintRow(const char* what, const std::vector<double>& values)
{
    const bench::Stats s = bench::Summarise(values);
    std::printf("  %-34s median %8.1f   p90 %8.1f   min %8.1f   max %8.1f\n", what, s.median, s.p90, s.min, s.max);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QStringLiteral("/tmp/quellmark-bench-wine-prefix");

    std::printf("Save, Enter in the number prompt to the game's file replaced, %d saves of one load (ms)\n", rounds);
    std::printf("(target for the own codec: <= 100 ms)\n");
    const std::vector<double> own = SaveTimes(Codec::Own, rounds, prefix);
    PrintRow("own codec", own);

#ifdef Q_OS_WIN
    return 0;  // no wine here; the Windows program runs the tool directly
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty()) {
        std::printf("  codec tool through wine: not measured (no wine on PATH)\n");
        return 0;
    }
    if (!QFile::exists(prefix + QStringLiteral("/system.reg"))) {
        std::printf("making the prefix %s\n", qPrintable(prefix));
        QProcess make;
        make.start(QStringLiteral("bash"),
                   {QStringLiteral(QUELLMARK_SOURCE_DIR "/tools/windows/wine-prefix.sh"), prefix});
        make.waitForFinished(300000);
    }
    const std::vector<double> wine = SaveTimes(Codec::ToolThroughWine, rounds, prefix);
    PrintRow("codec tool through wine", wine);
    if (!own.empty() && !wine.empty()) {
        std::printf("  the tool through wine takes %.0f times as long as the own codec (medians)\n",
                    bench::Summarise(wine).median / bench::Summarise(own).median);
    }
    return 0;
}
