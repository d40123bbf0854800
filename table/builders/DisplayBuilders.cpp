/*
 * Makes the display builders for one view and registers each under the slot or slots it fills.
 */
#include "table/builders/DisplayBuilders.h"

#include <memory>

#include "table/builders/PlayerPanelsBuilder.h"
#include "table/builders/SeatBackBuilder.h"
#include "table/builders/SeatFlagsBuilder.h"
#include "table/builders/TourDisplaysBuilder.h"
#include "table/builders/WaitingPanelsBuilder.h"
#include "table/view/tlbView.h"

void installDisplayBuilders(tlbView& view) {
    view.setBuilder(BuilderSlot::SeatBack, std::make_shared<SeatBackBuilder>(view));
    view.setBuilder(BuilderSlot::PlayerInfo, std::make_shared<PlayerPanelsBuilder>(view));
    // One object goes into both flag slots, so whatever it keeps between builds is common to them,
    // and it must tell them apart by the slot passed to build().
    auto flags = std::make_shared<SeatFlagsBuilder>(view);
    view.setBuilder(BuilderSlot::PlayerFlags, flags);
    view.setBuilder(BuilderSlot::HandFlags, flags);
    // The two waiting slots share one builder in the same way, as do the two tournament slots
    // below.
    auto waiting = std::make_shared<WaitingPanelsBuilder>(view);
    view.setBuilder(BuilderSlot::WaitingInfo, waiting);
    view.setBuilder(BuilderSlot::TourWaitingInfo, waiting);
    auto tournament = std::make_shared<TourDisplaysBuilder>(view);
    view.setBuilder(BuilderSlot::TourAction, tournament);
    view.setBuilder(BuilderSlot::TourInfo, tournament);
}
