#pragma once
#include <cstdint>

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

// Runs the checks in order and gives the first that fails.
SeatPlayRefusal checkSeatPlay(GameClient* client);

// A click on one of the user's tiles, with what the table shows at the time.
struct TileClick {
    int16_t code = -1;
    bool scriptRunning = false;     // the table's own opening script plays
    bool tingOptionsShown = false;  // the table shows the ting choices
    // The ting option window's flags; both false while it is hidden.
    bool autoGang = false;
    bool ziMoOnly = false;
};

// What the click does: the first failing check logs "Click on <tile> ..."
// and ends it; a tile the hand does not hold ends it silently. While the
// ting choices are shown it declares ting with the tile when a ting option
// discards its kind; otherwise it discards the tile. A refused act logs
// "Warning!!!You cannot ting ..." or "... discard ..." with the hand. True
// when the table is to hide its ting choices (after any click that met them).
bool clickSeatTile(GameClient& client, const TileClick& click);
