#pragma once
#include <map>

#include "table/view/TableBuilder.h"

class TableClientView;
class tblActionInfo;

// The notice of a seat's claim or ting (chi, peng, gang, ting), shown by
// that seat for two seconds after the round model applied it (in the
// action-icon slot).
class ActionInfoBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    // By relative seat; made on first need.
    tblActionInfo* notice(int relativeSeat) const;

private:
    std::map<int, tblActionInfo*> notices_;
};

// A new notice: the icon (the layout's action icon) at a relative seat.
struct NewNotice {
    int icon;
    int relativeSeat;
};
// What the last applied action announces, read when the round model has a
// new step: true with the notice of a claim or ting by a seat at the table;
// false for any other action or none.
bool readNewNotice(TableClientView& client, NewNotice& notice);
