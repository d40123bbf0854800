#pragma once
// Plays a parsed scenario against the loaded module, step by step. Pauses are
// left to the caller, which advances the host clock (headless) or waits on
// the event loop (with windows), then calls run() again.
#include <cstdint>
#include <functional>
#include <string>

#include "HostEventDispatcher.h"
#include "HostUserInfo.h"
#include "Reporter.h"
#include "Scenario.h"
#include "ScriptedConnection.h"
#include "SessionBook.h"

namespace devhost {

struct PlayerContext {
    const Reporter& reporter;
    ScriptedConnection& connection;
    HostEventDispatcher& dispatcher;
    HostUserInfo& user;
    SessionBook& sessions;
    vtl::Module& module;
    // A left click at table coordinates; false with the reason when there is
    // no table window to click. Empty without windows.
    std::function<bool(int x, int y, std::string& why)> click;
    // The user's action on a session, run by the module: 1 done, 0 refused by
    // the state, -1 unknown (with the reason). Empty when the module has none.
    std::function<int(const vtl::ActiveSession* session, const std::string& line, std::string& why)> act;
};

class ScenarioPlayer {
public:
    enum Status { Paused, Finished, Failed };

    ScenarioPlayer(const Scenario& scenario, PlayerContext context)
        : scenario_(scenario), context_(std::move(context)) {}

    // Runs from the next step until a pause, the end or a failed step.
    Status run();
    // The pause that run() stopped at.
    int64_t pauseMilliseconds() const { return pause_; }
    // "file:line: reason" of the failed step.
    const std::string& failure() const { return failure_; }

private:
    bool runStep(const Step& step);
    bool expect(const Step& step);
    void deliver(const Step& step);
    void lobby(const Step& step);
    void click(const Step& step);
    bool act(const Step& step);
    void sessions(const Step& step);
    void finish();

    const Scenario& scenario_;
    PlayerContext context_;
    size_t next_ = 0;
    int64_t pause_ = 0;
    std::string failure_;
};

}  // namespace devhost
