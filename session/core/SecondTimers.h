#pragma once
#include <cstdint>
#include <functional>

#include "model/UpdateFlags.h"
#include "vtl/Timer.h"

// The one-second timers that the waiting states show to the user. Every tick
// that changes the figure calls `onTick`, which sends the client's UPDATE_TICK.

// Counts the seconds of a question or window down to 0 and stops there.
class Countdown {
public:
    static constexpr int kTimerId = 3;

    explicit Countdown(std::function<void()> onTick);

    // total := left := seconds (-1 when none); the timer is not touched.
    void set(int32_t seconds);
    void start();  // one tick a second, repeating
    void stop();
    bool isRunning() const { return timer_.isRunning(); }

    int32_t total = -1;
    int32_t left = -1;

private:
    void OnCountdownTick();

    std::function<void()> onTick_;
    vtl::Timer timer_;
};

// Counts the seconds spent waiting.
class SecondsCounter {
public:
    static constexpr int kTimerId = 3;

    explicit SecondsCounter(std::function<void()> onTick);

    void start();  // one tick a second, repeating
    void stop();
    bool isRunning() const { return timer_.isRunning(); }

    int32_t seconds = 0;

private:
    void OnCountUpTick();

    std::function<void()> onTick_;
    vtl::Timer timer_;
};
