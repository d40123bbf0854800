/*
 * Reads the optional start of the service's time from the configuration; an absent key succeeds
 * and leaves the start empty.
 */
#include "ServiceTime.h"

#include "ScenarioWords.h"

namespace devhost {

const char* const kServiceTimeKey = "ServiceTime";

bool readServiceTime(const Config& config, std::optional<int64_t>& start, std::string& error) {
    start.reset();
    if (!config.has(kServiceTimeKey)) return true;
    const std::string value = trim(config.getString(kServiceTimeKey));
    int64_t ms = 0;
    // The range is tested once a number was read; 0 and kLatestServiceTime themselves are
    // accepted.
    if (!parseNumber(value, ms) || ms < 0 || ms > kLatestServiceTime) {
        error = std::string("configuration ") + kServiceTimeKey + "=" + value +
                ": the service's time at the start needs milliseconds since 1970-01-01 00:00 UTC "
                "(0 to " + std::to_string(kLatestServiceTime) + ")";
        return false;
    }
    start = ms;
    return true;
}

}  // namespace devhost
