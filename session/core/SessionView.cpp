/*
 * Turns updates of the session record into calls on the client, asking for the state change before
 * passing the update on.
 */
#include "session/core/SessionView.h"

#include "session/core/GameClient.h"

void SessionView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    vtl::ActiveSession* session = client_.getSession();
    // Comparing the codes keeps an update with an unchanged code from entering the same state
    // again.
    if ((flags & vtl::ActiveSession::StateChanged) && session &&
        session->getStateCode() != client_.getStateId())
        client_.changeState(session->getStateCode());
    client_.onSessionUpdate(flags);
}
