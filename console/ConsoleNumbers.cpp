/*
 * Both readers share one digit loop, which is given the bounds of the target type and refuses a
 * number beyond them; a failed read leaves the caller's value as it was.
 */
#include "console/ConsoleNumbers.h"

#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads into a value of [min, max] without overflowing on the way.
bool readLeading(const std::string& text, size_t at, int64_t min, int64_t max, int64_t& value) {
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || !isDigit(text[at])) return false;
    // Accumulated as a negative number, whose range holds both bounds.
    const int64_t floor = negative ? min : -max;
    int64_t sum = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        // Refuses the digit before the sum could pass the floor. For 2147483648 read as 32 bits,
        // the sum before the last digit is -214748364 and the limit (-2147483647 + 8) / 10 is
        // -214748363, so it is refused; a last digit of 7 gives the limit -214748364 and passes.
        if (sum < (floor + digit) / 10) return false;
        sum = sum * 10 - digit;
    }
    value = negative ? sum : -sum;
    return true;
}

}  // namespace

bool readLeadingInt32(const std::string& word, int32_t& value) {
    int64_t read = 0;
    if (!readLeading(word, 0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                     read))
        return false;
    value = static_cast<int32_t>(read);
    return true;
}

bool readLeadingInt64(const std::string& line, int64_t& value) {
    size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    return readLeading(line, at, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                       value);
}
