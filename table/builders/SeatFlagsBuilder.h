#pragma once
#include <array>
#include <map>

#include "table/view/TableBuilder.h"

class tblHandFlag;
class tblPlayerFlag;
struct TableFacts;

// The markers by the seats: a flag per relative seat (ting, automatic play,
// the user's tournament standing) in the player-flag slot, and a hand flag
// per seat (its wind and its flowers) in the hand-flag slot.
class SeatFlagsBuilder : public TableBuilder {
public:
    // The flags of the four relative seats; tblPlayerFlag::kNone where none.
    using Flags = std::array<int, 4>;

    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    tblPlayerFlag* playerFlag(int relativeSeat) const;
    tblHandFlag* handFlag(int seat) const;

    static Flags playerFlags(const TableFacts& facts);
    // The flowers a seat shows.
    static int flowerCount(const TableFacts& facts, int seat);

private:
    void buildPlayerFlags();
    void buildHandFlags();

    std::map<int, tblPlayerFlag*> playerFlags_;
    std::map<int, tblHandFlag*> handFlags_;
};
