/*
 * Turns a client's session kind and state id into a verdict on closing the table. The order of the
 * checks matters: a close that cannot be vetoed comes before everything else, and observers leave
 * at once whatever their state.
 */
#include "windows/frame/ClosePolicy.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "vtl/ActiveSession.h"

bool isCloseBlockedState(int32_t stateId) { return stateId >= 16 && stateId <= 31; }

bool canExitTable(const GameClient* client) {
    return client && !isCloseBlockedState(client->getStateId());
}

CloseVerdict judgeTableClose(bool canVeto, const GameClient* client) {
    if (!canVeto || !client || !client->getSession()) return CloseVerdict::ToolkitDefault;
    const int32_t kind = client->getSession()->getKind();
    if (kind == vtl::ActiveSession::RingObserver || kind == vtl::ActiveSession::TournamentObserver)
        return CloseVerdict::CloseNow;
    const int32_t state = client->getStateId();
    // State 15 closes at once, 16 is ignored and 32 asks first.
    if (state >= 0 && state <= 15) return CloseVerdict::CloseNow;
    if (isCloseBlockedState(state)) return CloseVerdict::Ignore;
    return CloseVerdict::AskFirst;  // no state yet (-1), sessions, games and exceptions
}
