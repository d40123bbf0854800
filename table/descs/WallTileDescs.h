#pragma once
#include "table/descs/TileDescSet.h"

class Deck;

// A wall tile (index taken modulo 144), face down, on the side that holds it.
TileDesc makeWallTileDesc(int index, bool reserved);
// The whole wall before the deal.
TileDescSet makeFullWall();
// What is left of the wall: from the front counter to the rear one, counted
// from the deal's start, the reserved tiles at the tail. The counters are
// taken into 0..143 first.
TileDescSet makeWallAfterDeal(const Deck& deck, int firstTotal, int secondTotal, int bottom);
