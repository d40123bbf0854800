#pragma once
#include <array>
#include <cstdint>

// A die shows 1 to 6; a value the server sent outside that is taken to the
// nearest face, so that the wall and the dice never read a face that is not
// there.
int clampDie(int value);

// The totals of the round's two rolls (four dice: the first roll's two,
// then the second roll's), each die clamped.
struct DiceTotals {
    int first;
    int second;
};
DiceTotals diceTotals(const std::array<uint8_t, 4>& dice);

// The wall index the deal starts from, for the round's dice and the seat the
// table is drawn from.
int dealStartIndex(const std::array<uint8_t, 4>& dice, int bottomSeat);
