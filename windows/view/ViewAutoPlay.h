#pragma once
#include <cstdint>

#include "vtl/Timer.h"

class GameClientView;

// A view's automatic play: its switch, and the timer after which the
// automatic-play engine plays the user's move. It goes on only where an
// engine exists (never in this program) and off always.
class ViewAutoPlay {
public:
    static constexpr int kTimerId = 1017;

    explicit ViewAutoPlay(GameClientView& view);

    void set(bool on);
    bool isOn() const { return on_; }
    const vtl::Timer& getTimer() const { return timer_; }
    // The timer's end: the engine plays when the seat may act now or stop
    // its automatic play.
    void onTimer();
    // After an update, while this view's or every view's automatic play is
    // on: a step or new options in play start the timer (1 to 3 s); a new
    // game at seat 0 starts it 10 s later.
    void startTimer(uint32_t flags, int32_t state);

private:
    GameClientView& view_;
    bool on_ = false;
    vtl::Timer timer_;
};

// Automatic play for every view; it goes on only where an automatic-play
// engine exists, and off always.
void setBotEnabled(bool on);
bool isBotEnabled();
