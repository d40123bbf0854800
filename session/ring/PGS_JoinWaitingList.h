#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// State 1: asks the server to put the user on the game type's waiting list
// with the chosen amount and waits 10 s for the reply.
class PGS_JoinWaitingList : public GameState {
public:
    static constexpr int kReplyMs = 10000;
    static constexpr int32_t kJoinWithAmount = 1;

    using GameState::GameState;

    int64_t getAmount() const { return amount_; }
    uint8_t getJoinResult() const { return joinResult_; }

    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

private:
    void join();

    int64_t amount_ = 0;
    uint8_t joinResult_ = 0;
};
