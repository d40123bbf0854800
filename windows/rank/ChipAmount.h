#pragma once
#include <cstdint>
#include <string>

// Money for the rank-info movie: the value rounded to five decimals, shown
// with four decimals from 1 up and with five below 1 ("123.4500", "1.0000",
// "0.5000", "0.05000", "0.00010"); below 0.00001 it is "0". The sign is
// dropped.
std::string formatChipAmount(double value);

// The same for chips in units of 1/10000, exact over the whole 64-bit range:
// 12345 gives "1.2345".
std::string formatChipUnits(int64_t units);
