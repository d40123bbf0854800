/*
 * Finds out where the session stands by asking the server, and moves to the state that fits the
 * reply. While no reply comes, a ring seat asks again every five seconds with no count of tries,
 * whereas a tournament seat gives up at the first timeout. The sync answer can only end the
 * search; the session sync carries the session's actual position. onLeave tells the views how it
 * went.
 */
#include "session/seat/AGS_SessionException.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/core/SyncAction.h"
#include "session/seat/SeatRequests.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_SESSION_EXCEPTION, stateMaker<AGS_SessionException>());
// Field 0 of the session sync: the server no longer keeps the session.
constexpr uint8_t kSessionGone = 2;

// Where the server's state code of the session (field 13) sends the client.
int32_t nextStateOf(uint8_t serverState) {
    switch (serverState) {
    case 1:
    case 2: return STATE_WAITING_GAME;
    // onEnter has dropped the round model, so a running round goes through the gaming exception,
    // which fetches it again.
    case 3: return STATE_GAMING_EXCEPTION;
    case 4: return STATE_GAME_OVER;
    case 5: return STATE_WAITING_REBUY;
    case 6: return STATE_WAITING_GOON_ACK;
    case 10: return STATE_REST;
    // Not a state to go to: processSessionSync handles -1 like a session the server no longer
    // keeps.
    default: return -1;
    }
}
}  // namespace

bool AGS_SessionException::isTournamentSession() const { return getClient().isTournament(); }

void AGS_SessionException::sendSessionSync() {
    GameClient& client = getClient();
    const int64_t sessionId = sessionSessionId(client);
    sendSessionRequest(client, MSG_SESSION_SYNC_REQUEST,
                       [&](vtl::Message& request) { request.setInt64(0, sessionId); });
    // Starts whatever became of the request, so a lost one leads to another try or to giving up.
    startTimer(kRetryMs, kTimeoutTag);
    client.setClientAction(ClientActionPtr(new SyncAction(SyncAction::SYNC_SESSION, 1, 1)));
}

void AGS_SessionException::giveUpSession() {
    if (isTournamentSession())
        setSessionState(STATE_TOURNAMENT_EXCEPTION);
    else
        getClient().close(CloseReason::SessionLost, std::wstring());
}

void AGS_SessionException::onEnter(GameState*) {
    GameClient& client = getClient();
    client.setGameModel(0, GameModelPtr());
    client.setGameOverRecord(GameOverRecordPtr());
    sendSessionSync();
}

void AGS_SessionException::onTimeout(int32_t tag) {
    if (tag != kTimeoutTag) return;
    if (isTournamentSession())
        giveUpSession();
    else
        sendSessionSync();
}

bool AGS_SessionException::accept(const vtl::Message&, int match) {
    return matchHasNoSessionBits(match);
}

int AGS_SessionException::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_SESSION_SYNC_ANSWER:
        // A nonzero value gives the session up. With 0 the state stays and its timer runs on until
        // the session sync arrives.
        if (FieldReader(message, "session sync answer").byte(0) != 0) giveUpSession();
        return MSG_DONE;
    case MSG_SESSION_SYNC: return processSessionSync(message);
    default: return MSG_IGNORED;
    }
}

int AGS_SessionException::processSessionSync(const vtl::Message& message) {
    GameClient& client = getClient();
    // Replaced before the target is chosen, so the next state finds the new session info.
    client.setSessionInfo(SessionInfo::fromSessionSync(message));
    FieldReader in(message, "session sync");
    // Field 0 outranks field 13: with 2 in field 0, a server state of 4 still gives -1, while with
    // any other value there it leads to STATE_GAME_OVER.
    const int32_t next = in.byte(0) == kSessionGone ? -1 : nextStateOf(in.byte(13));
    if (next >= 0) {
        setSessionState(next);
        return MSG_DONE;
    }
    if (isTournamentSession()) {
        // The ID is cleared before applySessionInfo gets the info, so the ended session's ID is
        // not passed on.
        if (SessionInfoPtr info = client.getSessionInfo()) info->SessionID = 0;
        client.applySessionInfo(client.getSessionInfo().get());
        setSessionState(STATE_WAITING_SESSION);
    } else {
        client.close(CloseReason::SessionOver, std::wstring());
    }
    return MSG_DONE;
}

void AGS_SessionException::onLeave(GameState* next) {
    const int32_t id = next ? next->getId() : -1;
    // A null next state, the end of the client's states and the tournament exception count as
    // failure; a move to another state means the server's reply was followed.
    const bool followed = next && id != STATE_TO_BE_DESTROYED && id != STATE_TOURNAMENT_EXCEPTION;
    getClient().setClientAction(ClientActionPtr(new SyncAction(
        SyncAction::SYNC_SESSION, 1, followed ? SyncAction::kSucceeded : SyncAction::kFailed)));
}
