// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, started the way the program starts it, for the start-up
// and memory benchmarks. Not a program for players: the drivers start it.
//
//   quellmark_probe START_NS startup
//       prints the time from START_NS (the driver's clock just before it
//       started this process) to the end of the first painted frame
//   quellmark_probe START_NS memory PROGRAM_FOLDER GAME_FOLDER
//       after the first frame, runs a load and then a save through the
//       window's own handlers (prompts answered in code) and prints the peak
//       resident memory after each
//   quellmark_probe START_NS allsettings PROGRAM_FOLDER GAME_FOLDER
//       after the first frame, loads the game folder, then opens the
//       all-settings window as its link does and prints the time from that
//       call to its return and to the end of the new window's first frame

#include "FirstPaint.h"

#include "ActionDoubles.h"
#include "AllSettingsWindow.h"
#include "Controls.h"
#include "MainWindow.h"
#include "MainWindowEnvironment.h"
#include "ProgramIcon.h"
#include "WorkFolder.h"

#include <QIcon>
#include <QLineEdit>

#include <cstdio>

namespace {

// As the program's entry sets up its application.
void SetUpLikeTheProgram(QApplication&)
{
    QApplication::setApplicationName(QStringLiteral("Quellmark"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quellmark"));
    QApplication::setWindowIcon(ProgramIcon());
}

// Loads gameFolder through the window's own load handler, prompts answered
// in code; true when the values came in. What the window reported is kept
// in the returned reporter.
RecordingReporter* LoadThroughWindow(MainWindow& window, const QString& gameFolder)
{
    auto reporter = std::make_unique<RecordingReporter>();
    RecordingReporter* seen = reporter.get();
    window.setFolderPrompt(std::make_unique<ScriptedFolderPrompt>(gameFolder));
    auto number = std::make_unique<ScriptedNumberPrompt>();
    number->confirmOffered = true;
    window.setNumberPrompt(std::move(number));
    window.setActionReporter(std::move(reporter));
    window.startLoad();
    return seen;
}

bool ShowsLoadedValues(const MainWindow& window, const RecordingReporter& seen)
{
    const auto* cacheSize = window.findChild<QLineEdit*>(QStringLiteral("cacheSizeEdit"));
    return seen.errors.isEmpty() && cacheSize && !cacheSize->text().isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t startNs = bench::StartNsFromArgs(argc, argv);
    const std::string mode = argc > 2 ? argv[2] : "startup";

    bench::FirstPaintApplication app(argc, argv);
    const double appMs = bench::MsSince(startNs);
    SetUpLikeTheProgram(app);
    const double setUpMs = bench::MsSince(startNs);
    // As main() makes it (the window applies the environment's language);
    // the memory and all-settings runs work in their own program folder.
    MainWindowEnvironment environment = ProgramEnvironment();
    if ((mode == "memory" || mode == "allsettings") && argc > 4)
        environment.workFolder = WorkFolder(QString::fromLocal8Bit(argv[3]));
    MainWindow window(environment);
    const double builtMs = bench::MsSince(startNs);

    int status = 0;
    app.onFirstFrame = [&](std::int64_t frameEndNs) {
        if (mode == "startup") {
            // Where the time went: application object, title and icon,
            // building the window, then showing and painting it.
            std::printf("application_ms %.3f\nset_up_ms %.3f\nwindow_built_ms %.3f\n", appMs, setUpMs, builtMs);
            std::printf("first_frame_ms %.3f\n", double(frameEndNs - startNs) / 1e6);
            const auto* picture = window.findChild<PictureBox*>(QStringLiteral("backgroundPicture"));
            std::printf("picture_decoded %d\n", picture && picture->picture().isDecoded() ? 1 : 0);
        } else if (mode == "memory" && argc > 4) {
            std::printf("after_first_frame_peak_kb %ld\n", bench::ProcStatusKb("VmHWM"));
            RecordingReporter* seen = LoadThroughWindow(window, QString::fromLocal8Bit(argv[4]));
            const bool loaded = ShowsLoadedValues(window, *seen);
            std::printf("after_load_peak_kb %ld\n", bench::ProcStatusKb("VmHWM"));
            // A save writes only when something changed.
            SettingControls& controls = window.settingControls();
            const QString cacheSize = QStringLiteral("cacheSizeEdit");
            controls.setText(cacheSize, QString::number(controls.text(cacheSize).toInt() + 32));
            window.startSave();
            std::printf("after_save_peak_kb %ld\n", bench::ProcStatusKb("VmHWM"));
            std::printf("current_rss_kb %ld\n", bench::ProcStatusKb("VmRSS"));
            if (!loaded || !seen->errors.isEmpty() || seen->successes.size() != 1) {
                std::fprintf(stderr, "the load or save did not work: %s\n", qPrintable(seen->errors.join(" | ")));
                status = 1;
            }
        } else if (mode == "allsettings" && argc > 4) {
            const RecordingReporter* seen = LoadThroughWindow(window, QString::fromLocal8Bit(argv[4]));
            if (!ShowsLoadedValues(window, *seen)) {
                std::fprintf(stderr, "the load did not work: %s\n", qPrintable(seen->errors.join(" | ")));
                app.exit(1);
                return;
            }
            // The player clicks on a window that has finished its own painting.
            QCoreApplication::processEvents();
            const std::int64_t clickNs = bench::MonotonicNs();
            window.openAllSettings();
            const double openedMs = bench::MsSince(clickNs);
            const QWidget* opened = window.findChild<AllSettingsWindow*>();
            app.awaitNextFrame(
                [&app, clickNs, openedMs](std::int64_t frameEndNs) {
                    std::printf("open_call_ms %.3f\nfirst_frame_ms %.3f\n", openedMs,
                                double(frameEndNs - clickNs) / 1e6);
                    std::fflush(stdout);
                    app.exit(0);
                },
                opened);
            return;
        } else {
            std::fprintf(stderr,
                         "usage: quellmark_probe START_NS startup|memory|allsettings PROGRAM_FOLDER GAME_FOLDER\n");
            status = 2;
        }
        std::fflush(stdout);
        app.exit(status);
    };

    window.show();
    app.exec();
    return status;
}
