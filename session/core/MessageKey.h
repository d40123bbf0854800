#pragma once
#include <cstdint>

#include "vtl/ActiveSession.h"
#include "vtl/Message.h"

// The identifiers a session is matched on: its game, its own id, its
// tournament and series (0 without a tournament record) and its game type.
struct SessionKey {
    int64_t GameID = 0;
    int64_t SessionID = 0;
    int32_t TourID = 0;
    int32_t SeriesID = 0;
    int32_t GameTypeID = 0;

    static SessionKey of(const vtl::ActiveSession& session);
};

// The routing key of a server message. Each identifier is 0 (not named by
// the message) or positive.
struct MessageKey {
    // Match bits: how far the message's identifiers are from a session's.
    enum MatchBits : int {
        NEW_GAME = 0x001,        // names a game; the session has none
        SESSION_ID_NEW = 0x002,  // names a session; the session has no id yet
        TOURNAMENT_NEW = 0x004,  // names a tournament; the session has none
        NO_GAME = 0x010,         // names no game; the session is in one
        NO_SESSION = 0x020,      // names no session; the session has an id
        OTHER_GAME = 0x100,      // names another game than the session's
        OTHER_SESSION = 0x200,   // names another session
        SESSION_BITS = SESSION_ID_NEW | NO_SESSION | OTHER_SESSION,
    };

    int16_t type = 0;
    int32_t GameTypeID = 0;
    int32_t SeriesID = 0;
    int32_t TourID = 0;
    int64_t SessionID = 0;
    int64_t GameID = 0;

    static MessageKey read(const vtl::Message& message);

    // Whether a message of this type is for a game client at all.
    bool needsGameClient() const;

    // -1 when the message is not for the session; otherwise the match value,
    // 0 being the session's very game and smaller values closer matches.
    int match(const SessionKey& session) const;
    int match(const vtl::ActiveSession& session) const { return match(SessionKey::of(session)); }
};

// The message names the client's session, or names none while the session
// has no id: the match has none of the session bits.
inline bool matchHasNoSessionBits(int match) { return (match & MessageKey::SESSION_BITS) == 0; }

// The message names the session's game, or names a session while the user's
// has no id yet (the states before a table session is known).
inline bool matchIsOwnOrNewSession(int match) {
    return match == 0 || match == MessageKey::SESSION_ID_NEW;
}
