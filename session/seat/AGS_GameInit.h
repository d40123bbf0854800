#pragma once
#include "session/core/GameState.h"

// State 48: the seat waits for the deal and builds the round model from it.
class AGS_GameInit : public GameState {
public:
    static constexpr int kWaitMs = 5000;

    using GameState::GameState;

    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;
};
