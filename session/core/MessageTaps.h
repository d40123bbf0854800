#pragma once
#include <functional>

namespace vtl {
class Message;
}

// The tracking log and the latency probe look at every server message before
// it is routed; each answers true when it consumed the message (its own probe
// reply). They are registered at load by the console subsystem.
using MessageTap = std::function<bool(const vtl::Message&)>;

void setTrackerTap(MessageTap tap);  // empty removes
void setLatencyTap(MessageTap tap);

// Shows the message to the tracker and then to the latency probe, which sees
// it even when the tracker consumed it. True when either consumed it.
bool tapMessage(const vtl::Message& message);
