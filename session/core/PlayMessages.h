#pragma once
#include <cstdint>

// Message types of a round in play and of the resynchronisations.
enum PlayMessageType : int16_t {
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
};

// Stages of the game end notice (field 0).
enum GameEndStage : uint8_t {
    GAME_ENDED_UNSETTLED = 1,  // no settlement follows
    GAME_ENDED_SETTLING = 2,   // the settlement follows
};

// Fields of the deal and the game sync that the states read themselves.
constexpr int kDealMySeatField = 37;
constexpr int kDealGameIdField = 41;
