#pragma once
#include <cstdint>
#include <functional>

namespace vtl {

// A timer of the GUI thread. Due timers fire from fireDueTimers(), which the
// host's event loop calls and ManualClock::advance calls in tests. A handler
// may start, stop or restart its own timer; destroying a timer stops it.
class Timer {
public:
    using Handler = std::function<void(Timer&)>;

    explicit Timer(Handler handler = {}, int id = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }

    // Starts (or restarts) for `ms` milliseconds; periodic unless oneShot.
    void start(int ms, bool oneShot = true);
    void stop();
    bool isRunning() const { return running_; }
    int getInterval() const { return interval_; }
    bool isOneShot() const { return oneShot_; }

    // Host tick count in milliseconds.
    static int64_t getTicks();

private:
    friend struct TimerQueueAccess;
    Handler handler_;
    int id_;
    int interval_ = 0;
    bool oneShot_ = true;
    bool running_ = false;
    int64_t due_ = 0;
    uint64_t sequence_ = 0;
};

// Fires every timer that is due now, earliest first. Returns the count.
int fireDueTimers();
// Milliseconds until the next timer is due (-1 when none runs).
int64_t msUntilNextTimer();

}  // namespace vtl
