#pragma once
#include <cstdint>

#include "session/core/GameState.h"

class ObserverGameClient;

// State 3 of an observer: asks the server to let the user watch. A client
// that comes back here from another state first stops the observation it
// lost track of, then observes again.
class OGS_RequestObserve : public GameState {
public:
    static constexpr int kObserveWaitMs = 10000;
    static constexpr int kStopWaitMs = 5000;
    enum Tag : int32_t { TAG_OBSERVE = 0, TAG_STOP = 1 };
    // Field 0 of the observe reply.
    enum ReplyCode : uint8_t { REPLY_GRANTED = 0, REPLY_STOP_FIRST = 1 };

    OGS_RequestObserve(GameClient& client, int32_t id);

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

    bool isStopPending() const { return stopPending_; }
    bool isFirstAttempt() const { return firstAttempt_; }
    int32_t getTries() const { return tries_; }

private:
    void sendObserve();
    void sendStop();
    void giveUp();
    ObserverGameClient* observer() const;

    bool stopPending_ = false;
    bool firstAttempt_ = true;
    int32_t tries_ = 0;
};
