#pragma once
#include <cstdint>

// The type of every server message and request the module reads or writes.
// Action requests carry the action's code as their type instead.
enum MessageType : int16_t {
    // A round in play and its resynchronisation.
    MSG_GAME_END_NOTICE = 0x1E,
    MSG_GAME_SYNC_REQUEST = 0x31,
    MSG_DEAL = 0x33,
    MSG_DRAW = 0x34,
    MSG_ACTION = 0x36,
    MSG_GAME_OVER = 0x37,
    MSG_GAME_SYNC = 0x38,
    MSG_REJECTION = 0x3B,
    MSG_SESSION_SYNC_REQUEST = 0x87,
    MSG_SESSION_SYNC_ANSWER = 0x88,
    MSG_SESSION_SYNC = 0x8B,

    // Chat and the quit flag.
    MSG_QUIT_FLAG_REQUEST = 0x74,
    MSG_QUIT_FLAG_REPLY = 0x75,
    MSG_CHAT_REQUEST = 0x9A,
    MSG_CHAT = 0x9B,

    // The ring seat outside play.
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

    // Tournaments.
    MSG_TOUR_ACTION = 0x89,
    MSG_TOUR_SYNC_REQUEST = 0x8C,
    MSG_TOUR_SYNC_ANSWER = 0x8D,
    MSG_TOUR_STATE_REQUEST = 0x8E,
    MSG_TOUR_STATE = 0x8F,
    MSG_SERIES_SYNC_REQUEST = 0x90,
    MSG_SERIES_SYNC_ANSWER = 0x91,
    MSG_BUY_IN_QUERY = 0xA0,
    MSG_BUY_IN_ANSWER = 0xA1,
    MSG_REGISTRATION_REQUEST = 0xC6,
    MSG_REGISTRATION_REPLY = 0xC7,
    MSG_TOUR_LIST = 0xEF,

    // Observers.
    MSG_OBSERVE_REQUEST = 0xC8,
    MSG_OBSERVE_REPLY = 0xC9,

    // Diagnostics.
    MSG_LATENCY_ARM = 0x51,
    MSG_PROBE_REQUEST = 0xEB,
    MSG_PROBE_REPLY = 0xEC,
    MSG_LATENCY_REPORT = 0xED,
};

// Sub-kinds of the session notice (MSG_SESSION_NOTICE, field 0).
enum SessionNoticeKind : uint8_t {
    NOTICE_NEW_SESSION = 1,
    NOTICE_SESSION_OVER = 4,
    NOTICE_REST_OVER = 9,
    NOTICE_GAME_STARTS = 11,
    NOTICE_RESULT_ACCEPTED = 12,
    NOTICE_RESULT_ANSWERED = 13,
    NOTICE_REST_BEGINS = 14,
};
