#pragma once
#include <cstddef>
#include <deque>
#include <functional>

#include "model/PlayerAction.h"
#include "vtl/Message.h"
#include "vtl/Timer.h"

// A window of the in-game state in which the game actions that arrive are
// held back, each with its message, to be replayed when the window's timer
// ends it. The timer is one-shot; the state re-arms it to pace the replay.
class ActionWindow {
public:
    struct Entry {
        PlayerActionPtr action;
        vtl::MessagePtr message;
    };

    ActionWindow(int timerId, std::function<void()> onTimer);

    bool isOpen() const { return open_; }
    bool isTimerRunning() const { return timer_.isRunning(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const Entry& front() const { return entries_.front(); }

    // Opens the window (if closed) and runs the timer for that time.
    void open(int milliseconds);
    void rearm(int milliseconds) { timer_.start(milliseconds, true); }
    // Keeps a copy of the message beside its action.
    void hold(const PlayerActionPtr& action, const vtl::Message& message);
    Entry takeFront();
    // Closed, emptied, timer stopped.
    void close();
    void stopTimer() { timer_.stop(); }

private:
    vtl::Timer timer_;
    std::deque<Entry> entries_;
    bool open_ = false;
};
