#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace vtl {

// Where time comes from. The host runs on the system clock and drives due
// timers from its event loop; tests install a ManualClock and advance it.
// Any thread may read the time (the loader threads stamp their log lines).
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t ticks() const = 0;           // monotonic milliseconds
    virtual int64_t wallMilliseconds() const = 0;  // ms since the Unix epoch
};

void setClock(Clock* clock);  // null: the system clock
Clock& clock();

class ManualClock : public Clock {
public:
    // The end of the clock's range: advancing past it stops there. Far enough
    // for any run, and far enough from the integer's limit that wall time and
    // every timer's due time stay exact.
    static constexpr int64_t kEndOfTime = INT64_MAX / 2;

    // Installs itself for its lifetime; wall time starts at `wallStartMs`.
    explicit ManualClock(int64_t wallStartMs = 1767225600000LL /* 2026-01-01 UTC */);
    ~ManualClock() override;
    int64_t ticks() const override { return ticks_.load(); }
    int64_t wallMilliseconds() const override { return wallStart_ + ticks_.load(); }
    // Moves time forward, firing due timers in order of due time (then of
    // start) and running posted calls after each, as the event loop would.
    // On the GUI thread only; other threads may read the time meanwhile.
    // A negative step moves nothing; a step past the end stops at the end.
    void advance(int64_t ms);

private:
    Clock* previous_;
    std::atomic<int64_t> ticks_{0};
    const int64_t wallStart_;
};

// Calls posted to the GUI thread's event loop. Thread-safe.
void postToLoop(std::function<void()> call);
// Runs what was posted so far (and what those calls post). Returns the count.
int runPending();
// The host installs a wake-up so that its event loop drains the queue
// (called from any thread after a post).
void setLoopWakeup(std::function<void()> wakeup);

}  // namespace vtl
