#pragma once
#include <cstdint>

#include "vtl/GameTypeRecord.h"
#include "vtl/SafeReferenced.h"

class GameClient;
class GameModel;
class GameOverRecord;
class TableClientView;
class TournamentGameClient;

namespace vtl {
class ActiveSession;
}

// What the seat, player and waiting displays read of the table's client,
// gathered once per build; every pointer may be null.
struct TableFacts {
    TableClientView* view = nullptr;
    GameClient* client = nullptr;
    vtl::ActiveSession* session = nullptr;
    int32_t kind = -1;   // the session's kind; -1 without a client or session
    int32_t state = -1;  // the client's state id; -1 without one
    GameModel* model = nullptr;
    GameOverRecord* record = nullptr;
    int mySeat = -1;
    TournamentGameClient* tournament = nullptr;  // the client of a tournament seat only

    // A tournament seat or tournament observer.
    bool isTournamentSession() const;
    bool isTournamentSeat() const { return tournament != nullptr; }
    // The session's game type (the tournament's for tournament sessions).
    SafePtr<vtl::GameTypeRecord> gameType() const;
    // The game type counts money (account 2): amounts in 1/10000 units.
    bool isMoneyGame() const;
    // In play or in its exception: the round model's hands are the table's.
    bool isInRound() const;
    // Between two hands, while the game-over record's hands stay shown.
    bool isAfterHand() const;
    int relative(int seat) const;
};

TableFacts readTableFacts(TableClientView* view);
