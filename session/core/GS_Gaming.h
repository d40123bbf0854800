#pragma once
#include <cstdint>

#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "session/core/ActionWindow.h"
#include "session/core/GameState.h"
#include "vtl/Message.h"
#include "vtl/Timer.h"

// State 49 of every game client while a round is played: turns the action
// and draw messages into player actions and applies them to the round model;
// holds them back while the opening plays and while a flower replacement is
// shown, and replays them at a fixed pace; shows a win 500 ms after it came
// and moves to Game over once it is shown; ticks the seat clocks; and goes to
// the gaming exception when the server falls silent.
class GS_Gaming : public GameState {
public:
    static constexpr int kClockTimerId = 3;
    static constexpr int kFlowerTimerId = 5;
    static constexpr int kGameInitTimerId = 12;
    static constexpr int kDelayHuTimerId = 16;
    static constexpr int kClockMs = 1000;
    static constexpr int kGameInitMs = 10000;
    static constexpr int kGameInitPaceMs = 300;
    static constexpr int kFlowerMs = 1000;
    static constexpr int kFlowerPaceMs = 500;
    static constexpr int kDelayHuMs = 500;
    static constexpr int32_t kWatchdogTag = 0;
    // Seconds the watchdog adds to the round's longest time limit.
    static constexpr int kWatchdogAtEntry = 10;
    static constexpr int kWatchdogBeforeOpening = 20;
    static constexpr int kWatchdogAfterAction = 15;

    GS_Gaming(GameClient& client, int32_t id);

    int process(const vtl::Message& message) override;
    // Opens the game-init window after a deal.
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void prepare() override;
    void onTimeout(int32_t tag) override;

    // Hooks of the derived states: before an action is applied, and after it
    // was applied, with its message. False makes the message invalid.
    virtual bool onNewAction(const PlayerActionPtr& action);
    virtual bool onActionApplied(const vtl::Message& message);

    bool isInGameInit() const { return gameInit_.isOpen(); }
    bool isInBuhua() const { return flower_.isOpen(); }
    size_t heldInGameInit() const { return gameInit_.size(); }
    size_t heldInBuhua() const { return flower_.size(); }
    bool isHuPending() const { return bool(pendingHuAction_); }
    bool hasPendingGameOverNtf() const { return bool(pendingGameOverNtf_); }
    bool isClockRunning() const { return clockTimer_.isRunning(); }

    void OnClockTick();
    void OnBuHuaEnd();
    void OnGameInitEnd();
    void OnDelayHU();

protected:
    // The client's round model; null when it has none.
    GameModel* getModel() const;

private:
    int processAction(const vtl::Message& message);
    int processGameEndNotice(const vtl::Message& message);
    int processGameOverNtf(const vtl::Message& message);
    int processSessionNotice(const vtl::Message& message);

    int apply(const PlayerActionPtr& action, const vtl::Message& message);
    // A held action applied at its replay. Its message was answered long
    // ago, so a refusal is only logged.
    void replay(const PlayerActionPtr& action, const vtl::Message& message);
    // Replays the first held action and those after it that `together`
    // lets follow it; paces the rest or closes the window.
    void replayWindow(ActionWindow& window, bool (*together)(const PlayerAction&), int paceMs,
                      const char* endText);
    // Before the round ends: whatever is held is applied, oldest first.
    void applyEverythingHeld();
    void clearHeld();

    int longestTimeLimit() const;
    void startWatchdog(int extraSeconds);
    void stopModelTimers();

    vtl::Timer clockTimer_;
    ActionWindow flower_;
    ActionWindow gameInit_;
    vtl::Timer delayHuTimer_;
    vtl::MessagePtr pendingGameOverNtf_;
    vtl::MessagePtr pendingHuMessage_;
    PlayerActionPtr pendingHuAction_;
};
