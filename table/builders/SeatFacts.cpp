/*
 * Gathers what the client, its state and the seat's play say into one SeatFacts value. Without a
 * view or client the defaults stay, so canMove is false.
 */
#include "table/builders/SeatFacts.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"

bool SeatFacts::canMove() const { return seated && play && !scriptRunning && !replyAwaited; }

SeatFacts readSeatFacts(TableClientView* view) {
    SeatFacts facts;
    facts.view = view;
    facts.client = view ? view->getGameClient() : nullptr;
    if (!facts.client) return facts;
    facts.state = stateIdOf(facts.client);
    facts.seated = isSeatedPlayer(facts.client);
    facts.scriptRunning = view->getScript() != nullptr;
    facts.tingOptionsShown = view->areTingOptionsShown();
    facts.play = seatedPlay(facts.client);
    const SeatPlay* inGame = facts.play;
    // In the gaming exception play stays as seatedPlay gave it, and only the hand, status and
    // waiting flag are taken from the play the client still holds.
    if (!inGame && facts.seated && facts.state == STATE_GAMING_EXCEPTION)
        inGame = seatPlayHeldBy(*facts.client);
    if (inGame) {
        facts.hand = inGame->getMyHand();
        facts.status = inGame->getMyStatus();
        facts.replyAwaited = inGame->isWaiting();
    }
    return facts;
}
