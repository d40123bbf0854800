#pragma once
#include <cstdint>

#include "session/core/GameState.h"

// The base of the tournament seat's two exception states: each asks the
// server where the registration or the user stands, repeats its request
// every 10 s three times, then pauses 30 s and starts again with the sync
// request, without end, until an answer moves it on.
class TourResyncState : public GameState {
public:
    static constexpr int kReplyMs = 10000;
    static constexpr int kPauseMs = 30000;
    static constexpr int32_t kTriesBeforePause = 3;
    enum Tag : int32_t { TAG_SYNC = 0, TAG_STATE = 1, TAG_PAUSE = 2 };

    using GameState::GameState;

    void prepare() override;
    void onTimeout(int32_t tag) override;

    bool isRejoin() const { return rejoin_; }
    int32_t getTries() const { return tries_; }

protected:
    // The sync request (tag 0) and, where the state has it, the tournament
    // state request (tag 1).
    virtual void sendSync() = 0;
    virtual void sendStateRequest() {}
    // One more try: the request, its reply wait, and a SyncAction for the
    // views (rejoin as given, flag the try's number).
    void sendRequest(int16_t type, int32_t id, int32_t tag, bool rejoin);

    bool rejoin_ = false;
    int32_t tries_ = 0;

private:
    void retryOrPause(void (TourResyncState::*send)());
};
