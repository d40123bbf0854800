#pragma once
// The time of the host's network service is the host clock's wall time,
// which starts where the configuration's "ServiceTime" says, headless and
// with windows, and advances with the host clock (only with the scenario's
// pauses). So the times a scenario writes (the server's time in a probe
// reply) can be set against the module's own.
#include <cstdint>
#include <optional>
#include <string>

#include "Config.h"

namespace devhost {

// The configuration key: milliseconds since 1970-01-01 00:00 UTC.
extern const char* const kServiceTimeKey;
// The last millisecond of the year 9999: any later start is refused.
constexpr int64_t kLatestServiceTime = 253402300799999LL;

// The configured start, when there is one. False with the reason when the
// value is no number of milliseconds from 0 to kLatestServiceTime.
bool readServiceTime(const Config& config, std::optional<int64_t>& start, std::string& error);

}  // namespace devhost
