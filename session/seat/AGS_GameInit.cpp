/*
 * Waits up to five seconds for the deal, turns it into the round model and hands over to the
 * gaming state. A deal that fails a check returns before its model is installed and without a
 * state change. The wait then goes on, and its timeout leads to the session exception.
 */
#include "session/seat/AGS_GameInit.h"

#include "model/FieldReader.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/seat/SeatSync.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_GAME_INIT, stateMaker<AGS_GameInit>());
constexpr int32_t kTimeoutTag = 0;
}  // namespace

void AGS_GameInit::onEnter(GameState*) { startTimer(kWaitMs, kTimeoutTag); }

void AGS_GameInit::onTimeout(int32_t tag) {
    if (tag == kTimeoutTag) setSessionState(STATE_SESSION_EXCEPTION);
}

int AGS_GameInit::process(const vtl::Message& message) {
    if (message.getType() != MSG_DEAL) return MSG_INVALID;
    GameClient& client = getClient();
    GameModelPtr model = GameModel::fromMessage(message, &client);
    if (!model) return MSG_INVALID;
    FieldReader in(message, "deal");
    const uint8_t seat = in.byte(kDealMySeatField);
    // The seat number comes from the message, so its range is checked before it is used to look up
    // a hand.
    if (!isSeat(seat)) {
        logWrongSeat();
        return MSG_IGNORED;
    }
    const HandPtr hand = model->getHand(seat);
    // A deal without my hand cannot be played: resynchronise the round.
    if (!hand) {
        logMissingHand(seat);
        return MSG_INVALID;
    }
    if (hand->isHidden()) return MSG_IGNORED;
    client.setGameModel(in.int64(kDealGameIdField), model);
    model->resetTimers();
    client.setClientAction(ClientActionPtr(new NewGameAction(1)));
    takeMySeat(client, seat);
    // AGS_Gaming::prepare reads the seat and the model from the client, so the state changes only
    // after both are in place.
    setSessionState(STATE_GAMING);
    return MSG_DONE;
}
