/*
 * Answers the table's questions about a client by building on each other: the session kind decides
 * whether the user is seated, and only then is the seat's play looked at. A missing client or
 * session becomes kind -1, which matches no real kind, so the later checks fail without a null
 * test of their own.
 */
#include "table/TableQueries.h"

#include "model/Hand.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"

int32_t sessionKindOf(const GameClient* client) {
    const vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    return session ? session->getKind() : -1;
}

int32_t stateIdOf(const GameClient* client) { return client ? client->getStateId() : -1; }

bool isSeatedPlayer(const GameClient* client) {
    const int32_t kind = sessionKindOf(client);
    return kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::TournamentSeat;
}

bool isRingMode(const GameClient* client) {
    const int32_t kind = sessionKindOf(client);
    if (kind != vtl::ActiveSession::RingSeat && kind != vtl::ActiveSession::RingObserver) return false;
    // getSession() is not null here: a kind of RingSeat or RingObserver can only have come from an
    // existing session.
    SafePtr<vtl::GameTypeRecord> gameType = client->getSession()->getGameTypeRecord();
    return gameType && gameType->getRestFlag() != 0;
}

SeatPlay* seatedPlay(const GameClient* client) {
    return isSeatedPlayer(client) ? seatPlayOf(client) : nullptr;
}

bool isTingLocked(const GameClient* client) {
    const SeatPlay* play = seatedPlay(client);
    // While a reply is awaited the answer is false, even if the hand has declared ting.
    if (!play || play->isWaiting()) return false;
    const HandPtr& hand = play->getMyHand();
    return hand && hand->getTingIdx() != Hand::kNotTing;
}
