#pragma once
#include <cstdint>

#include "model/Hand.h"
#include "model/PlayerStatus.h"

class GameClient;
class SeatPlay;
class TableClientView;

// What the button builders read of the user's seat, gathered once per
// build. In Gaming the hand and status are the in-game state's; in the
// gaming exception they are what that state held last, and a seat that
// never played has none (no options, not ting).
struct SeatFacts {
    TableClientView* view = nullptr;
    GameClient* client = nullptr;
    int32_t state = -1;
    bool seated = false;  // a ring or tournament seat
    bool scriptRunning = false;
    bool tingOptionsShown = false;
    SeatPlay* play = nullptr;  // the seat's play, in Gaming only
    HandPtr hand;
    PlayerStatusPtr status;
    bool replyAwaited = false;

    bool handIsTing() const { return hand && hand->getTingIdx() != Hand::kNotTing; }
    bool hasOptions() const { return status && !status->options.empty(); }
    bool hasTingOptions() const { return status && !status->tingOptions.empty(); }
    bool hasHuOption() const { return status && status->hasHuOption(); }
    // A seated player in Gaming with nothing in the way of a move: no script
    // runs and no reply is awaited.
    bool canMove() const;
};

SeatFacts readSeatFacts(TableClientView* view);
