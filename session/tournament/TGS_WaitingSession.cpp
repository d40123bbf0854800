/*
 * Bridges the gap between two tables. Entry clears the session info, game model and game-over
 * record of the last one, and the new-session notice then builds fresh session info and moves the
 * seat on to wait for a game.
 */
#include "session/tournament/TGS_WaitingSession.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/tournament/TourRequests.h"

void TGS_WaitingSession::onEnter(GameState*) {
    GameClient& client = getClient();
    client.setSessionInfo(SessionInfoPtr());
    client.setGameModel(0, GameModelPtr());
    client.setGameOverRecord(GameOverRecordPtr());
}

bool TGS_WaitingSession::accept(const vtl::Message&, int match) { return matchIsOwnOrNewSession(match); }

int TGS_WaitingSession::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_SESSION_NOTICE: {
        FieldReader in(message, "session notice");
        if (in.byte(0) != NOTICE_NEW_SESSION) return MSG_INVALID;
        SessionInfoPtr info(new SessionInfo);
        info->firstId = static_cast<uint32_t>(sessionTourId(getClient()));
        info->SessionID = in.int64(3);
        getClient().setSessionInfo(info);
        setSessionState(STATE_WAITING_GAME);
        return MSG_DONE;
    }
    // The answer is MSG_STATE_CHANGED, not MSG_DONE: the rebuy state entered here has its own
    // handling for this same message type.
    case MSG_REBUY_QUESTION: setSessionState(STATE_WAITING_REBUY); return MSG_STATE_CHANGED;
    default: return MSG_INVALID;
    }
}
