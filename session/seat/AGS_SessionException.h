#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// State 65 of a seat: the client asks where its session stands (session sync
// request 0x87) and follows the answer, or gives the session up.
class AGS_SessionException : public GameState {
public:
    static constexpr int kRetryMs = 5000;
    static constexpr int32_t kTimeoutTag = 0;

    using GameState::GameState;

    // The client drops the round and its record and asks the server.
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    void sendSessionSync();
    // A tournament session goes to the tournament exception; any other closes.
    void giveUpSession();
    int processSessionSync(const vtl::Message& message);
    bool isTournamentSession() const;
};
