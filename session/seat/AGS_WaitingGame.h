#pragma once
#include "session/core/GameState.h"

// State 34: the seat waits for the server to start the next game of the
// session.
class AGS_WaitingGame : public GameState {
public:
    static constexpr int kWaitMs = 10000;

    using GameState::GameState;

    // The client drops the finished game and waits 10 s (tag 0).
    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    int processSessionNotice(const vtl::Message& message);
};

// What entering a wait for the next session or game does: the client drops
// what is left of the previous game (round model, game-over record) and the
// state waits 10 s (tag 0).
void dropFinishedGameAndWait(GameState& state);
