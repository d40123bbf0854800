#pragma once
#include <cstdint>
#include <functional>

#include "model/PlayerAction.h"
#include "vtl/Timer.h"

// The wait of a request of the seat for the server's echo of the action: the
// action sent, the tries (1 after sending, 2 after a warning) and a one-shot
// timer.
class ActionWait {
public:
    ActionWait(int timerId, std::function<void()> onTimeout);

    bool isWaiting() const { return waiting_; }
    const PlayerActionPtr& getPending() const { return pending_; }
    int32_t getTries() const { return tries_; }
    // The time the timer was last started for.
    int getInterval() const { return timer_.getInterval(); }
    bool isTimerRunning() const { return timer_.isRunning(); }

    void begin(const PlayerActionPtr& action, int milliseconds);
    // Another try of the same length.
    void extend();
    // Not waiting, no tries, nothing pending, timer stopped.
    void end();
    void stopTimer() { timer_.stop(); }

private:
    vtl::Timer timer_;
    bool waiting_ = false;
    PlayerActionPtr pending_;
    int32_t tries_ = 0;
};
