/*
 * Runs the exchange with the server that starts an observation. A first entry sends an observe
 * request at once; an entry from another state sends a stop, and the observe request follows on
 * its reply or after 5 seconds. A grant leads to the wait for the deal, while a refusal or 10
 * seconds of silence closes the client. stopPending_ tells which of the two requests a reply
 * belongs to.
 */
#include "session/observer/OGS_RequestObserve.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/observer/ObserverGameClient.h"
#include "session/observer/ObserverSteps.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/SyncAction.h"
#include "vtl/Log.h"


namespace {
// A reply without its code counts as a refusal, never as a grant.
constexpr uint8_t kNoReplyCode = 0xFF;
}  // namespace

OGS_RequestObserve::OGS_RequestObserve(GameClient& client, int32_t id) : GameState(client, id) {}

// Null when the client is not an observer; the callers then send nothing but still start their
// timers.
ObserverGameClient* OGS_RequestObserve::observer() const {
    return dynamic_cast<ObserverGameClient*>(&getClient());
}

void OGS_RequestObserve::prepare() { stopPending_ = false; }

// The try number is not reset on entry, so it counts through the life of the state: 1 for the
// first request, 2 for the one after a stop. The timer starts even if the request did not go out,
// so a failed send ends like an unanswered one.
void OGS_RequestObserve::sendObserve() {
    stopPending_ = false;
    ++tries_;
    if (ObserverGameClient* client = observer())
        client->sendObserveRequest(ObserverGameClient::APPLY_OBSERVE, tries_);
    startTimer(kObserveWaitMs, TAG_OBSERVE);
}

void OGS_RequestObserve::sendStop() {
    getClient().setClientAction(ClientActionPtr(new SyncAction(SyncAction::SYNC_SESSION, 1, 1)));
    stopPending_ = true;
    if (ObserverGameClient* client = observer())
        client->sendObserveRequest(ObserverGameClient::APPLY_STOP,
                                   ObserverGameClient::STOP_TO_OBSERVE_AGAIN);
    startTimer(kStopWaitMs, TAG_STOP);
}

void OGS_RequestObserve::giveUp() {
    getClient().close(firstAttempt_ ? CloseReason::ObserveRefused : CloseReason::ObserveRefusedAgain,
                      std::wstring());
}

// No previous state means that the client has just started and has no observation to stop.
void OGS_RequestObserve::onEnter(GameState* previous) {
    if (previous)
        sendStop();
    else
        sendObserve();
}

void OGS_RequestObserve::onLeave(GameState* next) {
    // From now on a refusal closes with ObserveRefusedAgain, as the user has already been past
    // this state once.
    firstAttempt_ = false;
    if (!stopPending_) return;
    const bool failed = !next || next->getId() == STATE_TO_BE_DESTROYED;
    getClient().setClientAction(ClientActionPtr(
        new SyncAction(SyncAction::SYNC_SESSION, 0, failed ? SyncAction::kFailed : SyncAction::kSucceeded)));
}

void OGS_RequestObserve::onTimeout(int32_t tag) {
    switch (tag) {
    case TAG_OBSERVE:
        VTL_LOG(vtl::kLogInfo) << "Timeout to request observe!";
        giveUp();
        break;
    case TAG_STOP:
        VTL_LOG(vtl::kLogInfo) << "Timeout to stop observe!";
        // A lost stop reply does not end the attempt; the observe request goes out regardless.
        sendObserve();
        break;
    default: break;
    }
}

bool OGS_RequestObserve::accept(const vtl::Message&, int match) { return observerAccepts(match); }

int OGS_RequestObserve::process(const vtl::Message& message) {
    if (message.getType() != MSG_OBSERVE_REPLY) return MSG_IGNORED;
    const uint8_t code = FieldReader(message, "observe reply").byte(0, kNoReplyCode);
    // Whatever its code, this reply answers the stop: even a 0 must not be taken as a grant, since
    // no observe request is out yet.
    if (stopPending_) {
        VTL_LOG(vtl::kLogInfo) << "REP_OS_OBSERVE rep " << static_cast<int>(code) << " for my stop apply!";
        sendObserve();
        return MSG_DONE;
    }
    VTL_LOG(vtl::kLogInfo) << "REP_OS_OBSERVE rep " << static_cast<int>(code);
    switch (code) {
    case REPLY_GRANTED: setSessionState(STATE_GAME_INIT); break;
    case REPLY_STOP_FIRST: sendStop(); break;
    // Also reached by a reply without a code, which reads as 0xFF.
    default: giveUp(); break;
    }
    return MSG_DONE;
}
