/*
 * Tracks one request at a time: begin() and extend() each add a try and restart the timer, so
 * end() must run before the next begin().
 */
#include "session/seat/ActionWait.h"

#include <utility>

ActionWait::ActionWait(int timerId, std::function<void()> onTimeout)
    : timer_([call = std::move(onTimeout)](vtl::Timer&) { call(); }, timerId) {}

void ActionWait::begin(const PlayerActionPtr& action, int milliseconds) {
    waiting_ = true;
    ++tries_;
    pending_ = action;
    timer_.start(milliseconds, true);
}

void ActionWait::extend() {
    ++tries_;
    timer_.start(timer_.getInterval(), true);
}

void ActionWait::end() {
    waiting_ = false;
    tries_ = 0;
    pending_.reset();
    timer_.stop();
}
