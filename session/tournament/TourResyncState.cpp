/*
 * Runs the retry cycle shared by the resynchronising states. Each request starts a timer whose tag
 * tells onTimeout which request to repeat, and tries_ decides between another send and the long
 * pause.
 */
#include "session/tournament/TourResyncState.h"

#include "session/core/GameClient.h"
#include "session/core/SyncAction.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"

void TourResyncState::prepare() {
    rejoin_ = false;
    tries_ = 0;
}

void TourResyncState::sendRequest(int16_t type, int32_t id, int32_t tag, bool rejoin) {
    // The try counts and the timer starts even when the request could not go out, so a failed send
    // is repeated like an unanswered one.
    ++tries_;
    sendIdRequest(getClient(), type, id);
    startTimer(kReplyMs, tag);
    getClient().setClientAction(ClientActionPtr(new SyncAction(kTourSyncType, rejoin, tries_)));
}

void TourResyncState::retryOrPause(void (TourResyncState::*send)()) {
    // After the first and second try the count is 1 or 2 and the request is sent again; after the
    // third it is 3 and the pause begins.
    if (tries_ >= kTriesBeforePause)
        startTimer(kPauseMs, TAG_PAUSE);
    else
        (this->*send)();
}

void TourResyncState::onTimeout(int32_t tag) {
    switch (tag) {
    case TAG_SYNC: retryOrPause(&TourResyncState::sendSync); break;
    case TAG_STATE: retryOrPause(&TourResyncState::sendStateRequest); break;
    case TAG_PAUSE:
        tries_ = 0;
        sendSync();
        break;
    default: break;
    }
}
