#pragma once
#include "session/core/GS_Gaming.h"

// State 49 of an observer: the round in play as a player follows it, with
// no reply waits and no options. When it loses track it observes again.
class OGS_Gaming : public GS_Gaming {
public:
    using GS_Gaming::GS_Gaming;

    int process(const vtl::Message& message) override;
    // The watchdog: observe again.
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;

private:
    // The watched session is over: the views see the round end without a
    // settlement and the observer closes. A tournament observer has no state
    // to wait for the next table session in, so it closes as well.
    int endObservedSession();
};
