#pragma once
#include <cstdint>
#include <string>

#include "model/Hand.h"
#include "model/PlayerStatus.h"

class GameClient;

// What a user may do with a seat during a round: the one way the table, the
// game windows and the console play. The seat's in-game state (state 49) is
// it. A test tells whether a move may be offered; an act checks again,
// sends the request and waits for the server's echo, true when the request
// went out. The presses are the buttons' own: each runs its test and act and
// writes the refusal's log line.
class SeatPlay {
public:
    virtual ~SeatPlay() = default;

    // What the table and the windows show of the seat. Waiting: a game
    // action awaits its echo; waiting non-game: an auto-play switch does.
    virtual bool isWaiting() const = 0;
    virtual bool isWaitingNonGame() const = 0;
    virtual const HandPtr& getMyHand() const = 0;
    virtual const PlayerStatusPtr& getMyStatus() const = 0;

    // Tests.
    virtual bool canDiscard() const = 0;
    virtual bool canDiscardByName(const std::string& name) const = 0;
    virtual bool canHu() const = 0;
    virtual bool hasOptions() const = 0;
    virtual bool hasOption(int index) const = 0;
    virtual bool hasTingOption(int index) const = 0;
    virtual bool canTingWith(int16_t code) const = 0;
    virtual bool canStartAutoPlay() const = 0;
    virtual bool canStopAutoPlay() const = 0;
    // Some move of the round is mine now (what an automatic player acts on).
    virtual bool canAct() const = 0;

    // Acts.
    virtual bool discard(int16_t code) = 0;
    virtual bool discardByName(const std::string& name) = 0;
    virtual bool chooseOptionAt(int index) = 0;
    // The index counts the offered options without the win.
    virtual bool chooseNonHuOption(int index) = 0;
    virtual bool hu() = 0;
    virtual bool giveUp() = 0;
    virtual bool tingAt(int index, uint8_t autoGang, uint8_t ziMoOnly) = 0;
    virtual bool tingWithTile(int16_t code, uint8_t autoGang, uint8_t ziMoOnly) = 0;
    virtual bool startAutoPlay() = 0;
    virtual bool stopAutoPlay() = 0;

    // The table's hand buttons and claim options. They take no press while
    // a reply is awaited or my status is not bound. A refused win, give-up
    // or claim logs "Warning!!!You cannot hu !", "... giveup !" or "...
    // accept option <index>".
    void pressHu();
    void pressGiveUp();
    void pressOption(int index);
    // The ting (show) and no-ting buttons: true when the table is to show
    // or hide its ting choices; without ting options "Warning!!!You cannot
    // ting !" (or "no-ting !") and false.
    bool pressTing(bool show);
    // The system panel's auto-play button: on when it may start, else off
    // when it may stop.
    void switchAutoPlay();

protected:
    SeatPlay() = default;
};

// The seat's play while the client is in a round: state 49, whose state is
// a seat's. Null without a client, for observers and in every other state.
SeatPlay* seatPlayOf(const GameClient* client);

// The seat's in-game state even while it is not the current one (a gaming
// exception shows what it held last); null when the client has none.
const SeatPlay* seatPlayHeldBy(const GameClient& client);
