#pragma once
// The time of the host's network service. It is the host clock's wall time:
// headless the manual clock starts there; with windows, when the
// configuration's "ServiceTime" gives a start, a real-time clock whose wall
// time starts there is installed for the run. Either way it advances with
// the host clock, so that times a scenario gives (the server's time in a
// probe reply) can be set against the module's.
#include <cstdint>
#include <optional>
#include <string>

#include "Config.h"
#include "vtl/Clock.h"

namespace devhost {

// The configuration key: milliseconds since 1970-01-01 00:00 UTC.
extern const char* const kServiceTimeKey;
// The last millisecond of the year 9999: any later start is refused.
constexpr int64_t kLatestServiceTime = 253402300799999LL;

// The configured start, when there is one. False with the reason when the
// value is no number of milliseconds from 0 to kLatestServiceTime.
bool readServiceTime(const Config& config, std::optional<int64_t>& start, std::string& error);

// Real milliseconds (the machine's monotonic clock) for ticks and timers;
// wall time from the given start on. Installs itself for its lifetime.
class ServiceClock : public vtl::Clock {
public:
    explicit ServiceClock(int64_t wallStartMs);
    ~ServiceClock() override;
    ServiceClock(const ServiceClock&) = delete;
    ServiceClock& operator=(const ServiceClock&) = delete;
    int64_t ticks() const override;
    int64_t wallMilliseconds() const override { return wallStart_ + (ticks() - ticksAtStart_); }

private:
    vtl::Clock* previous_;
    int64_t wallStart_;
    int64_t ticksAtStart_;
};

}  // namespace devhost
