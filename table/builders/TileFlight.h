#pragma once
#include <cstdint>

#include "table/tiles/TileDesc.h"

class Deck;
class Hand;

// The flight of a drawn tile from the wall to the hand.

// The wall index the draw took its tile from. The draw has moved the deck
// already: a draw from the front took the tile just before Front, a
// replacement draw the one just after Rear. `start` is the deal's first
// wall index.
int drawnWallIndex(const Deck& deck, int start, bool fromFront);

// Milliseconds a tile takes over (dx, dy) at `speed` pixels per second,
// truncated; 0 for a speed that is not positive.
int flightMs(int dx, int dy, int speed);

// The key of the hand tile a drawn code lands on, `rel` being the drawer's
// relative seat: the standing tile of that code; in a hand shown face down
// the back in the drawn slot, and there only a flower or a hidden tile flies
// (false for any other code).
bool drawnTileKey(const Hand& hand, int16_t code, int rel, TileKey& key);
