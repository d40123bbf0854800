/*
 * Supplies the time and a queue of calls for the loop. clock() answers with the installed clock,
 * or the system one while none is installed; a ManualClock installs itself for its lifetime and
 * moves its ticks only in advance(), which runs timers and posted calls on the way. The queue and
 * the wakeup share one mutex, so any thread may post.
 */
#include "vtl/Clock.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>

#include "vtl/Timer.h"

namespace vtl {

namespace {
class SystemClock : public Clock {
public:
    int64_t ticks() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    int64_t wallMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

SystemClock g_systemClock;
// Installed on the GUI thread, read by every thread that logs.
std::atomic<Clock*> g_clock{nullptr};

std::mutex g_loopMutex;
std::deque<std::function<void()>> g_pending;
std::function<void()> g_wakeup;
}  // namespace

void setClock(Clock* c) { g_clock.store(c); }
Clock& clock() {
    Clock* installed = g_clock.load();
    return installed ? *installed : g_systemClock;
}

// Nested clocks must be destroyed in reverse order, since each puts back the one it found.
ManualClock::ManualClock(int64_t wallStartMs) : previous_(g_clock), wallStart_(wallStartMs) {
    setClock(this);
}

ManualClock::~ManualClock() { setClock(previous_); }

void ManualClock::advance(int64_t ms) {
    // Only this thread writes the ticks: reading them back needs no care.
    const int64_t now = ticks_.load();
    const int64_t room = kEndOfTime - now;
    // Compared with the room left, because now + ms could overflow; a negative ms counts as 0.
    const int64_t target = now + (ms <= 0 ? 0 : ms < room ? ms : room);
    runPending();
    for (;;) {
        // Asked again each round, as a timer or call may set a new timer. With timers due in 30
        // and 80, advance(100) stops at both and ends at 100.
        int64_t wait = msUntilNextTimer();
        if (wait < 0 || wait > target - ticks_.load()) break;
        ticks_.fetch_add(wait);
        fireDueTimers();
        runPending();
    }
    ticks_.store(target);
}

void postToLoop(std::function<void()> call) {
    std::function<void()> wakeup;
    {
        std::lock_guard<std::mutex> lock(g_loopMutex);
        g_pending.push_back(std::move(call));
        wakeup = g_wakeup;
    }
    // Called after the lock is released: the mutex is not recursive, and the wakeup may itself
    // post or run calls.
    if (wakeup) wakeup();
}

int runPending() {
    int count = 0;
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(g_loopMutex);
            if (g_pending.empty()) break;
            call = std::move(g_pending.front());
            g_pending.pop_front();
        }
        // Run unlocked, so a call may post another, which this same loop then runs and counts.
        call();
        ++count;
    }
    return count;
}

void setLoopWakeup(std::function<void()> wakeup) {
    std::lock_guard<std::mutex> lock(g_loopMutex);
    g_wakeup = std::move(wakeup);
}

}  // namespace vtl
