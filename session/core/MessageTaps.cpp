/*
 * Keeps the two registered taps and runs both on each message handed to tapMessage.
 */
#include "session/core/MessageTaps.h"

namespace {
// Built on first use, so a tap can be registered even during static initialisation of another
// file.
MessageTap& trackerTap() {
    static MessageTap tap;
    return tap;
}
MessageTap& latencyTap() {
    static MessageTap tap;
    return tap;
}
}  // namespace

void setTrackerTap(MessageTap tap) { trackerTap() = std::move(tap); }
void setLatencyTap(MessageTap tap) { latencyTap() = std::move(tap); }

bool tapMessage(const vtl::Message& message) {
    // Two separate statements: joining the calls with || would skip the probe once the tracker
    // answered true.
    const bool tracked = trackerTap() && trackerTap()(message);
    const bool measured = latencyTap() && latencyTap()(message);
    return tracked || measured;
}
