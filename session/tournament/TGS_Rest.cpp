/*
 * Holds the seat during a break until a session notice ends it. The notice leads either to the
 * next game of the same session or, when the session is over, to waiting for a new one. Other
 * messages are answered as invalid and leave the state unchanged.
 */
#include "session/tournament/TGS_Rest.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"

void TGS_Rest::onLeave(GameState*) { getClient().setGameOverRecord(GameOverRecordPtr()); }

bool TGS_Rest::accept(const vtl::Message&, int match) { return matchHasNoSessionBits(match); }

int TGS_Rest::process(const vtl::Message& message) {
    if (message.getType() != MSG_SESSION_NOTICE) return MSG_INVALID;
    switch (FieldReader(message, "session notice").byte(0)) {
    case NOTICE_REST_OVER: setSessionState(STATE_WAITING_GAME); return MSG_DONE;
    case NOTICE_SESSION_OVER:
        // The old session info is dropped before the wait begins, so the ended session is not
        // carried into it.
        getClient().setSessionInfo(SessionInfoPtr());
        setSessionState(STATE_WAITING_SESSION);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
