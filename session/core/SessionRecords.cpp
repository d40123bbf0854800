/*
 * Reads and changes the host's session record for the module: describes it as text, finds its
 * server, moves it to an exception state or closes it. The exception state is chosen by the
 * session's kind first and by its state code second.
 */
#include "session/core/SessionRecords.h"

#include "session/core/StateIds.h"

using vtl::ActiveSession;

std::string sessionToString(const ActiveSession& session) {
    const int32_t kind = session.getKind();
    const bool tournamentKind = kind == ActiveSession::TournamentSeat ||
                                kind == ActiveSession::TournamentObserver;
    const bool ringKind = kind == ActiveSession::RingSeat || kind == ActiveSession::RingObserver;
    const auto& tournament = session.getTournamentRecord();
    // The record must fit the kind: a ring session needs its ring-game record, and a tournament
    // record does not stand in for it.
    if (!(tournamentKind && tournament) && !(ringKind && session.getRingGameRecord()))
        return "Not valid ";
    return "GameTypeID = " + std::to_string(session.getGameTypeId()) +
           ", TourID = " + std::to_string(tournament ? tournament->getTourID() : 0) +
           ", SeriesID = " + std::to_string(tournament ? tournament->getSeriesID() : 0) +
           ", SessionID = " + std::to_string(session.getSessionID()) +
           ", GameID = " + std::to_string(session.getGameID());
}

namespace {

// An observer has no exception state of its own; whatever the code was, it goes back to requesting
// to observe.
int32_t observerException(int32_t) { return STATE_REQUEST_OBSERVE; }

// STATE_WAITING_SESSION counts as part of the waiting list here, whereas a tournament seat in that
// state gets the tournament exception.
int32_t ringSeatException(int32_t code) {
    if (code == STATE_IN_WAITING_LIST || code == STATE_ARE_YOU_READY ||
        code == STATE_WAITING_SESSION)
        return STATE_WAITING_LIST_EXCEPTION;
    if (isInGameState(code)) return STATE_GAMING_EXCEPTION;
    return STATE_SESSION_EXCEPTION;
}

// -1: the code stays.
int32_t tournamentSeatException(const ActiveSession& session, int32_t code) {
    // Tested first, so a series entry keeps its code even when that lies in the in-game range.
    if (session.isSeriesEntry() || code == STATE_WAITING_TOURNAMENT ||
        code == STATE_UNREGISTERING)
        return -1;
    if (isInGameState(code)) return STATE_GAMING_EXCEPTION;
    if (code == STATE_WAITING_SESSION) return STATE_TOURNAMENT_EXCEPTION;
    return STATE_SESSION_EXCEPTION;
}

}  // namespace

void enterExceptionState(ActiveSession& session) {
    const int32_t code = session.getStateCode();
    // Codes 0 to 15 are left alone. Example: a ring seat at 10 stays there, while one at 50 is in
    // a game and gets STATE_GAMING_EXCEPTION.
    if (code >= 0 && code <= 15) return;
    int32_t next;
    switch (session.getKind()) {
    case ActiveSession::RingObserver:
    case ActiveSession::TournamentObserver: next = observerException(code); break;
    case ActiveSession::RingSeat: next = ringSeatException(code); break;
    // Takes the tournament seat and also any kind not listed above.
    default: next = tournamentSeatException(session, code); break;
    }
    // The -1 of tournamentSeatException ends here, and no state is set.
    if (next >= 0) session.setState(next);
}

void closeSession(ActiveSession& session, CloseReason reason, const std::wstring& text) {
    // Code, reason and text are all written before the update goes out, so that a view reacting to
    // it reads the complete set.
    session.setStateCode(STATE_TO_BE_DESTROYED);
    session.setCloseReason(closeReasonCode(reason));
    session.setCloseText(text);
    session.update(ActiveSession::StateChanged);
}

// The address is written only when true is returned; otherwise the caller's string keeps its old
// content.
bool getSessionServer(const vtl::ActiveSession& session, std::wstring& address) {
    if (const auto& tournament = session.getTournamentRecord()) {
        address = tournament->getServerAddress();
        return true;
    }
    if (const auto& ring = session.getRingGameRecord()) {
        address = ring->getServerAddress();
        return true;
    }
    return false;
}
