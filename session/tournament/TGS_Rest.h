#pragma once
#include "session/core/GameState.h"

// State 37 of a tournament seat: a break between games, without a limit.
class TGS_Rest : public GameState {
public:
    using GameState::GameState;

    // The last game's result goes with the break.
    void onLeave(GameState* next) override;
    // Messages that name the session, or none while it has no id.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;
};
