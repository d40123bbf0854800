#pragma once
#include <cstdint>

#include "session/core/MessageKey.h"

// Message types of the ring seat's protocol outside play.
enum RingMessageType : int16_t {
    MSG_JOIN_REQUEST = 0x66,
    MSG_JOIN_REPLY = 0x67,
    MSG_LEAVE_REQUEST = 0x68,
    MSG_LEAVE_REPLY = 0x69,
    MSG_READY_QUESTION = 0x6B,
    MSG_READY_ANSWER = 0x6C,
    MSG_REBUY_QUESTION = 0x6D,
    MSG_REBUY_REQUEST = 0x6E,
    MSG_REBUY_RESULT = 0x6F,
    MSG_ANSWER_ACK = 0x72,
    MSG_SESSION_CANCEL = 0x7B,
    MSG_QUESTION_OVER = 0x7E,
    MSG_REBUY_QUESTION_OVER = 0x7F,
    MSG_SESSION_NOTICE = 0x83,
    MSG_REST_CHOICE = 0xAA,
    MSG_REST_REPLY = 0xAB,
    MSG_AWARD_NOTICE = 0x100,
};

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
