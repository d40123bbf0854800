#pragma once
// The XML readers take a file path: each input is written to one file of
// this process and read back from there.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The path of the file that now holds the input; wx's own log is off.
std::wstring writeInputFile(const uint8_t* data, size_t size, const char* suffix);

}  // namespace fuzz
