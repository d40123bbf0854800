#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// State 2 of a tournament seat: sends the registration and waits for the
// reply. A refusal, or no reply within 30 s, goes back to the buy-in.
class TGS_Registering : public GameState {
public:
    static constexpr int kReplyMs = 30000;
    static constexpr int32_t kReplyTag = 0;

    using GameState::GameState;

    // Registers with the buy-in's text and ticket flag when coming from it.
    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

    uint8_t getReplyCode() const { return replyCode_; }

private:
    uint8_t replyCode_ = 0;
};
