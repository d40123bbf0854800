/*
 * Derives the ring game flags from the client's current state and hands them to the movie context,
 * which forwards only changes, so repeated updates cost the movie nothing. A group of flags is
 * switched on only when both the state id and the class of the state object match.
 */
#include "table/bridge/RingGameFlags.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "table/TableQueries.h"
#include "table/bridge/ActionMovieContext.h"

void updateRingGameFlags(ActionMovieContext& movie, const GameClient& client) {
    if (!isRingMode(&client)) return;
    const int32_t state = client.getStateId();
    if (auto* rest = state == STATE_RING_GAME_REST ? dynamic_cast<PGS_RingGameRest*>(client.getCurrentState())
                                                   : nullptr) {
        SafePtr<vtl::GameTypeRecord> gameType = client.getSession()->getGameTypeRecord();
        movie.setRingGameRest(true);
        // Strictly less: with a threshold of 1000, 999 chips raise the flag and 1000 do not.
        movie.setRingGameNeedRebuy(client.getSession()->getChipAmount() < gameType->getRebuyThreshold());
        movie.setRingGameWait(rest->isRequestPending());
    } else {
        // The rebuy flag is left as last set; the next rest works it out again.
        movie.setRingGameRest(false);
        movie.setRingGameWait(false);
    }
    if (auto* waiting = state == STATE_IN_WAITING_LIST
                            ? dynamic_cast<PGS_InWaitingList*>(client.getCurrentState())
                            : nullptr) {
        movie.setRingGameInWaitingList(true);
        movie.setRingGameWait2(waiting->isLeavePending());
    } else {
        movie.setRingGameInWaitingList(false);
        movie.setRingGameWait2(false);
    }
}
