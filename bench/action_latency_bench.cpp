// SPDX-License-Identifier: GPL-3.0-or-later
// How long the load and save actions take beyond the codec tool's own run,
// and the longest stretch during an action in which the event loop did not
// run (what the player would see as a frozen window).
//
// Runs in process with the real actions, a map of controls and scripted
// prompts, against the codec double taking 0 ms and 300 ms. The tool's own
// run time is measured separately, by starting the double the same way
// with the same files, and subtracted: one run for a load, two for a save
// (the encode, and the decode of its result that checks it).
//
//   build-bench/bin/action_latency_bench [rounds]

#include "BenchScene.h"

#include "ActionDoubles.h"
#include "CodecRequests.h"
#include "CodecTool.h"
#include "LoadAction.h"
#include "SaveAction.h"
#include "SettingsCatalogue.h"
#include "WorkFolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

// A 1 ms repeating timer; the longest time between two of its runs, or
// between the start or end of the measured stretch and the nearest run, is
// the longest time the event loop did not get to run.
class GapProbe {
public:
    GapProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_timer.start();
        // Begin at a tick, so the first stretch starts where the loop ran.
        QEventLoop loop;
        QObject::connect(&m_timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        loop.exec();
        m_maxGapNs = 0;
    }

    double stopMs()
    {
        tick();
        m_timer.stop();
        return double(m_maxGapNs) / 1e6;
    }

private:
    void tick()
    {
        const std::int64_t now = bench::MonotonicNs();
        if (m_lastNs != 0)
            m_maxGapNs = std::max(m_maxGapNs, now - m_lastNs);
        m_lastNs = now;
    }

    QTimer m_timer;
    std::int64_t m_lastNs = 0;
    std::int64_t m_maxGapNs = 0;
};

// The tool's own run: started as the action starts it (a QProcess in the
// program folder, waited for in an event loop), from start to its end.
double ToolRunMs(const QString& tool, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setProgram(tool);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    const std::int64_t start = bench::MonotonicNs();
    process.start();
    process.closeWriteChannel();
    loop.exec();
    const double ms = bench::MsSince(start);
    process.readAll();
    return ms;
}

struct Figures {
    std::vector<double> loadMs, saveMs, decodeToolMs, encodeToolMs, loadGapMs, saveGapMs;
};

bool Measure(int delayMs, int rounds, Figures& f)
{
    bench::Scene scene(delayMs);
    if (!scene.valid()) {
        std::fprintf(stderr, "cannot prepare the scratch folders\n");
        return false;
    }
    const WorkFolder work(scene.programFolder);
    ExchangeSession session;
    MapControls controls;
    ScriptedFolderPrompt folder(scene.gameFolder);
    ScriptedNumberPrompt number;
    number.confirmOffered = true;
    RecordingReporter reporter;
    GapProbe probe;

    for (int round = 0; round < rounds; ++round) {
        probe.start();
        std::int64_t start = bench::MonotonicNs();
        const LoadOutcome loaded = RunLoadAction(work, session, folder, reporter, controls, {});
        f.loadMs.push_back(bench::MsSince(start));
        f.loadGapMs.push_back(probe.stopMs());
        if (loaded != LoadOutcome::Loaded) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(reporter.errors.join(" | ")));
            return false;
        }
        // The tool alone, on the same files, right after the action.
        f.decodeToolMs.push_back(ToolRunMs(scene.tool, DecodeArguments(), scene.programFolder));

        controls.setText("cacheSizeEdit", QString::number(256 + round));
        probe.start();
        start = bench::MonotonicNs();
        const SaveOutcome saved = RunSaveAction(work, session, number, reporter, controls);
        f.saveMs.push_back(bench::MsSince(start));
        f.saveGapMs.push_back(probe.stopMs());
        if (saved != SaveOutcome::Saved) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(reporter.errors.join(" | ")));
            return false;
        }
        // The save runs the tool twice: the encode, and the decode of its
        // result that checks it. The save removed its working files, so the
        // tool gets copies of its own.
        QFile::copy(scene.programFolder + "/l2.ini", scene.programFolder + "/probe-l2.ini");
        ToolRunMs(scene.tool, {"-s", "probe-l2.ini"}, scene.programFolder);
        const double encodeMs = ToolRunMs(scene.tool, {"-h", "413", "dec-probe-l2.ini"}, scene.programFolder);
        const double checkMs = ToolRunMs(scene.tool, {"-s", "enc-dec-probe-l2.ini"}, scene.programFolder);
        f.encodeToolMs.push_back(encodeMs + checkMs);
        for (const char* name :
             {"probe-l2.ini", "dec-probe-l2.ini", "enc-dec-probe-l2.ini", "dec-enc-dec-probe-l2.ini"})
            QFile::remove(scene.programFolder + "/" + name);
    }
    return true;
}

void PrintRow(const char* what, const std::vector<double>& values)
{
    const bench::Stats s = bench::Summarise(values);
    std::printf("  %-38s median %7.1f   p90 %7.1f   min %7.1f   max %7.1f\n", what, s.median, s.p90, s.min, s.max);
}

std::vector<double> Minus(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.push_back(a[i] - b[i]);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    std::printf("Action latency: %d load+save rounds per tool delay, times in ms\n", rounds);
    std::printf("(action minus the tool's own run; targets: overhead <= 30 ms, event-loop gap <= 50 ms;\n"
                " a fixed 1.5 s sleep would cost 1500 ms per action)\n");
    for (int delay : {0, 300}) {
        Figures f;
        if (!Measure(delay, rounds, f))
            return 1;
        std::printf("\ncodec double taking %d ms\n", delay);
        PrintRow("load, whole action", f.loadMs);
        PrintRow("load, tool's own run", f.decodeToolMs);
        PrintRow("load, overhead (action - tool)", Minus(f.loadMs, f.decodeToolMs));
        PrintRow("load, longest event-loop gap", f.loadGapMs);
        PrintRow("save, whole action", f.saveMs);
        PrintRow("save, tool's own runs (encode+check)", f.encodeToolMs);
        PrintRow("save, overhead (action - tool)", Minus(f.saveMs, f.encodeToolMs));
        PrintRow("save, longest event-loop gap", f.saveGapMs);
    }
    return 0;
}
