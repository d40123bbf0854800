#pragma once
#include <cstdint>
#include <string>

// Numbers typed on a console line, read from the start of a text: an
// optional sign, then decimal digits; whatever follows the digits is
// ignored ("12abc" is 12). A text that does not begin so, or a number
// beyond the type's range, is no number.

// A word of a command.
bool readLeadingInt32(const std::string& word, int32_t& value);
// A whole line: blanks before the sign are skipped.
bool readLeadingInt64(const std::string& line, int64_t& value);
