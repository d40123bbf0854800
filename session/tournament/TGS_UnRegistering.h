#pragma once
#include "session/core/GameState.h"

// State 19 of a tournament seat: withdraws the registration (the table's
// leave button). A refusal, or no reply within 5 s, returns to waiting.
class TGS_UnRegistering : public GameState {
public:
    static constexpr int kReplyMs = 5000;
    static constexpr int32_t kReplyTag = 0;

    using GameState::GameState;

    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;
};
