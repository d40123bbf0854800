#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "table/view/TableBuilder.h"

class SessionInfo;
class tblPlayerInfo2;
struct TableFacts;

// The players' profiles that the background movie shows: name, level, chips
// and their share of the table's reference amount, and where each player
// stands in the question or the settlement of the moment. Kept by name.
class PlayerPanelsBuilder : public TableBuilder {
public:
    // A profile's status.
    enum Status : int { WAITING = 1, READY = 2, WON = 3, LOST = 4 };

    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    tblPlayerInfo2* panel(const std::wstring& name) const;
    const std::map<std::wstring, tblPlayerInfo2*>& panels() const { return panels_; }

    // Each seat's status in the client's state.
    static std::array<int, 4> seatStatuses(const TableFacts& facts);
    // What the players' chips are measured against; -1 when nothing is.
    static int64_t referenceAmount(const TableFacts& facts, const SessionInfo* players);
    // A chip amount as a share of the reference, 2..100; 0 for no chips,
    // -1 without a reference.
    static int chipRatio(int64_t chips, int64_t reference);

private:
    tblPlayerInfo2* panelOf(const std::wstring& name, const TableFacts& facts);

    std::map<std::wstring, tblPlayerInfo2*> panels_;
};
