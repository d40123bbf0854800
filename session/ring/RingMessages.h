#pragma once
#include <cstdint>

#include "model/MessageTypes.h"
#include "session/core/MessageKey.h"

// Sub-kinds of the session notice (field 0).
enum SessionNoticeKind : uint8_t {
    NOTICE_NEW_SESSION = 1,
    NOTICE_SESSION_OVER = 4,
    NOTICE_REST_OVER = 9,
    NOTICE_GAME_STARTS = 11,
    NOTICE_RESULT_ACCEPTED = 12,
    NOTICE_RESULT_ANSWERED = 13,
    NOTICE_REST_BEGINS = 14,
};

// What a rebuy request sent during play carries, and its result answers with.
constexpr int32_t kInGameRebuyCode = 0x737;

// Answers of the ready and go-on questions (ready answer field 2, its
// acknowledgement field 0).
enum ReadyAnswer : uint8_t {
    ANSWER_READY = 1,
    ANSWER_NOT_READY = 2,
    ANSWER_LEAVE = 3,
};

// Join reply results that put the user on the waiting list.
inline bool isJoinAccepted(uint8_t result) { return result == 0 || result == 3; }

// The message names the client's session, or names none while the session
// has no id: the match has none of the session bits.
inline bool matchHasNoSessionBits(int match) { return (match & MessageKey::SESSION_BITS) == 0; }

// The message names the session's game, or names a session while the user's
// has no id yet (the states before a table session is known).
inline bool matchIsOwnOrNewSession(int match) {
    return match == 0 || match == MessageKey::SESSION_ID_NEW;
}
