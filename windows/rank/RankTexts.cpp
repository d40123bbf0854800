/*
 * Turns a place or a point count into cell text, with one reserved value of each giving an empty
 * cell.
 */
#include "windows/rank/RankTexts.h"

#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr uint16_t kNoRank = 65535;
constexpr int kZeroPointsText = 620;

}  // namespace

std::wstring formatRankNumber(uint16_t value) {
    if (value == kNoRank) return std::wstring();
    // The cast makes 40000 print as -25536.
    return std::to_wstring(static_cast<int16_t>(value));
}

std::wstring formatRankPoints(int64_t points) {
    if (points == 0) return loadString("mahjong", kZeroPointsText);
    if (points == -1) return std::wstring();
    return std::to_wstring(points);
}
