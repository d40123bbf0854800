/*
 * Queues actions with their messages, first in, first out, while the window is open.
 */
#include "session/core/ActionWindow.h"

#include <utility>

ActionWindow::ActionWindow(int timerId, std::function<void()> onTimer)
    : timer_([call = std::move(onTimer)](vtl::Timer&) { call(); }, timerId) {}

void ActionWindow::open(int milliseconds) {
    // Opening an open window restarts the timer but keeps the entries.
    open_ = true;
    timer_.start(milliseconds, true);
}

void ActionWindow::hold(const PlayerActionPtr& action, const vtl::Message& message) {
    entries_.push_back({action, vtl::MessagePtr(new vtl::Message(message))});
}

// The window must not be empty.
ActionWindow::Entry ActionWindow::takeFront() {
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    return entry;
}

void ActionWindow::close() {
    open_ = false;
    entries_.clear();
    timer_.stop();
}
