#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// State 64: after a failure while waiting, asks the server to put the user
// back where they were, at most three times, then gives up.
class PGS_WaitingListException : public GameState {
public:
    static constexpr int kReplyMs = 5000;
    static constexpr int32_t kMaxTries = 3;
    static constexpr int32_t kRejoin = 2;

    using GameState::GameState;

    int32_t getTries() const { return tries_; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

private:
    void rejoin();
    void giveUp();

    int32_t tries_ = 0;
};
