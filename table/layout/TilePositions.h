#pragma once
#include <cstdint>

#include "table/layout/TilePosition.h"

// The bounds of the tile position tables: what lies beyond them is not
// placed on the table.
constexpr int kMaxTableMelds = 5;
constexpr int kHandSlots = 17;
constexpr int kMeldTiles = 4;  // the fourth is a kong's, laid on the middle tile
constexpr int kKongTopTile = 3;
constexpr int kMaxTableDiscards = 30;
constexpr int kMaxTableFlowers = 8;

// Derives the tile positions from the table metrics (filling the metrics
// first when that has not been done); once per process, later calls keep
// the tables.
void initTilePositions();

// The position of a concealed tile: relative seat, the seat's meld count
// (0..5) and slot; slot 16 - 3 * melds is the drawn tile's slot. Null beyond
// the table.
const TilePosition* handPosition(int rel, int melds, int slot);
// Tile j (0..3) of meld m (0..4); null beyond the table.
const TilePosition* meldPosition(int rel, int meld, int tile);
// Discard i (0..29): three rows of ten; null beyond the table.
const TilePosition* discardPosition(int rel, int index);
// Flower i (0..7); null beyond the table.
const TilePosition* flowerPosition(int rel, int index);
// Added to a hand position when the hand lies face up.
TilePosition faceUpShift(int rel);
