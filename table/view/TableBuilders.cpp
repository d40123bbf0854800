#include <memory>

#include "table/bridge/NetStatusBuilder.h"
#include "table/view/TableBuilder.h"
#include "table/view/tlbView.h"

// The one list of the table's builders: each goes into its slot here (the
// slot order in TableBuilder.h is the rebuild order).
void installTableBuilders(tlbView& view) {
    view.setBuilder(BuilderSlot::NetStatus, std::make_shared<NetStatusBuilder>(view));
}
