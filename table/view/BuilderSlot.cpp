/*
 * Gives a builder slot its printable name, or "?" for a value outside the table.
 */
#include "table/view/BuilderSlot.h"

namespace {

// Indexed by the slot's number, so the order must follow the enum; too few names would leave null
// pointers at the end.
const char* const kSlotNames[kBuilderSlotCount] = {
    "Tiles",           "HandButtons",      "CancelAutoPlayButton", "ActionButtons",  "SeatBack",
    "Options",         "TingOption",       "PlayerInfo",           "PlayerFlags",    "HandFlags",
    "WaitingInfo",     "TourWaitingInfo",  "LastDiscard",          "TileMoveAnimation",
    "DiceAnimation",   "WallAnimation",    "TourAction",           "TourInfo",       "Clock",
    "ActionInfo",      "HuIndicator",      "NetStatus",
};

}  // namespace

const char* builderSlotName(BuilderSlot slot) {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < kBuilderSlotCount ? kSlotNames[index] : "?";
}
