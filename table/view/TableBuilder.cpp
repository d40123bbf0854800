/*
 * Reaches the client view through tlbView, which the header only forward-declares.
 */
#include "table/view/TableBuilder.h"

#include "table/view/tlbView.h"

TableClientView* TableBuilder::clientView() const { return view_.getClientView(); }
