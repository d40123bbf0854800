/*
 * Brings a tournament seat back in line with the server after an interruption. Entry sends either
 * a sync or a plain state request, and both paths end in processTournamentState, which stores the
 * server's status and picks the next state. On leaving, the outcome is published as a SyncAction
 * that the client holds.
 */
#include "session/tournament/TGS_TournamentException.h"

#include "model/FieldReader.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/SyncAction.h"
#include "session/seat/SeatRequests.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TournamentGameClient.h"

namespace {
// Field 0 of the tournament state: nothing to apply.
constexpr uint8_t kNothingToApply = 2;
}  // namespace

void TGS_TournamentException::onEnter(GameState* previous) {
    // A null previous state takes the sync path too, just like coming from the tournament wait;
    // from any other state the plain state request is enough.
    if (previous && previous->getId() != STATE_WAITING_TOURNAMENT) {
        sendStateRequest();
        return;
    }
    rejoin_ = true;
    sendSync();
}

void TGS_TournamentException::sendSync() {
    sendRequest(MSG_TOUR_SYNC_REQUEST, sessionTourId(getClient()), TAG_SYNC, true);
}

void TGS_TournamentException::sendStateRequest() {
    sendRequest(MSG_TOUR_STATE_REQUEST, sessionTourId(getClient()), TAG_STATE, false);
}

void TGS_TournamentException::onLeave(GameState* next) {
    TournamentGameClient* client = tournamentClientOf(getClient());
    // Finished is tested first because a finished tournament closes the client: leaving for
    // destruction then counts as success. Without it, a null next state or destruction counts as
    // failure.
    const bool finished = client && client->getStatus().finished;
    const bool failed = !finished && (!next || next->getId() == STATE_TO_BE_DESTROYED);
    getClient().setClientAction(ClientActionPtr(
        new SyncAction(kTourSyncType, rejoin_, failed ? SyncAction::kFailed : SyncAction::kSucceeded)));
}

bool TGS_TournamentException::accept(const vtl::Message& message, int) {
    // The session match is not consulted; the message type alone decides.
    return message.getType() == MSG_TOUR_SYNC_ANSWER || message.getType() == MSG_TOUR_STATE;
}

int TGS_TournamentException::process(const vtl::Message& message) {
    if (message.getType() == MSG_TOUR_STATE) return processTournamentState(message);
    const uint8_t result = FieldReader(message, "tournament sync answer").byte(0);
    // Either way the tournament state follows.
    if (result == TOUR_SYNC_WAITING || result == TOUR_SYNC_KEEP_WAITING) return MSG_DONE;
    return MSG_IGNORED;
}

int TGS_TournamentException::processTournamentState(const vtl::Message& message) {
    FieldReader in(message, "tournament state");
    // Returns before anything is copied, so the held status and the current state stay as they
    // are.
    if (in.byte(0) == kNothingToApply) return MSG_DONE;
    TournamentGameClient* client = tournamentClientOf(getClient());
    if (!client) return MSG_FAILED;
    TournamentStatus& status = client->getStatus();
    // Copied before applying, because applyTournamentStatus takes no argument and has to find the
    // new values in the client.
    copyTournamentState(status, message);
    client->applyTournamentStatus();
    const int32_t tourId = in.int32(1);
    if (tourId > 0) storeTournamentRebuys(tourId, in.int16(5), in.byte(2) != 0);
    // Tested before the finished flag, so a table session above 0 is synchronised first even when
    // the status says finished.
    if (in.int64(3) > 0) {
        setSessionState(STATE_SESSION_EXCEPTION);  // which synchronises the table session
        return MSG_DONE;
    }
    if (status.finished) {
        // The chips are zeroed while the client is still open, before the close.
        setSessionChips(*client, 0);
        client->close(CloseReason::TournamentFinished, std::wstring());
        return MSG_DONE;
    }
    // No table session and not finished: the old session info is cleared, then the seat waits for
    // a new session.
    client->setSessionInfo(SessionInfoPtr());
    setSessionState(STATE_WAITING_SESSION);
    return MSG_DONE;
}
