#pragma once
#include <cstdint>
#include <memory>

#include "session/core/GameState.h"
#include "session/core/RelayView.h"
#include "session/core/SecondTimers.h"

// State 16: the user is on the game type's waiting list until the server
// forms a table; the state counts the seconds and lets the user leave.
class PGS_InWaitingList : public GameState {
public:
    static constexpr int kLeaveReplyMs = 5000;

    PGS_InWaitingList(GameClient& client, int32_t id);
    ~PGS_InWaitingList() override;

    // The table movie's exit button. False while a leave is pending or when
    // the request could not go out.
    bool leave();

    bool isLeavePending() const { return leavePending_; }
    int32_t getSecondsWaited() const { return counter_.seconds; }
    bool hasLeft() const { return left_; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    // Also messages that name a session while the user's has no id yet.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    bool leavePending_ = false;
    SecondsCounter counter_;
    std::unique_ptr<WaitingListView> waitingListView_;
    bool left_ = false;
};
