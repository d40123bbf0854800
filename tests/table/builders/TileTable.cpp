#include "TileTable.h"

#include "table/builders/TableBuilders.h"

TileTable::~TileTable() {
    table_.reset();
    view.show(nullptr);
}

tlbView& TileTable::table() {
    if (!table_) {
        view.mySeat = seat;
        view.show(client.get());
        table_ = std::make_unique<tlbView>(&view);
        installTableBuilders(*table_);
    }
    return *table_;
}

void TileTable::frame() {
    table().prePaint();
    table().rebuild();
    view.clearDirty();
}

std::vector<tblTile*> TileTable::shownTiles() {
    std::vector<tblTile*> out;
    for (const auto& entry : tiles().tiles())
        if (entry.second->isVisible()) out.push_back(entry.second);
    return out;
}

ShownTile TileTable::shown(tblTile& tile) {
    ShownTile s{tile.getDesc(), 0, 0, 0.0f};
    tile.getPosition(s.dx, s.dy, s.depth);
    return s;
}

DealSpec TileTable::roundDeal() {
    DealSpec deal = testing_round::standardDeal();
    deal.tileCount = 128;
    return deal;
}

void TileTable::playAround() {
    play(roundDeal());
    table();
    const uint16_t discards[] = {9, 13, 17};  // by seats 1, 2 and 3: tiles nobody shows
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    frame();
    for (uint8_t s = 1; s <= 3; ++s) {
        ASSERT_EQ(deliver(draw(s, testing_round::kHiddenWire)), 1) << log.text();
        frame();
        ASSERT_EQ(deliver(action(s, PAT_DISCARD_TILE, discards[s - 1])), 1) << log.text();
        frame();
    }
    takeRequests();
}
