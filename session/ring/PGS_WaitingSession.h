#pragma once
#include "session/core/GameState.h"

// State 33: the ready question is over; the server is to announce the new
// table session. Entering it drops the finished game and waits 10 s, as the
// wait for the next game does.
class PGS_WaitingSession : public GameState {
public:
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
