/*
 * Finds out from the server whether a registration still waits for its tournament. The sync
 * request goes out by series or by tournament id, the base class repeats it on its timer, and
 * answer 1 returns the seat to the ordinary waiting state. Answer 2 changes nothing, so the timer
 * keeps asking.
 */
#include "session/tournament/TGS_WaitingTournamentException.h"

#include "model/FieldReader.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"

void TGS_WaitingTournamentException::onEnter(GameState* previous) {
    // Returning here also skips the timer that sendRequest starts, so no retry cycle runs on this
    // path.
    if (previous && previous->getId() != STATE_WAITING_TOURNAMENT) return;
    rejoin_ = true;
    sendSync();
}

void TGS_WaitingTournamentException::sendSync() {
    GameClient& client = getClient();
    vtl::ActiveSession* session = client.getSession();
    if (session && session->isSeriesEntry())
        sendRequest(MSG_SERIES_SYNC_REQUEST, sessionSeriesId(client), TAG_SYNC, true);
    else
        sendRequest(MSG_TOUR_SYNC_REQUEST, sessionTourId(client), TAG_SYNC, true);
}

bool TGS_WaitingTournamentException::accept(const vtl::Message& message, int) {
    return message.getType() == MSG_TOUR_SYNC_ANSWER || message.getType() == MSG_SERIES_SYNC_ANSWER;
}

int TGS_WaitingTournamentException::process(const vtl::Message& message) {
    // Both answer types let in by accept carry the same result codes in field 0, so one switch
    // serves them.
    switch (FieldReader(message, "sync answer").byte(0)) {
    case TOUR_SYNC_WAITING: setSessionState(STATE_WAITING_TOURNAMENT); return MSG_DONE;
    case TOUR_SYNC_KEEP_WAITING: return MSG_DONE;
    default: return MSG_IGNORED;
    }
}
