/*
 * Clamps the round's dice and adds them in pairs to find the deal's start: 3, 4, 0, 9 count as 3,
 * 4, 1, 6, totals 7 and 7.
 */
#include "table/layout/Dice.h"

#include <algorithm>

#include "table/layout/WallLayout.h"

int clampDie(int value) { return std::clamp(value, 1, 6); }

DiceTotals diceTotals(const std::array<uint8_t, 4>& dice) {
    return {clampDie(dice[0]) + clampDie(dice[1]), clampDie(dice[2]) + clampDie(dice[3])};
}

int dealStartIndex(const std::array<uint8_t, 4>& dice, int bottomSeat) {
    const DiceTotals totals = diceTotals(dice);
    return wallStartIndex(totals.first, totals.second, bottomSeat);
}
