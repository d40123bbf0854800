#pragma once
#include <functional>

#include "vtl/Timer.h"

// The one-shot wait for the reply to a request of a game client.
class ReplyTimer {
public:
    static constexpr int kTimerId = 2;

    explicit ReplyTimer(std::function<void()> onTimeout)
        : timer_([call = std::move(onTimeout)](vtl::Timer&) { call(); }, kTimerId) {}

    void start(int milliseconds) { timer_.start(milliseconds, true); }
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isRunning(); }

private:
    vtl::Timer timer_;
};
