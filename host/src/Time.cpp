/*
 * Takes the wall clock in milliseconds and formats it as local time by a strftime pattern.
 */
#include "vtl/Time.h"

#include <ctime>

#include "vtl/Clock.h"

namespace vtl {

Time Time::now() { return Time(clock().wallMilliseconds()); }

std::string Time::format(const char* pattern) const {
    // Whole seconds only: 1999 ms counts as second 1, so the fraction never shows in the text.
    std::time_t seconds = static_cast<std::time_t>(ms_ / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[256];
    // strftime returns 0 when the text does not fit the buffer, and the result is then empty.
    size_t n = std::strftime(buffer, sizeof buffer, pattern, &local);
    return std::string(buffer, n);
}

}  // namespace vtl
