/*
 * Builds descriptors for the face-down wall, either full or cut down to what the deck's counters
 * leave. Indexes pass through makeWallTileDesc, which wraps them, so the loops may count on past
 * 143.
 */
#include "table/descs/WallTileDescs.h"

#include <algorithm>

#include "model/Deck.h"
#include "table/layout/WallLayout.h"

namespace {

int counter(int16_t value) { return std::clamp<int>(value, 0, kWallTiles - 1); }

}  // namespace

TileDesc makeWallTileDesc(int index, bool reserved) {
    const int i = wallIndex(index);
    const TilePosition at = getWallPosition(i);
    TileDesc d;
    d.value = -2;
    d.wallIndex = static_cast<int16_t>(i);
    d.seat = wallSideOf(i);
    d.style = reserved ? STYLE_WALL_RESERVED : STYLE_WALL;
    d.x = at.x;
    d.y = at.y;
    d.order = at.order;
    return d;
}

TileDescSet makeFullWall() {
    TileDescSet wall;
    for (int i = 0; i < kWallTiles; ++i) wall.insert(makeWallTileDesc(i, false));
    return wall;
}

TileDescSet makeWallAfterDeal(const Deck& deck, int firstTotal, int secondTotal, int bottom) {
    TileDescSet wall;
    const int start = wallStartIndex(firstTotal, secondTotal, bottom);
    const int a = start + counter(deck.Front);
    const int b = start + counter(deck.Rear);
    const int c = b - counter(deck.Reserved);
    if (a > b) return wall;
    // e is the last plain tile. With start 10, Front 0, Rear 143 and Reserved 16, b is 153 and c
    // is 137: 10 to 136 are plain, 137 to 152 reserved.
    const int e = b - 1 < c ? b - 1 : c - 1;
    for (int i = a; i <= e; ++i) wall.insert(makeWallTileDesc(i, false));
    // The reserved end never reaches back past the front: those tiles are dealt.
    for (int i = std::max(e + 1, a); i <= b - 1; ++i) wall.insert(makeWallTileDesc(i, true));
    // start is even, so an even b is an upper tile; the lower one of its stack, b + 1, is placed
    // instead.
    const int last = b % 2 != 0 ? b : b + 1;
    wall.insert(makeWallTileDesc(last, last >= c));
    return wall;
}
