#pragma once
#include <cstdint>

class AGS_Gaming;
class GameClient;

// Why a click on one of the user's tiles may not lead to a discard or a
// ting, in the order the checks run.
enum SeatPlayRefusal : int32_t {
    PLAY_ALLOWED = 0,
    PLAY_NO_CLIENT,
    PLAY_IN_SCRIPT,   // the opening script plays
    PLAY_NOT_GAMING,  // the client is not in a round (state 49 of a seat)
    PLAY_WAITING,     // an earlier game action waits for its echo
    PLAY_NOT_MY_TURN,
    PLAY_NO_HAND,  // the seat's hand or status is not bound
    PLAY_TING,     // the hand has declared ting
};

// The seat's in-game state when the client is in it; null otherwise.
AGS_Gaming* getSeatGaming(GameClient* client);

// Runs the checks in order and gives the first that fails.
SeatPlayRefusal checkSeatPlay(GameClient* client);
