#pragma once
// Plays a parsed scenario against the loaded module, step by step. Pauses are
// left to the caller, which advances the host clock (headless) or waits on
// the event loop (with windows), then calls run() again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HostEventDispatcher.h"
#include "HostGlobalUI.h"
#include "HostLobbyInfo.h"
#include "HostUserInfo.h"
#include "Reporter.h"
#include "Scenario.h"
#include "Screenshot.h"
#include "ScriptedConnection.h"
#include "SessionBook.h"

namespace devhost {

struct PlayerContext {
    const Reporter& reporter;
    ScriptedConnection& connection;
    HostEventDispatcher& dispatcher;
    HostUserInfo& user;
    SessionBook& sessions;
    HostLobbyInfo& lobby;
    HostGlobalUI& ui;
    vtl::Module& module;
    // A left click at table coordinates; false with the reason when there is
    // no table window to click. Empty without windows.
    std::function<bool(int x, int y, std::string& why)> click;
    // The user's action on a session, run by the module: 1 done, 0 refused by
    // the state, -1 unknown (with the reason). Empty when the module has none.
    std::function<int(const vtl::ActiveSession* session, const std::string& line, std::string& why)> act;
    // Lets the module tell what its game clients hand their views; run after
    // each step once the module has had an event. Empty when it cannot.
    std::function<void()> watch;
    // True with windows (the toolkit's loop, a display).
    bool windows = false;
    // Saves the shown windows as PNG (see Screenshot.h). Empty without windows.
    std::function<ShotResult(const std::string& file, std::vector<std::string>& written,
                             std::string& why)>
        screenshot;
    // Presses the named button of a shown window; false with the reason when
    // there is none to press. Empty without windows. `where` tells the window.
    std::function<bool(const std::string& name, std::string& where, std::string& why)> press;
    // Types into the named text control of a shown window (`held`: what it
    // holds then), ticks the named check box (`clicked`: false when it was in
    // that state already); false with the reason when the control cannot be
    // reached. Empty without windows.
    std::function<bool(const std::string& name, const std::wstring& keys, std::string& where,
                       std::string& held, std::string& why)>
        type;
    std::function<bool(const std::string& name, bool ticked, std::string& where, bool& clicked,
                       std::string& why)>
        tick;
    // Whether the window named by class, layout name or title is in that
    // state: 1 yes, 0 no, -1 no such window is open; `what` describes the
    // window or its state. Empty without windows.
    std::function<int(const std::string& name, Step::WindowState state, std::string& what)>
        windowState;
    // Runs what the step left to the event loop before the next step: the
    // calls posted to the loop and, with windows, the toolkit's own pending
    // work. Empty: the posted calls only.
    std::function<void()> settle;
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
    // A request that must not be sent from its line to the end of the run.
    struct NeverRule {
        const Step* step;
        size_t checkedUpTo;  // requests sent before this index are checked
    };

    bool runStep(const Step& step);
    bool expect(const Step& step);
    bool forbid(const Step& step);
    bool checkNeverRules();
    bool check(const Step& step);
    void deliver(const Step& step);
    void lobby(const Step& step);
    void click(const Step& step);
    void press(const Step& step);
    bool act(const Step& step);
    void sessions(const Step& step);
    void writeState(const Step& step);
    void setGameType(const Step& step);
    void setTournament(const Step& step);
    void setAccount(const Step& step);
    void answer(const Step& step);
    bool screenshot(const Step& step);
    bool movie(const Step& step);
    void type(const Step& step);
    void tick(const Step& step);
    bool checkWindow(const Step& step);
    void setLobbyData(const Step& step);
    void setTourState(const Step& step);
    bool fail(const Step& step, const std::string& reason);
    void finish();

    const Scenario& scenario_;
    PlayerContext context_;
    size_t next_ = 0;
    int64_t pause_ = 0;
    std::string failure_;
    const Step* lastStep_ = nullptr;  // the step that ran last
    size_t stepStart_ = 0;            // requests sent before the current step began
    size_t previousStepStart_ = 0;    //   and before the one before it
    std::vector<NeverRule> neverRules_;
    std::optional<int> lastResult_;    // of the last server message
    bool moduleStarted_ = false;       // the module has had an event
};

}  // namespace devhost
