#pragma once
#include <cstdint>

class GameClient;

// A countdown shown to the user: its start and the seconds left; -1, -1
// when none counts.
struct CountdownFigures {
    int32_t total = -1;
    int32_t left = -1;
};

// The countdown of a seat's current state whose ticks the user hears: the
// buy-in window, and for a ring-game seat the ready and go-on questions the
// user has not answered and the rebuy question of the other seats.
CountdownFigures stateCountdown(const GameClient& client);
