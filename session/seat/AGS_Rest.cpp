/*
 * Holds a ring seat between games until a session notice says the rest is over, then moves on to
 * waiting for the next game. The state starts no timer of its own.
 */
#include "session/seat/AGS_Rest.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat}, STATE_REST,
                                      stateMaker<AGS_Rest>());
}  // namespace

bool AGS_Rest::accept(const vtl::Message&, int match) { return matchHasNoSessionBits(match); }

int AGS_Rest::process(const vtl::Message& message) {
    // The type is tested first, so field 0 is read only from a session notice.
    if (message.getType() != MSG_SESSION_NOTICE ||
        FieldReader(message, "session notice").byte(0) != NOTICE_REST_OVER)
        return MSG_INVALID;
    setSessionState(STATE_WAITING_GAME);
    return MSG_DONE;
}

void AGS_Rest::onLeave(GameState*) { getClient().setGameOverRecord(GameOverRecordPtr()); }
