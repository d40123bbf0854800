#include "table/builders/SeatFacts.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_Gaming.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"

bool SeatFacts::canMove() const { return seated && gaming && !scriptRunning && !replyAwaited; }

SeatFacts readSeatFacts(TableClientView* view) {
    SeatFacts facts;
    facts.view = view;
    facts.client = view ? view->getGameClient() : nullptr;
    if (!facts.client) return facts;
    facts.state = stateIdOf(facts.client);
    facts.seated = isSeatedPlayer(facts.client);
    facts.scriptRunning = view->getScript() != nullptr;
    facts.tingOptionsShown = view->areTingOptionsShown();
    facts.gaming = seatedGamingState(facts.client);
    const AGS_Gaming* inGame = facts.gaming;
    if (!inGame && facts.seated && facts.state == STATE_GAMING_EXCEPTION &&
        facts.client->hasState(STATE_GAMING))
        inGame = dynamic_cast<const AGS_Gaming*>(facts.client->getState(STATE_GAMING));
    if (inGame) {
        facts.hand = inGame->getMyHand();
        facts.status = inGame->getMyStatus();
        facts.replyAwaited = inGame->isWaiting();
    }
    return facts;
}
