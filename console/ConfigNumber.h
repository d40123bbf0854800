#pragma once
#include <cstdint>
#include <string>

// A configuration value read as a signed 32-bit decimal number from its
// start (blanks before it skipped). False when the key is not set, is empty
// or does not begin with a number in range.
bool readConfigNumber(const std::string& key, int32_t& value);
