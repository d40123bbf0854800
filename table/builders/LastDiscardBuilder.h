#pragma once
#include <cstdint>

#include "table/view/TableBuilder.h"

class TableClientView;
class tblDiscardTile;

// The latest discard, shown enlarged beside the seat that made it (in the
// last-discard slot): in play the round model's last discard while no seat
// has claimed it; after a hand won on a discard, the winning tile while it
// still lies with its discarder.
class LastDiscardBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    // Null until first shown.
    tblDiscardTile* getDiscard() const { return discard_; }

private:
    tblDiscardTile* discard_ = nullptr;
};

// The tile code and the absolute seat of the discard to show; false when
// there is none. A code that is no suited or honour tile, or a seat off the
// table, shows nothing and is logged.
bool readLastDiscard(TableClientView& client, int16_t& code, int& seat);
