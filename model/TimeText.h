#pragma once
#include <cstdint>
#include <string>

#include "vtl/Time.h"

// "%H:%M:%S" of the local time.
std::string formatClockTime(const vtl::Time& time);

// "%Y%m%d-%H:%M:%S " of the local time, then the standard-time zone: '-' when
// it lies one whole hour or more west of UTC, else '+', the hours as two
// digits, "00 " and the zone's name when the platform has one.
std::string formatLogTime(const vtl::Time& time);

// The time of a count of seconds since the epoch, as messages carry them.
inline vtl::Time timeFromSeconds(int64_t seconds) { return vtl::Time(seconds * 1000); }
