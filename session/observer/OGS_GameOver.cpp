/*
 * Sees a watched round through its end: first the settlement, then the next deal. Entry allows 5
 * seconds for the settlement; once that is taken, a ring table gets 60 seconds for the next deal
 * and a tournament table no limit. Either timeout requests observation again, and a deal moves to
 * the state that builds a new round. Leaving the state drops the round model and the settlement.
 */
#include "session/observer/OGS_GameOver.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "session/observer/ObserverSteps.h"
#include "vtl/Log.h"


namespace {
// Field 13 of a session sync: the server's state code of the session.
constexpr int kServerStateField = 13;
// A sync with this code means no round is left to show; any other value leaves the model and the
// settlement in place.
constexpr uint8_t kServerBetweenGames = 1;
}  // namespace

// Clears the mark of the previous round, which would otherwise be passed on with the next
// settlement.
void OGS_GameOver::prepare() { stage2Seen_ = false; }

void OGS_GameOver::onEnter(GameState*) { startTimer(kSettlementWaitMs, TAG_SETTLEMENT); }

void OGS_GameOver::onLeave(GameState*) { dropRound(); }

void OGS_GameOver::dropRound() {
    GameClient& client = getClient();
    client.setGameModel(0, GameModelPtr());
    client.setGameOverRecord(GameOverRecordPtr());
}

void OGS_GameOver::onTimeout(int32_t tag) {
    if (tag == TAG_SETTLEMENT || tag == TAG_NEXT_DEAL) setSessionState(STATE_REQUEST_OBSERVE);
}

bool OGS_GameOver::accept(const vtl::Message&, int match) { return observerAccepts(match); }

int OGS_GameOver::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_GAME_END_NOTICE: return processGameEndNotice(message);
    case MSG_GAME_OVER: return processGameOver(message);
    case MSG_SESSION_SYNC: return processSessionSync(message);
    case MSG_SESSION_NOTICE: return processObservedSessionNotice(*this, message);
    // The deal is not read here: OGS_GameInit builds the model from it.
    case MSG_DEAL: setSessionState(STATE_GAME_INIT); return MSG_STATE_CHANGED;
    case MSG_ACTION: return MSG_IGNORED;
    default: return MSG_INVALID;
    }
}

int OGS_GameOver::processGameEndNotice(const vtl::Message& message) {
    switch (FieldReader(message, "game end notice").byte(0)) {
    // The settlement is still to come, so its timer keeps running.
    case GAME_ENDED_SETTLING: stage2Seen_ = true; break;
    case GAME_ENDED_UNSETTLED:
        // No settlement will follow, so the wait for it must not expire and force a new observe
        // request.
        stopTimer();
        endRoundWithoutSettlement(getClient());
        break;
    default: break;
    }
    return MSG_DONE;
}

int OGS_GameOver::processGameOver(const vtl::Message& message) {
    GameClient& client = getClient();
    // A settlement that cannot be taken leaves the timer running, so the state does not wait for
    // ever on a bad message.
    if (!takeSettlement(client, message, stage2Seen_, vtl::kLogError)) return MSG_INVALID;
    stopTimer();
    client.setGameModel(0, GameModelPtr());
    client.setClientAction(ClientActionPtr(new GameOverAction()));
    // A ring table deals again soon; a tournament table may wait for others.
    if (!client.isTournament()) startTimer(kNextDealWaitMs, TAG_NEXT_DEAL);
    return MSG_DONE;
}

int OGS_GameOver::processSessionSync(const vtl::Message& message) {
    adoptSessionSync(getClient(), message, true);
    if (FieldReader(message, "session sync").byte(kServerStateField) == kServerBetweenGames)
        dropRound();
    return MSG_DONE;
}
