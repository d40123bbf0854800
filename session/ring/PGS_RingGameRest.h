#pragma once
#include <cstdint>

#include "session/core/GameState.h"
#include "session/core/SecondTimers.h"

// State 20: the session is over and the user rests at the table; the user may
// continue (back onto the waiting list), leave the table, or buy more chips.
class PGS_RingGameRest : public GameState {
public:
    static constexpr int kReplyMs = 5000;
    // Field 4 of the rest choice.
    static constexpr int32_t kContinue = 1;
    static constexpr int32_t kLeaveTable = 2;

    PGS_RingGameRest(GameClient& client, int32_t id);

    // Each is false, nothing sent, while a request is pending or when it could
    // not go out.
    bool continuePlaying();
    bool leaveTable();
    bool requestRebuy(int64_t amount);

    void chooseRebuy();
    void clearRebuyChoice();
    bool isRebuyChosen() const { return rebuyChosen_; }

    bool isRequestPending() const { return requestPending_; }
    int32_t getSecondsResting() const { return counter_.seconds; }
    bool hasLeft() const { return left_; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    // Also messages that name a session while the user's has no id yet.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    bool sendRestChoice(int32_t choice);
    // Starts the reply wait of a request that went out.
    bool awaitReply(bool sent);
    int processRestReply(const vtl::Message& message);
    int processRebuyResult(const vtl::Message& message);

    bool requestPending_ = false;
    SecondsCounter counter_;
    bool rebuyChosen_ = false;
    bool left_ = false;
};
