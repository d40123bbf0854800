#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/FinalTable.h"

// Where the final table window puts each entry of the lobby's final table:
// 11 entries make an 8-seat table (8 first-round seats, 2 in the next round,
// the champion), 21 a 16-seat table (16, 4, the champion). Every label but
// the champion's has a chip bar under it.
struct FinalTableSlot {
    int x, y, width, height;  // the label
    int barX, barY;           // its bar; unused for the champion
};

// 8 or 16 for a list of 11 or 21 entries, 0 for any other length.
int seatCountFor(size_t entries);
// The slots of the 8- or 16-seat layout, entry by entry (empty for other
// counts).
const std::vector<FinalTableSlot>& finalTableSlots(int seats);

// How a label shows its entry.
enum class SeatColour { Normal, Out, Champion };
struct SeatLabel {
    std::wstring text;
    SeatColour colour = SeatColour::Normal;
};

// The labels of a full entry list (11 or 21 entries), in entry order: the
// champion in its colour ("?" while empty); in the next round a player
// without chips is out unless the champion, an empty seat with chips reads
// "?"; in the first round a player without chips is out unless the
// champion. Empty for other counts.
std::vector<SeatLabel> finalTableLabels(const vtl::FinalTableList& entries);

// The chip bars of every entry but the champion's: chips x 100 / (2 x
// total), from 0 to 100; all empty when the total is 0 or below.
std::vector<int> finalTableBars(const vtl::FinalTableList& entries, int64_t total);
