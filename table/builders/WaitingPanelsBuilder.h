#pragma once
#include "table/view/TableBuilder.h"
#include "table/widgets/InfoPanels.h"

struct TableFacts;

// What the user waits for before a table forms: the ring game's waiting
// list (in the waiting-info slot) and the tournament's waiting panel (in the
// tournament-waiting slot).
class WaitingPanelsBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    tblWaitingInfo* waitingInfo() const { return waiting_; }
    tblTWaitingInfo* tourWaitingInfo() const { return tourWaiting_; }

    // The tournament waiting panel's figures; false when it is not shown.
    static bool tourWaitingFigures(const TableFacts& facts, PanelFigures& figures);

private:
    void buildWaitingInfo();
    void buildTourWaitingInfo();

    tblWaitingInfo* waiting_ = nullptr;
    tblTWaitingInfo* tourWaiting_ = nullptr;
};
