/*
 * Gets a lost round back by asking for a game sync and building a new model from the answer. After
 * a session exception it first waits for a sync without asking; otherwise it asks at once. On both
 * paths a timeout repeats the request until the tries are used up. The views follow the progress
 * through SyncAction, and onLeave sends the last one with the outcome.
 */
#include "session/seat/AGS_GamingException.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/seat/SeatSync.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/core/SyncAction.h"
#include "vtl/Log.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_GAMING_EXCEPTION, stateMaker<AGS_GamingException>());
}  // namespace

void AGS_GamingException::prepare() {
    tries_ = 0;
    rejoin_ = 0;
}

void AGS_GamingException::sendGameSync() {
    GameClient& client = getClient();
    // Counted before sending, so a request that could not be made also uses up a try and the
    // retries come to an end.
    ++tries_;
    const SessionInfoPtr info = client.getSessionInfo();
    vtl::MessagePtr request = createHostMessage(MSG_GAME_SYNC_REQUEST);
    if (request && info && client.getSession()) {
        request->setInt64(3, client.getSession()->getGameID());
        sendToServer(*request, info->serverAddress);
    } else {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "cannot send the game sync request, try " << tries_;
    }
    // Started even when nothing was sent, so the next try or the move to the session exception
    // still comes.
    startTimer(kRetryMs, kTimeoutTag);
    client.setClientAction(ClientActionPtr(new SyncAction(SyncAction::SYNC_GAME, 0, tries_)));
}

void AGS_GamingException::onEnter(GameState* previous) {
    GameClient& client = getClient();
    client.setGameOverRecord(GameOverRecordPtr());
    // tries_ stays 0 on this path, so three requests can still follow the first wait: 5000 + 3 *
    // 2500 = 12500 ms until giving up, against 7500 ms when the request goes out at once.
    if (previous && previous->getId() == STATE_SESSION_EXCEPTION) {
        rejoin_ = 1;
        client.setClientAction(ClientActionPtr(new SyncAction(SyncAction::SYNC_GAME, 1, 1)));
        startTimer(kRejoinWaitMs, kTimeoutTag);
        return;
    }
    sendGameSync();
}

void AGS_GamingException::onTimeout(int32_t tag) {
    if (tag != kTimeoutTag) return;
    if (tries_ >= kMaxTries)
        setSessionState(STATE_SESSION_EXCEPTION);
    else
        sendGameSync();
}

int AGS_GamingException::process(const vtl::Message& message) {
    if (message.getType() != MSG_GAME_SYNC) return MSG_IGNORED;
    GameClient& client = getClient();
    GameModelPtr model = GameModel::fromMessage(message, &client);
    FieldReader in(message, "game sync");
    const uint8_t seat = in.byte(kDealMySeatField);
    // A round without my hand cannot be played: wait for the next try.
    if (!model || (isSeat(seat) && !model->getHand(seat))) {
        logMissingHand(seat);
        return MSG_IGNORED;
    }
    client.setGameModel(in.int64(kDealGameIdField), model);
    model->recountVisibleTiles();
    // Passes 0 where the deal in AGS_GameInit passes 1, so the views can tell a resumed round from
    // a new one.
    client.setClientAction(ClientActionPtr(new NewGameAction(0)));
    if (!isSeat(seat))
        logWrongSeat();
    else
        takeMySeat(client, seat);
    setSessionState(STATE_GAMING);
    return MSG_DONE;
}

void AGS_GamingException::onLeave(GameState* next) {
    // A null next state or the session exception is reported as a failed sync.
    const bool synced = next && next->getId() != STATE_SESSION_EXCEPTION;
    getClient().setClientAction(ClientActionPtr(new SyncAction(
        SyncAction::SYNC_GAME, rejoin_, synced ? SyncAction::kSucceeded : SyncAction::kFailed)));
}
