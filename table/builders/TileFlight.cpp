/*
 * Gives the numbers a tile's flight needs: where it starts in the wall, how long it takes and
 * which hand tile it lands on.
 */
#include "table/builders/TileFlight.h"

#include <cmath>

#include "model/Deck.h"
#include "model/Hand.h"
#include "model/Tile.h"
#include "table/layout/Seats.h"
#include "table/layout/WallLayout.h"

int drawnWallIndex(const Deck& deck, int start, bool fromFront) {
    // Adding kWallTiles keeps the front sum from going negative: Front 0 and start 0 give
    // kWallTiles - 1, not -1.
    return wallIndex(fromFront ? deck.Front + start + kWallTiles - 1 : deck.Rear + start + 1);
}

int flightMs(int dx, int dy, int speed) {
    if (speed <= 0) return 0;
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // An offset of (300, 400) is 500 pixels, which at speed 1000 takes 500 ms.
    return static_cast<int>(distance / speed * 1000.0);
}

bool drawnTileKey(const Hand& hand, int16_t code, int rel, TileKey& key) {
    TileDesc target;
    target.value = code;
    target.seat = rel;
    target.style = STYLE_STANDING;
    if (hand.isHidden()) {
        if (!isFlowerCode(code) && code != kTileHidden) return false;
        target.value = kTileHidden;
        target.wallIndex = static_cast<int16_t>(concealedTileCount(hand));
    }
    key = target.key();
    return true;
}
