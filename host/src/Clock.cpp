#include "vtl/Clock.h"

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
Clock* g_clock = nullptr;

std::mutex g_loopMutex;
std::deque<std::function<void()>> g_pending;
std::function<void()> g_wakeup;
}  // namespace

void setClock(Clock* c) { g_clock = c; }
Clock& clock() { return g_clock ? *g_clock : g_systemClock; }

ManualClock::ManualClock(int64_t wallStartMs) : previous_(g_clock), wallStart_(wallStartMs) {
    setClock(this);
}

ManualClock::~ManualClock() { setClock(previous_); }

void ManualClock::advance(int64_t ms) {
    const int64_t room = kEndOfTime - ticks_;
    const int64_t target = ticks_ + (ms <= 0 ? 0 : ms < room ? ms : room);
    runPending();
    for (;;) {
        int64_t wait = msUntilNextTimer();
        if (wait < 0 || wait > target - ticks_) break;
        ticks_ += wait;
        fireDueTimers();
        runPending();
    }
    ticks_ = target;
}

void postToLoop(std::function<void()> call) {
    std::function<void()> wakeup;
    {
        std::lock_guard<std::mutex> lock(g_loopMutex);
        g_pending.push_back(std::move(call));
        wakeup = g_wakeup;
    }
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
