#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "vtl/Time.h"

// One timed probe: the request's number, when it went out and, once its
// reply came, the server's clock in the reply and when the reply came in.
struct LatencyProbe {
    int32_t sequence = 0;
    vtl::Time sendTime;
    vtl::Time serverTime;
    vtl::Time receiveTime;
    bool replied = false;  // server and receive times are valid
    bool connected = false;

    bool isAnswered() const { return replied; }
    void answer(vtl::Time server, vtl::Time received) {
        serverTime = server;
        receiveTime = received;
        replied = true;
    }
    int64_t roundTrip() const { return (receiveTime - sendTime).getMilliseconds(); }
    int64_t toServer() const { return (serverTime - sendTime).getMilliseconds(); }
    int64_t fromServer() const { return (receiveTime - serverTime).getMilliseconds(); }
};

// The finished probes of a run by sequence number, ascending.
using ProbeArchive = std::map<int32_t, std::unique_ptr<LatencyProbe>>;
