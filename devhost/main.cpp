// mahjong-host: the module's runnable form. Sets up the host objects, loads
// the module library and plays the server's side of a scenario file, with
// windows in the toolkit's event loop or --headless without a display.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <memory>

#include "Config.h"
#include "DevHost.h"
#include "HostLog.h"
#include "Options.h"
#include "Reporter.h"
#include "Scenario.h"
#include "TableClick.h"
#include "WindowCloser.h"
#include "vtl/Clock.h"
#include "vtl/Timer.h"

namespace {

using namespace devhost;

enum ExitCode { kPassed = 0, kFailed = 1, kBadSetup = 2 };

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

// Unloads the module; when its library stays mapped the host is kept (never
// destroyed), so that the module's exit-time work still finds it.
void endHost(std::unique_ptr<DevHost>& host, std::unique_ptr<Reporter>& reporter) {
    if (host && host->unloadModule()) {
        host.release();
        reporter.release();
    }
    host.reset();
}

// Time stands still but for the scenario's pauses, which advance the manual
// clock and fire what falls due meanwhile.
int runHeadless(int argc, char** argv) {
    vtl::ManualClock clock;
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
        endHost(host, reporter);
        return kBadSetup;
    }
    std::unique_ptr<ScenarioPlayer> player = host->makePlayer(g_scenario, nullptr);
    ScenarioPlayer::Status status;
    while ((status = player->run()) == ScenarioPlayer::Paused)
        clock.advance(player->pauseMilliseconds());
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
    endHost(host, reporter);
    return code;
}

// With windows: the toolkit's loop runs on real time; a pump fires the host's
// timers and the calls posted to the loop, pauses wait on a toolkit timer.
// When the scenario is over (or has failed) the host closes the windows still
// open, within a bound, and ends: nothing waits for a user who may not be
// there (under Xvfb there is none).
class HostApp : public wxApp {
public:
    HostApp() = default;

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
        vtl::setLoopWakeup([this] { CallAfter([] { vtl::runPending(); }); });
        pump_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { pump(); });
        pump_.Start(10);
        pause_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { resume(); });
        closeBound_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            closer_->destroyRest();
            ExitMainLoop();
        });
        CallAfter([this] { play(); });
        return true;
    }

    int OnExit() override {
        pump_.Stop();
        pause_.Stop();
        closeBound_.Stop();
        // The windows destroyed at the end go before the module that made them.
        DeletePendingObjects();
        vtl::setLoopWakeup(nullptr);
        player_.reset();
        endHost(host_, reporter_);
        return wxApp::OnExit();
    }

    int exitCode() const { return exitCode_; }

private:
    void pump() {
        vtl::fireDueTimers();
        vtl::runPending();
        // Windows that open while the others close are asked too.
        if (closing_ && closer_->closeOpen()) ExitMainLoop();
    }

    // A pause ends once the host clock has passed it and what fell due
    // meanwhile has fired, whatever the toolkit timer's own precision.
    void resume() {
        const int64_t remaining = pauseEnd_ - vtl::clock().ticks();
        if (remaining > 0) {
            pause_.StartOnce(static_cast<int>(remaining));
            return;
        }
        vtl::fireDueTimers();
        vtl::runPending();
        play();
    }

    void play() {
        switch (player_->run()) {
            case ScenarioPlayer::Paused:
                pauseEnd_ = vtl::clock().ticks() + player_->pauseMilliseconds();
                resume();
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
    wxTimer pump_, pause_, closeBound_;
    int64_t pauseEnd_ = 0;
    bool closing_ = false;
    int exitCode_ = kPassed;
};

int runWithWindows(int argc, char** argv) {
    auto* app = new HostApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "mahjong-host: cannot open the display (try --headless)\n");
        return kBadSetup;
    }
    int code = kBadSetup;
    if (app->CallOnInit()) {
        app->OnRun();
        code = app->exitCode();
        app->OnExit();
    } else {
        code = app->exitCode();
    }
    wxEntryCleanup();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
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

    return g_options.headless ? runHeadless(argc, argv) : runWithWindows(argc, argv);
}
