#pragma once
#include "session/core/GameState.h"

// State 37 of a ring-game seat: a rest between games, without a limit.
class AGS_Rest : public GameState {
public:
    using GameState::GameState;

    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;
    // The client drops the game-over record of the game before the rest.
    void onLeave(GameState* next) override;
};
