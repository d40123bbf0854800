// mahjong-host: the module's runnable form. Sets up the host objects, loads
// the module library and plays the server's side of a scenario file, with
// windows in the toolkit's event loop or --headless without a display.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Config.h"
#include "DevHost.h"
#include "DisplayLoss.h"
#include "LoopSettle.h"
#include "HostLog.h"
#include "Options.h"
#include "QuietTraits.h"
#include "Reporter.h"
#include "Scenario.h"
#include "ServiceTime.h"
#include "StandardDescriptors.h"
#include "TableClick.h"
#include "WindowCloser.h"
#include "vtl/Clock.h"
#include "vtl/Timer.h"
#include "vtl/ToolkitAsserts.h"

namespace {

using namespace devhost;

enum ExitCode { kPassed = 0, kFailed = 1, kBadSetup = 2, kRecordsIncomplete = 3 };

// How long, in real milliseconds, the windows still open at the end of a run
// have to close once asked; then they are destroyed.
constexpr int kCloseBoundMs = 5000;

void tellFailure(const Reporter& reporter, const std::string& failure) {
    reporter.line("FAILED " + failure);
    std::fprintf(stderr, "%s\n", failure.c_str());
}

// What the host objects refer to; it lives until the process exits, for a
// module whose unload work runs only then.
Options g_options;
Config g_config;
Scenario g_scenario;
std::optional<int64_t> g_serviceStart;  // the configured start of the service's time

// Unloads the module; when its library stays mapped the host is kept (never
// destroyed), so that the module's exit-time work still finds it. A run
// that passed but could not write all its records ends incomplete.
int endHost(std::unique_ptr<DevHost>& host, std::unique_ptr<Reporter>& reporter, int code) {
    if (!host) return code;
    const bool stillMapped = host->unloadModule();
    if (code == kPassed && host->recordsIncomplete()) code = kRecordsIncomplete;
    if (stillMapped) {
        host.release();
        reporter.release();
    }
    host.reset();
    return code;
}

// Time stands still but for the scenario's pauses, which advance the manual
// clock and fire what falls due meanwhile.
int runHeadless(int argc, char** argv) {
    const auto clock = g_serviceStart ? std::make_unique<vtl::ManualClock>(*g_serviceStart)
                                      : std::make_unique<vtl::ManualClock>();
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "mahjong-host: cannot start the toolkit\n");
        return kBadSetup;
    }
    routeToolkitLog();
    auto reporter = std::make_unique<Reporter>();
    auto host = std::make_unique<DevHost>(g_options, g_config, *reporter, false);
    std::string error;
    if (!host->start(error)) {
        std::fprintf(stderr, "mahjong-host: %s\n", error.c_str());
        return endHost(host, reporter, kBadSetup);
    }
    std::unique_ptr<ScenarioPlayer> player = host->makePlayer(g_scenario, nullptr);
    ScenarioPlayer::Status status;
    while ((status = player->run()) == ScenarioPlayer::Paused)
        clock->advance(player->pauseMilliseconds());
    int code = kPassed;
    if (status == ScenarioPlayer::Failed) {
        tellFailure(*reporter, player->failure());
        code = kFailed;
    }
    if (!host->saveFinalScreenshot(error)) {
        tellFailure(*reporter, error);
        code = kFailed;
    }
    host->reportOpenItems();
    player.reset();
    return endHost(host, reporter, code);
}

// Real milliseconds, for pacing a pause.
int64_t realMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// With windows: the toolkit's loop runs on real time, the host clock as
// headless: it stands still but for the scenario's pauses, each of which
// moves it on by exactly its length, paced by real time (so that the windows
// animate as a user would see them), firing what falls due on the way. A
// slow or loaded machine takes longer over a pause, never longer in the
// module's time. Before each step what the last one left to the loop is done
// (LoopSettle.h). When the scenario is over (or has failed) the host closes
// the windows still open, within a bound, and ends: nothing waits for a user
// who may not be there (under Xvfb there is none).
class HostApp : public wxApp {
public:
    explicit HostApp(vtl::ManualClock& clock) : clock_(clock) {}

    bool OnInit() override {
        routeToolkitLog();
        wxInitAllImageHandlers();
        // The scenario, not the last window, decides when the run ends.
        SetExitOnFrameDelete(false);
        reporter_ = std::make_unique<Reporter>();
        closer_ = std::make_unique<WindowCloser>(*reporter_);
        host_ = std::make_unique<DevHost>(g_options, g_config, *reporter_, true);
        std::string error;
        if (!host_->start(error)) {
            std::fprintf(stderr, "mahjong-host: %s\n", error.c_str());
            exitCode_ = kBadSetup;
            return false;
        }
        player_ = host_->makePlayer(g_scenario, clickTable);
        setDisplayLossWork([this](const std::string& what) { displayLost(what); });
        vtl::setLoopWakeup([this] { CallAfter([] { vtl::runPending(); }); });
        pump_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { pump(); });
        pump_.Start(10);
        closeBound_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            closer_->destroyRest();
            ExitMainLoop();
        });
        CallAfter([this] { play(); });
        return true;
    }

    int OnExit() override {
        setDisplayLossWork(nullptr);
        pump_.Stop();
        closeBound_.Stop();
        // The windows destroyed at the end go before the module that made them.
        DeletePendingObjects();
        vtl::setLoopWakeup(nullptr);
        player_.reset();
        exitCode_ = endHost(host_, reporter_, exitCode_);
        return wxApp::OnExit();
    }

    int exitCode() const { return exitCode_; }

