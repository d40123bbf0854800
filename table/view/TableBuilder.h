#pragma once
#include <memory>

class TableClientView;
class tlbView;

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

// One part of the table view's rebuild. A builder lives as long as its view;
// it keeps the objects it made (the view owns them, see tlbView::adopt) and
// reuses them on every rebuild. One builder may fill several slots (it is
// told which one runs). Its destructor runs before the view deletes its
// objects, so it may still reach them; it deletes the animations it made
// itself, with their listeners.
class TableBuilder {
public:
    explicit TableBuilder(tlbView& view) : view_(view) {}
    virtual ~TableBuilder() = default;
    TableBuilder(const TableBuilder&) = delete;
    TableBuilder& operator=(const TableBuilder&) = delete;

    virtual void build(BuilderSlot slot) = 0;

protected:
    tlbView& view() const { return view_; }
    TableClientView* clientView() const;

private:
    tlbView& view_;
};
