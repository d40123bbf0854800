#pragma once
#include "session/core/GameState.h"

// State 4, the last state of every kind of client: it ignores every message
// until the host drops the session.
class GS_ToBeDestroyed : public GameState {
public:
    using GameState::GameState;

    int process(const vtl::Message& message) override;
};
