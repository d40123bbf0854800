/*
 * Writes 64-bit amounts as signed or unsigned points and dollars. The dollar texts scale the
 * magnitude and build their printf format from the number of decimals, adding the sign separately
 * so that it stands before the "$".
 */
#include "dialogs/result/record/AmountFormats.h"

#include <cstdio>
#include <string>

#include "vtl/Saturating.h"
#include "vtl/Text.h"

namespace {

double magnitude(int64_t amount) {
    // Converted before negating, because the lowest int64_t has no positive counterpart.
    const double value = static_cast<double>(amount);
    return value < 0 ? -value : value;
}

std::string dollarFormat(int decimals) { return "%." + std::to_string(decimals) + "f"; }

}  // namespace

double dollarsOf(int64_t amount) { return static_cast<double>(amount) * 0.0001; }

std::wstring formatted(const char* format, double value) {
    char text[64];
    // Longer results are cut to 63 characters.
    std::snprintf(text, sizeof text, format, value);
    return vtl::toUnicode(std::string(text));
}

std::wstring decimalText(int64_t amount) { return std::to_wstring(amount); }

std::wstring absoluteDecimal(int64_t amount) { return std::to_wstring(vtl::magnitudeOf(amount)); }

std::wstring signedPoints(int64_t amount) {
    return amount > 0 ? L"+" + decimalText(amount) : decimalText(amount);
}

std::wstring signedDollars(int64_t amount, int decimals, const std::wstring& zeroText) {
    if (amount == 0) return zeroText;
    // With two decimals, -15000 gives "-$1.50"; an amount of 1 rounds to "+$0.00" but keeps its
    // sign.
    const std::wstring digits = formatted(dollarFormat(decimals).c_str(), magnitude(amount) * 0.0001);
    return (amount > 0 ? L"+$" : L"-$") + digits;
}

std::wstring absoluteDollars(int64_t amount, int decimals) {
    return L"$" + formatted(dollarFormat(decimals).c_str(), magnitude(amount) * 0.0001);
}
