/*
 * Creates the tile builders for one view and assigns them to their slots, with one builder shared
 * by three of them.
 */
#include "table/builders/TileBuilders.h"

#include <memory>

#include "table/builders/ActionInfoBuilder.h"
#include "table/builders/DiceBuilder.h"
#include "table/builders/HuIndicatorBuilder.h"
#include "table/builders/LastDiscardBuilder.h"
#include "table/builders/TilesBuilder.h"
#include "table/view/tlbView.h"

void installTileBuilders(tlbView& view) {
    // The two animations find their tiles in the map that the Tiles slot fills, so all three slots
    // need this same instance; separate ones would have no tiles to move.
    auto tiles = std::make_shared<TilesBuilder>(view);
    view.setBuilder(BuilderSlot::Tiles, tiles);
    view.setBuilder(BuilderSlot::TileMoveAnimation, tiles);
    view.setBuilder(BuilderSlot::WallAnimation, tiles);
    view.setBuilder(BuilderSlot::LastDiscard, std::make_shared<LastDiscardBuilder>(view));
    view.setBuilder(BuilderSlot::DiceAnimation, std::make_shared<DiceBuilder>(view));
    view.setBuilder(BuilderSlot::ActionInfo, std::make_shared<ActionInfoBuilder>(view));
    view.setBuilder(BuilderSlot::HuIndicator, std::make_shared<HuIndicatorBuilder>(view));
}
