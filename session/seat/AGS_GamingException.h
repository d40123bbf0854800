#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// State 66 of a seat: the client lost track during a round and asks the
// server for the whole round again (game sync request 0x31), at most three
// times 2.5 s apart, then gives up to the session exception.
class AGS_GamingException : public GameState {
public:
    static constexpr int kRetryMs = 2500;
    static constexpr int kRejoinWaitMs = 5000;
    static constexpr int32_t kMaxTries = 3;
    static constexpr int32_t kTimeoutTag = 0;

    using GameState::GameState;

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

    int32_t getTries() const { return tries_; }
    uint8_t getRejoin() const { return rejoin_; }

private:
    void sendGameSync();

    int32_t tries_ = 0;
    uint8_t rejoin_ = 0;
};
