#pragma once

// The slots of a rebuild, in the order they run. Each builder decides what
// its part of the table shows; whatever no builder shows stays hidden.
enum class BuilderSlot : int {
    Tiles,
    HandButtons,  // the view first brings the foreground movie's ring-game flags up to date
    CancelAutoPlayButton,
    ActionButtons,
    SeatBack,
    Options,
    TingOption,
    PlayerInfo,
    PlayerFlags,
    HandFlags,
    WaitingInfo,
    TourWaitingInfo,
    LastDiscard,
    TileMoveAnimation,
    DiceAnimation,
    WallAnimation,
    TourAction,
    TourInfo,
    Clock,
    ActionInfo,
    HuIndicator,
    NetStatus,
    Count
};

constexpr int kBuilderSlotCount = static_cast<int>(BuilderSlot::Count);

// "Tiles", "HandButtons" ...; "?" outside the slots.
const char* builderSlotName(BuilderSlot slot);

// What the view asks of whatever fills a slot (the builders, TableBuilder.h).
class SlotBuilder {
public:
    virtual ~SlotBuilder() = default;
    virtual void build(BuilderSlot slot) = 0;
};
