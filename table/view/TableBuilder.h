#pragma once
#include "table/view/BuilderSlot.h"

class TableClientView;
class tlbView;

// One part of the table view's rebuild. A builder lives as long as its view;
// it keeps the objects it made (the view owns them, see tlbView::adopt) and
// reuses them on every rebuild. One builder may fill several slots (it is
// told which one runs). Its destructor runs before the view deletes its
// objects, so it may still reach them; it deletes the animations it made
// itself, with their listeners.
class TableBuilder : public SlotBuilder {
public:
    explicit TableBuilder(tlbView& view) : view_(view) {}
    ~TableBuilder() override = default;
    TableBuilder(const TableBuilder&) = delete;
    TableBuilder& operator=(const TableBuilder&) = delete;

protected:
    tlbView& view() const { return view_; }
    TableClientView* clientView() const;

private:
    tlbView& view_;
};