protected:
    wxAppTraits* CreateTraits() override { return new QuietTraits; }

private:
    void pump() {
        if (playing_) return;  // a step letting the toolkit's loop run comes here too
        if (pausing_) {
            pace();
            return;
        }
        vtl::runPending();
        // Windows that open while the others close are asked too.
        if (closing_ && closer_->closeOpen()) ExitMainLoop();
    }

    // The host clock follows real time from the pause's start to its end.
    void pace() {
        const int64_t target = std::min(pauseEnd_, pausedAt_ + (realMilliseconds() - realStart_));
        clock_.advance(target - clock_.ticks());
        if (target < pauseEnd_) return;
        pausing_ = false;
        play();
    }

    void play() {
        playing_ = true;
        settleLoop();  // what the pause left
        const ScenarioPlayer::Status status = player_->run();
        playing_ = false;
        switch (status) {
            case ScenarioPlayer::Paused:
                pausing_ = true;
                pausedAt_ = clock_.ticks();
                pauseEnd_ = pausedAt_ + player_->pauseMilliseconds();
                realStart_ = realMilliseconds();
                return;
            case ScenarioPlayer::Failed:
                tellFailure(*reporter_, player_->failure());
                endRun(kFailed);
                return;
            case ScenarioPlayer::Finished:
                endRun(kPassed);
                return;
        }
    }

    // The run ends where it is, failed: the report and host.log tell it last.
    void displayLost(const std::string& what) {
        reporter_->line("FAILED " + what);
        host_->endLog(what);
    }

    // The picture at the end, what is still open, then the windows close.
    void endRun(int code) {
        exitCode_ = code;
        std::string failure;
        if (!host_->saveFinalScreenshot(failure)) {
            tellFailure(*reporter_, failure);
            exitCode_ = kFailed;
        }
        if (!host_->frameCheckVerdict(failure)) {
            tellFailure(*reporter_, failure);
            exitCode_ = kFailed;
        }
        host_->reportOpenItems();
        closing_ = true;
        if (closer_->closeOpen()) {
            ExitMainLoop();
            return;
        }
        reporter_->line("closing the windows still open");
        closeBound_.StartOnce(kCloseBoundMs);
    }

    std::unique_ptr<Reporter> reporter_;
    std::unique_ptr<DevHost> host_;
    std::unique_ptr<ScenarioPlayer> player_;
    std::unique_ptr<WindowCloser> closer_;
    vtl::ManualClock& clock_;
    wxTimer pump_, closeBound_;
    bool playing_ = false;   // a step runs
    bool pausing_ = false;   // a pause runs, from pausedAt_ to pauseEnd_ on the host
    int64_t pausedAt_ = 0, pauseEnd_ = 0;  // clock, from realStart_ in real time
    int64_t realStart_ = 0;
    bool closing_ = false;
    int exitCode_ = kPassed;
};

int runWithWindows(int argc, char** argv) {
    // Without a configured start the host clock starts at the machine's time.
    vtl::ManualClock clock(g_serviceStart ? *g_serviceStart : vtl::clock().wallMilliseconds());
    auto* app = new HostApp(clock);
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "mahjong-host: cannot open the display (try --headless)\n");
        return kBadSetup;
    }
    watchDisplay(kFailed);
    int code = kBadSetup;
    if (app->CallOnInit()) {
        app->OnRun();
        app->OnExit();
        code = app->exitCode();
    } else {
        code = app->exitCode();
    }
    wxEntryCleanup();
    return code;
}

// A report on stdout that could not be written in whole leaves the run's
// records incomplete, as a lost log does; stderr is the one place to tell.
int withReportChecked(int code) {
    std::string why;
    if (reportWritten(why)) return code;
    std::fprintf(stderr,
                 "mahjong-host: records incomplete: the report on standard output cannot be "
                 "written: %s\n",
                 why.c_str());
    return code == kPassed ? kRecordsIncomplete : code;
}

}  // namespace

int main(int argc, char** argv) {
    StandardDescriptors standard;
    std::string error;
    if (!openClosedStandardDescriptors(standard, error)) {
        std::fprintf(stderr, "mahjong-host: %s\n", error.c_str());
        return kBadSetup;
    }
    if (standard.outputClosed) reportLost(std::strerror(EBADF));
    const vtl::ToolkitAssertsToLog asserts;
    // A reader that goes (a pipe into `head`) fails the report's writes, and
    // the run goes on to its end with its records, told incomplete.
    std::signal(SIGPIPE, SIG_IGN);
    // A record that grows past the file-size limit fails its write, and the
    // run is told incomplete, instead of ending here.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!parseOptions(args, g_options, error)) {
        std::fprintf(stderr, "mahjong-host: %s\n", error.c_str());
        return kBadSetup;
    }
    if (g_options.help) {
        std::fputs(usageText().c_str(), stdout);
        return kPassed;
    }
    std::vector<std::string> errors;
    bool ok = loadScenario(g_options.scenario, g_scenario, errors);
    if (!g_options.config.empty()) ok = g_config.loadFile(g_options.config, errors) && ok;
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!ok) return kBadSetup;
    for (const auto& [key, value] : g_options.settings) g_config.set(key, value);
    if (!readServiceTime(g_config, g_serviceStart, error)) {
        std::fprintf(stderr, "mahjong-host: %s\n", error.c_str());
        return kBadSetup;
    }

    return withReportChecked(g_options.headless ? runHeadless(argc, argv) : runWithWindows(argc, argv));
}
