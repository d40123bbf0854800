/*
 * Holds the label and bar positions of the two table layouts and turns an entry list into label
 * texts, colours and bar lengths. Slots, labels and bars are matched by index, so all follow the
 * entry order: first round, next round, champion last. The bars stop one short, as the champion
 * has none.
 */
#include "dialogs/finaltable/FinalTableLayout.h"

#include <algorithm>

#include "vtl/Saturating.h"

namespace {

constexpr int kRowStep = 17;
const wchar_t* const kUnknown = L"?";

// Four first-round labels one above the other, each with its bar right under it.
void addColumn(std::vector<FinalTableSlot>& slots, int x, int top) {
    // With top 97, the third label (k = 2) is at y 131 and its bar at 131 + 14 = 145.
    for (int k = 0; k < 4; ++k) slots.push_back({x, top + kRowStep * k, 80, 14, x, top + 14 + kRowStep * k});
}

std::vector<FinalTableSlot> eightSeats() {
    std::vector<FinalTableSlot> slots;
    addColumn(slots, 34, 97);
    addColumn(slots, 434, 97);
    slots.push_back({169, 121, 55, 15, 146, 139});
    slots.push_back({336, 121, 55, 15, 313, 139});
    slots.push_back({243, 66, 76, 16, 0, 0});
    return slots;
}

std::vector<FinalTableSlot> sixteenSeats() {
    // The columns run left top, right top, right bottom, left bottom; swapping two would put
    // players in the wrong seats.
    std::vector<FinalTableSlot> slots;
    addColumn(slots, 35, 38);
    addColumn(slots, 438, 38);
    addColumn(slots, 438, 140);
    addColumn(slots, 35, 140);
    slots.push_back({168, 68, 55, 14, 146, 86});
    slots.push_back({333, 68, 55, 14, 313, 86});
    slots.push_back({333, 163, 55, 14, 313, 181});
    slots.push_back({168, 163, 55, 14, 146, 181});
    slots.push_back({240, 114, 76, 16, 0, 0});
    return slots;
}

}  // namespace

int seatCountFor(size_t entries) {
    if (entries == 11) return 8;
    if (entries == 21) return 16;
    return 0;
}

// Built on first use and kept until the program ends, so callers may hold the reference.
const std::vector<FinalTableSlot>& finalTableSlots(int seats) {
    static const std::vector<FinalTableSlot> eight = eightSeats();
    static const std::vector<FinalTableSlot> sixteen = sixteenSeats();
    static const std::vector<FinalTableSlot> none;
    return seats == 8 ? eight : seats == 16 ? sixteen : none;
}

std::vector<SeatLabel> finalTableLabels(const vtl::FinalTableList& entries) {
    const int seats = seatCountFor(entries.size());
    if (!seats) return {};
    const std::wstring& champion = entries.back().name;
    std::vector<SeatLabel> labels;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        const vtl::FinalTableEntry& entry = entries[i];
        const bool nextRound = i >= size_t(seats);
        SeatLabel label{entry.name, SeatColour::Normal};
        if (entry.chips == 0) {
            // While the champion is unknown, an empty name equals it, so an empty seat without
            // chips stays Normal instead of Out.
            label.colour = entry.name == champion ? SeatColour::Normal : SeatColour::Out;
        } else if (nextRound && entry.name.empty()) {
            label.text = kUnknown;
        }
        labels.push_back(label);
    }
    labels.push_back(champion.empty() ? SeatLabel{kUnknown, SeatColour::Normal}
                                      : SeatLabel{champion, SeatColour::Champion});
    return labels;
}

// Holding the whole total fills half a bar: 3000 chips of 10000 give 3000 x 50 / 10000 = 15, and
// 10000 give 50. The cap of 100 matters only when an entry has over twice the total.
std::vector<int> finalTableBars(const vtl::FinalTableList& entries, int64_t total) {
    std::vector<int> bars;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        const int64_t chips = entries[i].chips;
        if (total <= 0 || chips <= 0) {
            bars.push_back(0);
            continue;
        }
        // chips x 100 / (total x 2), whole: neither the product nor the doubled total may wrap.
        bars.push_back(static_cast<int>(std::min<int64_t>(vtl::scaledQuotient(chips, 50, total), 100)));
    }
    return bars;
}
