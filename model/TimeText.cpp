/*
 * Formats times as text, adding the zone from the C library's globals for log lines.
 */
#include "model/TimeText.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

std::string formatClockTime(const vtl::Time& time) { return time.format("%H:%M:%S"); }

std::string formatLogTime(const vtl::Time& time) {
    std::string text = time.format("%Y%m%d-%H:%M:%S ");
    // Fills timezone and tzname from the environment; both are read below.
    tzset();
    const long hoursWest = ::timezone / 3600;  // whole hours, toward zero
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02ld00 ", hoursWest >= 1 ? '-' : '+',
                  hoursWest < 0 ? -hoursWest : hoursWest);
    text += zone;
    if (::tzname[0] && *::tzname[0]) text += ::tzname[0];
    return text;
}
