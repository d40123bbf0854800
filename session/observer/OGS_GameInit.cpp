/*
 * Waits for the deal that gives an observer its round model, then moves on to the gaming state.
 * Entry starts a 5 second timer, and its timeout goes back to requesting observation. A session
 * sync lifts that limit, while a game over leads straight to the state that shows it.
 */
#include "session/observer/OGS_GameInit.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "session/observer/ObserverGameClient.h"
#include "session/observer/ObserverSteps.h"

void OGS_GameInit::onEnter(GameState*) { startTimer(kDealWaitMs, kDealWaitTag); }

void OGS_GameInit::onTimeout(int32_t tag) {
    if (tag == kDealWaitTag) setSessionState(STATE_REQUEST_OBSERVE);
}

bool OGS_GameInit::accept(const vtl::Message&, int match) { return observerAccepts(match); }

int OGS_GameInit::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_DEAL: return processDeal(message);
    // The settlement in the message is not read here; that is the work of OGS_GameOver.
    case MSG_GAME_OVER: setSessionState(STATE_GAME_OVER); return MSG_STATE_CHANGED;
    case MSG_SESSION_SYNC:
        // The state then waits without a limit for the deal.
        stopTimer();
        adoptSessionSync(getClient(), message, true);
        return MSG_DONE;
    case MSG_SESSION_NOTICE: return processObservedSessionNotice(*this, message);
    case MSG_OBSERVE_REPLY: return MSG_IGNORED;
    default: return MSG_INVALID;
    }
}

// An unreadable deal returns before the timer is stopped, so a running wait still ends in a new
// observe request.
int OGS_GameInit::processDeal(const vtl::Message& message) {
    GameClient& client = getClient();
    GameModelPtr model = GameModel::fromMessage(message, &client);
    if (!model) return MSG_INVALID;
    stopTimer();
    client.setGameModel(FieldReader(message, "deal").int64(kDealGameIdField), model);
    model->resetTimers();
    // A deal already past the opening passes 0, a fresh one 1.
    client.setClientAction(ClientActionPtr(new NewGameAction(model->isPastOpening() ? 0 : 1)));
    setSessionState(STATE_GAMING);
    return MSG_DONE;
}
