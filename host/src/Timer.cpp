/*
 * Keeps the running timers in one shared list and calls the handlers of those that are due when
 * fireDueTimers is called. msUntilNextTimer tells how long a caller can wait before that. start
 * and stop put timers on the list and take them off, and a timer stops itself when destroyed, so
 * the list holds no dead pointers. Nothing here is locked, so all of it has to be used from one
 * thread.
 */
#include "vtl/Timer.h"

#include <algorithm>
#include <vector>

#include "vtl/Clock.h"

namespace vtl {

struct TimerQueueAccess {
    static std::vector<Timer*>& running() {
        static std::vector<Timer*> timers;
        return timers;
    }
    static uint64_t nextSequence() {
        static uint64_t sequence = 0;
        return ++sequence;
    }
    static void remove(Timer* t) {
        auto& r = running();
        r.erase(std::remove(r.begin(), r.end(), t), r.end());
    }
    // The due timer that fires first: earliest due time, then earliest start.
    static Timer* nextDue(int64_t now) {
        Timer* best = nullptr;
        for (Timer* t : running())
            if (t->due_ <= now &&
                (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->sequence_ < best->sequence_)))
                best = t;
        return best;
    }
    static int64_t msUntilNext(int64_t now) {
        // -1 means that no timer is running. An overdue timer gives 0, and one due at 150 gives 50
        // when now is 100.
        int64_t best = -1;
        for (Timer* t : running()) {
            int64_t wait = std::max<int64_t>(0, t->due_ - now);
            if (best < 0 || wait < best) best = wait;
        }
        return best;
    }
    static int fire(int64_t now) {
        int fired = 0;
        // Each timer fires at most once a call, so a zero-length periodic
        // timer cannot hold the loop.
        std::vector<Timer*> done;
        while (Timer* t = nextDue(now)) {
            // A handler can restart its timer with 0 ms and make it due again at once. Meeting a
            // timer for the second time ends the call, and what is still due waits for the next
            // one.
            if (std::find(done.begin(), done.end(), t) != done.end()) break;
            done.push_back(t);
            // The timer's state is settled before its handler runs, so a start or stop made by the
            // handler is not overwritten afterwards.
            if (t->oneShot_) {
                t->running_ = false;
                remove(t);
            } else {
                // Counted from now and not from the missed due time, so a late call does not fire
                // once for each missed interval: with an interval of 10, due at 100 and fired at
                // 135, the next is 145. At least 1 ms puts it past now.
                t->due_ = now + std::max(1, t->interval_);
                t->sequence_ = nextSequence();
            }
            ++fired;
            Timer::Handler handler = t->handler_;  // the handler may delete its timer
            if (handler) handler(*t);
        }
        return fired;
    }
};

Timer::Timer(Handler handler, int id) : handler_(std::move(handler)), id_(id) {}

Timer::~Timer() { stop(); }

void Timer::start(int ms, bool oneShot) {
    // A timer that is started again while running must not stand in the list twice.
    TimerQueueAccess::remove(this);
    interval_ = std::max(0, ms);
    oneShot_ = oneShot;
    running_ = true;
    due_ = clock().ticks() + interval_;
    // A restart takes a new number, so among timers due at the same time this one goes behind
    // those started before it.
    sequence_ = TimerQueueAccess::nextSequence();
    TimerQueueAccess::running().push_back(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    TimerQueueAccess::remove(this);
}

int64_t Timer::getTicks() { return clock().ticks(); }

int fireDueTimers() { return TimerQueueAccess::fire(clock().ticks()); }

int64_t msUntilNextTimer() { return TimerQueueAccess::msUntilNext(clock().ticks()); }

}  // namespace vtl
