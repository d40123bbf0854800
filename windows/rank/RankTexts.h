#pragma once
#include <cstdint>
#include <string>

// The cells of the ranking list.

// A place as a signed 16-bit number ("%d"); 65535 stands for none and
// gives the empty text.
std::wstring formatRankNumber(uint16_t value);

// Points: 0 gives the module's text 620, -1 (none) the empty text, any
// other value its decimal text.
std::wstring formatRankPoints(int64_t points);
