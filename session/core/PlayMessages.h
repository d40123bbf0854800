#pragma once
#include <cstdint>

#include "model/MessageTypes.h"

// Stages of the game end notice (field 0).
enum GameEndStage : uint8_t {
    GAME_ENDED_UNSETTLED = 1,  // no settlement follows
    GAME_ENDED_SETTLING = 2,   // the settlement follows
};

// Fields of the deal and the game sync that the states read themselves.
constexpr int kDealMySeatField = 37;
constexpr int kDealGameIdField = 41;
