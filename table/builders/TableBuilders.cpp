/*
 * Creates the table's builders for one view and assigns them to slots, partly through the two
 * group installers. The slots hold shared pointers, so one builder can serve several slots.
 */
#include "table/builders/TableBuilders.h"

#include <memory>

#include "table/builders/ActionButtonsBuilder.h"
#include "table/builders/ClaimOptionsBuilder.h"
#include "table/builders/ClockBuilder.h"
#include "table/builders/DisplayBuilders.h"
#include "table/builders/HandButtonsBuilder.h"
#include "table/builders/NetStatusBuilder.h"
#include "table/builders/TileBuilders.h"
#include "table/view/TableBuilder.h"
#include "table/view/tlbView.h"
#include "table/widgets/tblClock.h"

// The one list of the table's builders: each goes into its slot here (the
// slot order in BuilderSlot.h is the rebuild order).
void installTableBuilders(tlbView& view) {
    installTileBuilders(view);
    // A single instance goes into both slots, so the hand buttons and the cancel button work on
    // the same builder state.
    auto handButtons = std::make_shared<HandButtonsBuilder>(view);
    view.setBuilder(BuilderSlot::HandButtons, handButtons);
    view.setBuilder(BuilderSlot::CancelAutoPlayButton, handButtons);
    view.setBuilder(BuilderSlot::ActionButtons, std::make_shared<ActionButtonsBuilder>(view));
    // Options and ting option likewise share one builder; a second instance would keep state of
    // its own.
    auto claims = std::make_shared<ClaimOptionsBuilder>(view);
    view.setBuilder(BuilderSlot::Options, claims);
    view.setBuilder(BuilderSlot::TingOption, claims);
    installDisplayBuilders(view);
    view.setBuilder(BuilderSlot::Clock, std::make_shared<ClockBuilder<tblClock>>(view));
    view.setBuilder(BuilderSlot::NetStatus, std::make_shared<NetStatusBuilder>(view));
}
