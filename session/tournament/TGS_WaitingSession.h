#pragma once
#include "session/core/GameState.h"

// State 33 of a tournament seat: between two table sessions; waits for the
// next one (or for the server's rebuy question).
class TGS_WaitingSession : public GameState {
public:
    using GameState::GameState;

    // The finished table is dropped.
    void onEnter(GameState* previous) override;
    // The session's own messages, or one naming a session while it has none.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;
};
