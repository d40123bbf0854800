/*
 * Reads a signed decimal number from the start of a text, and writes the amount only on success.
 */
#include "dialogs/register/RegisterAmount.h"

#include <cwctype>
#include <limits>

bool parseAmount(const std::wstring& text, int64_t& amount) {
    size_t at = 0;
    while (at < text.size() && std::iswspace(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
    // Accumulated negatively: the most negative value has no positive twin.
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    size_t digits = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at, ++digits) {
        const int digit = text[at] - L'0';
        // Tested before multiplying, as signed overflow is undefined. From -922337203685477580 a
        // digit 8 just reaches the lowest value, and a 9 is refused.
        if (value < (kLowest + digit) / 10) return false;
        value = value * 10 - digit;
    }
    if (digits == 0) return false;
    // Without a minus sign the lowest value cannot be negated.
    if (!negative && value == kLowest) return false;
    amount = negative ? value : -value;
    return true;
}
