#pragma once
#include <cstdint>

// Answers of the ready and go-on questions (ready answer field 2, its
// acknowledgement field 0).
enum ReadyAnswer : uint8_t {
    ANSWER_READY = 1,
    ANSWER_NOT_READY = 2,
    ANSWER_LEAVE = 3,
};

// Join reply results that put the user on the waiting list.
inline bool isJoinAccepted(uint8_t result) { return result == 0 || result == 3; }
