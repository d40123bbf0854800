#include "windows/rank/ChipAmount.h"

#include <cmath>
#include <cstdio>

#include "vtl/Saturating.h"

namespace {

constexpr int kDecimals = 5;
constexpr int kShownDecimals = 4;

// From the digits of a value with five decimals ("12345000" for 123.45)
// and the place of its point among them (3), leading zeros not counted.
std::string fromDigits(const std::string& digits, int point) {
    if (point >= 0) {
        std::string text = point == 0 ? "0" : digits.substr(0, point);
        return text + "." + digits.substr(point, kShownDecimals);
    }
    if (point <= -kDecimals) return "0";
    return "0." + std::string(-point, '0') + digits.substr(0, point + kDecimals);
}

// The whole digits of a fixed-point text ("0.05000") without leading zeros,
// and where the point falls among them.
std::string fromFixed(const std::string& fixed) {
    const auto dot = fixed.find('.');
    std::string digits = fixed.substr(0, dot) + fixed.substr(dot + 1);
    size_t leading = 0;
    while (leading < digits.size() && digits[leading] == '0') ++leading;
    const int point = static_cast<int>(dot) - static_cast<int>(leading);
    return fromDigits(digits.substr(leading), point);
}

}  // namespace

std::string formatChipAmount(double value) {
    if (!std::isfinite(value)) return "0";
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%.*f", kDecimals, std::fabs(value));
    return fromFixed(fixed);
}

std::string formatChipUnits(int64_t units) {
    // The magnitude as unsigned, so that the lowest value has one too.
    const uint64_t magnitude = vtl::magnitudeOf(units);
    const uint64_t whole = magnitude / 10000;
    const uint64_t fraction = magnitude % 10000;
    char fixed[40];
    // Four decimals are exact; the fifth is always 0.
    std::snprintf(fixed, sizeof fixed, "%llu.%04llu0", static_cast<unsigned long long>(whole),
                  static_cast<unsigned long long>(fraction));
    return fromFixed(fixed);
}
