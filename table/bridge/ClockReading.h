#pragma once

class TableClientView;

// What the foreground movie's centre clock shows: the arrow toward a
// relative seat (-1 none) and the seconds left. While it is not shown the
// movie is told "showCenter" with "0".
struct ClockReading {
    bool shown = false;
    int arrow = -1;
    int seconds = 0;

    bool operator==(const ClockReading& o) const {
        return shown == o.shown && arrow == o.arrow && seconds == o.seconds;
    }
};

// The clock by the state of the view's client: hidden while the opening
// script runs and in states without one; the active player's clock in play
// (none while the user's action awaits its reply), the countdown of the
// ready and go-on questions.
ClockReading readClock(TableClientView& view);
