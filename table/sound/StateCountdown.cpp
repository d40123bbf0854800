/*
 * Finds the countdown to sound for a client from its current state. The buy-in state is tried
 * first, whatever the session; the questions between games count only in a ring seat's session.
 * The state id chooses the candidate and a dynamic_cast confirms its class, so a mismatch ends in
 * the default figures -1, -1.
 */
#include "table/sound/StateCountdown.h"

#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/ActiveSession.h"

namespace {

// Relies on the getter names alone, so the state classes need no common countdown interface.
template <class State>
CountdownFigures figuresOf(const State& state) {
    return {state.getCountdownTotal(), state.getCountdownLeft()};
}

CountdownFigures buyInCountdown(const GameState* state) {
    if (const auto* ring = dynamic_cast<const PGS_BuyIn*>(state)) return figuresOf(*ring);
    if (const auto* tour = dynamic_cast<const TGS_BuyIn*>(state)) return figuresOf(*tour);
    return {};
}

// The ring seat's questions between games.
CountdownFigures questionCountdown(const GameClient& client, const GameState* state) {
    switch (client.getStateId()) {
    case STATE_ARE_YOU_READY:
        // Once the user has answered, the figures are -1, -1 although the state may still be
        // counting.
        if (const auto* ready = dynamic_cast<const PGS_AreYouReady*>(state))
            if (!ready->isReady()) return figuresOf(*ready);
        break;
    case STATE_WAITING_GOON_ACK:
        if (const auto* goOn = dynamic_cast<const PGS_WaitingGoonAck*>(state))
            if (!goOn->isSeatReady(client.getMySeat())) return figuresOf(*goOn);
        break;
    case STATE_WAITING_REBUY:
        // The test runs the other way round here: a seat that is itself asked to rebuy gets no
        // figures.
        if (const auto* rebuy = dynamic_cast<const RebuyQuestionState*>(state))
            if (!rebuy->isAskedToRebuy()) return figuresOf(*rebuy);
        break;
    default:
        break;
    }
    return {};
}

}  // namespace

CountdownFigures stateCountdown(const GameClient& client) {
    const GameState* state = client.getCurrentState();
    if (!state) return {};
    if (client.getStateId() == STATE_BUY_IN) return buyInCountdown(state);
    const vtl::ActiveSession* session = client.getSession();
    if (session && session->getKind() == vtl::ActiveSession::RingSeat)
        return questionCountdown(client, state);
    return {};
}
