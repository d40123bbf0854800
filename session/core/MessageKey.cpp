/*
 * Reduces a session and a server message to the same set of identifiers and tells how far apart
 * the two are. match goes from the narrowest identifier, the game, outward to session, tournament,
 * series and game type, and stops at the first level that settles the answer. The bits gathered on
 * the way record what differed at the game, session and tournament levels.
 */
#include "session/core/MessageKey.h"

#include "model/MessageTypes.h"

namespace {
// Turns a negative id into 0, so that match needs to know only two cases: 0 for not named, above 0
// for named.
template <class T>
T positiveOrZero(T value) {
    return value < 0 ? 0 : value;
}
}  // namespace

SessionKey SessionKey::of(const vtl::ActiveSession& session) {
    SessionKey key;
    key.GameID = session.getGameID();
    key.SessionID = session.getSessionID();
    // Without a tournament record both ids stay 0, which match takes as a session outside any
    // tournament.
    if (const auto& tournament = session.getTournamentRecord()) {
        key.TourID = positiveOrZero(tournament->getTourID());
        key.SeriesID = positiveOrZero(tournament->getSeriesID());
    }
    key.GameTypeID = session.getGameTypeId();
    return key;
}

MessageKey MessageKey::read(const vtl::Message& message) {
    MessageKey key;
    key.type = message.getType();
    key.GameTypeID = positiveOrZero(message.getGameTypeID());
    key.SeriesID = positiveOrZero(message.getSeriesID());
    key.TourID = positiveOrZero(message.getTourID());
    key.SessionID = positiveOrZero(message.getSessionID());
    key.GameID = positiveOrZero(message.getGameID());
    return key;
}

bool MessageKey::needsGameClient() const {
    // These two types are accepted before the ranges are looked at. Of the others, 0x5B is
    // refused, 0x5C passes, and 0xCA and above are refused.
    if (type == MSG_TOUR_LIST || type == MSG_AWARD_NOTICE) return true;
    if ((type >= 0x3C && type <= 0x5B) || (type >= 0x7C && type <= 0x7D) ||
        (type >= 0xB4 && type <= 0xC5))
        return false;
    return type < 0xCA;
}

int MessageKey::match(const SessionKey& session) const {
    // The same game settles it at once; the other identifiers are not compared.
    if (GameID > 0 && session.GameID == GameID) return 0;
    int bits = 0;
    if (GameID > 0)
        bits |= session.GameID == 0 ? NEW_GAME : OTHER_GAME;
    else if (session.GameID > 0)
        bits |= NO_GAME;

    // Example: a message for session 77 and game 9002, held against session 77 in game 9001,
    // returns OTHER_GAME alone, 0x100.
    if (SessionID > 0 && session.SessionID == SessionID) return bits;
    if (SessionID > 0)
        bits |= session.SessionID == 0 ? SESSION_ID_NEW : OTHER_SESSION;
    else if (session.SessionID > 0)
        bits |= NO_SESSION;

    if (TourID > 0) {
        if (session.TourID == TourID) return bits;
        // Two different tournaments never match. A session without one goes on with
        // TOURNAMENT_NEW, but must still agree on the series or, when neither side has a series,
        // on the game type.
        if (session.TourID != 0) return -1;
        bits |= TOURNAMENT_NEW;
    } else if (session.TourID > 0) {
        return -1;
    }

    if (SeriesID > 0) return session.SeriesID == SeriesID ? bits : -1;
    if (session.SeriesID != 0) return -1;

    // The last resort, with no series on either side: the game type must be named and equal, so
    // two zeros do not match.
    return GameTypeID > 0 && GameTypeID == session.GameTypeID ? bits : -1;
}
