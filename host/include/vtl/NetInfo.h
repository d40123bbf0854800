#pragma once
#include <cstdint>
#include <string>

#include "vtl/InfoManager.h"

namespace vtl {

// "NetInfo": the state of the host's connection.
class NetInfo : public Info {
public:
    // Address of the service's main server (probes and their reports go there).
    virtual std::wstring getServerAddress() = 0;
    virtual bool isConnected() = 0;
    // The host's description of the connection, printed unchanged in reports.
    virtual std::string getSubject() = 0;
    // Quality of the connection: 1, 0 or -1 (other values are passed on).
    virtual int32_t getNetLevel() = 0;
    // The service's current time in seconds since 1970-01-01 00:00 UTC; the
    // service keeps its own time, which need not be the machine's.
    virtual int64_t getCurrentTime() = 0;
};

}  // namespace vtl
