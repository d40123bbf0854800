/*
 * Drives a downward and an upward count of seconds from repeating timers; each changes its figure
 * first and then calls the owner, which can read the new value.
 */
#include "session/core/SecondTimers.h"

namespace {
constexpr int kSecondMs = 1000;
}  // namespace

// The timer's callback holds this, so the object must stay at its address while the timer can
// fire.
Countdown::Countdown(std::function<void()> onTick)
    : onTick_(std::move(onTick)), timer_([this](vtl::Timer&) { OnCountdownTick(); }, kTimerId) {}

void Countdown::set(int32_t seconds) { total = left = seconds; }

void Countdown::start() { timer_.start(kSecondMs, false); }

void Countdown::stop() { timer_.stop(); }

void Countdown::OnCountdownTick() {
    // The tick after 0 only stops the timer. From 2, two ticks call onTick with left at 1 and 0,
    // and the third is silent.
    if (left < 1) {
        timer_.stop();
        return;
    }
    --left;
    onTick_();
}

SecondsCounter::SecondsCounter(std::function<void()> onTick)
    : onTick_(std::move(onTick)), timer_([this](vtl::Timer&) { OnCountUpTick(); }, kTimerId) {}

void SecondsCounter::start() { timer_.start(kSecondMs, false); }

void SecondsCounter::stop() { timer_.stop(); }

// Nothing here resets seconds, so a stop and a new start go on from the old figure.
void SecondsCounter::OnCountUpTick() {
    ++seconds;
    onTick_();
}
