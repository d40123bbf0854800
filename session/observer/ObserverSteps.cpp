/*
 * Holds the steps that the observer states share, so that they accept messages by one rule and
 * close alike.
 */
#include "session/observer/ObserverSteps.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"

namespace {
}  // namespace

bool observerAccepts(int match) { return matchHasNoSessionBits(match); }

// For states with no round in play; OGS_Gaming has its own ending, which finishes the round before
// it closes.
int processObservedSessionNotice(GameState& state, const vtl::Message& message) {
    if (FieldReader(message, "session notice").byte(0) != NOTICE_SESSION_OVER) return MSG_IGNORED;
    state.getClient().close(CloseReason::SessionOver, std::wstring());
    return MSG_DONE;
}
