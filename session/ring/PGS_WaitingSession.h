#pragma once
#include "session/core/GameState.h"

// State 33: the ready question is over; the server is to announce the new
// table session.
class PGS_WaitingSession : public GameState {
public:
    static constexpr int kWaitMs = 10000;
    static constexpr int32_t kCancelTextId = 436;

    using GameState::GameState;

    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    // Messages that name a session while the user's has no id yet, too.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    int processNewSession(const vtl::Message& message);
    int processCancel(const vtl::Message& message);
};

// What entering a wait for the next session or game does: the client drops
// what is left of the previous game (round model, game-over record) and the
// state waits 10 s (tag 0).
void dropFinishedGameAndWait(GameState& state);
