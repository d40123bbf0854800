#pragma once
#include <cstdint>

// Where one tile stands on the table, and how near it is drawn: a tile with a
// larger order lies over one with a smaller order.
struct TilePosition {
    int32_t x = 0;
    int32_t y = 0;
    int32_t order = 0;

    bool operator==(const TilePosition& o) const { return x == o.x && y == o.y && order == o.order; }
    bool operator!=(const TilePosition& o) const { return !(*this == o); }
};

// A row of tiles: position and order grow by fixed steps per tile and per
// row (or per meld, for the hand and the melds).
struct LinearPlacement {
    int32_t x0, xPerIndex, xPerRow;
    int32_t y0, yPerIndex, yPerRow;
    int32_t order0, orderPerIndex, orderPerRow;

    TilePosition at(int32_t index, int32_t row) const {
        return {x0 + xPerIndex * index + xPerRow * row, y0 + yPerIndex * index + yPerRow * row,
                order0 + orderPerIndex * index + orderPerRow * row};
    }
};

// A tile placed next to another one: an offset and an order that grows per
// meld.
struct OffsetPlacement {
    int32_t dx, dy;
    int32_t order0, orderPerMeld;

    TilePosition from(const TilePosition& base, int32_t melds) const {
        return {base.x + dx, base.y + dy, order0 + orderPerMeld * melds};
    }
};
