#pragma once
#include <cstddef>

class Hand;

// The seat as the table shows it: 0 bottom, 1 right, 2 top, 3 left.
inline int relativeSeat(int seat, int bottomSeat) { return (seat - bottomSeat) & 3; }

// The icon of the last-action display for a player action code: the chows
// 0, the pung 1, the kongs 2, the ting 4, anything else 5.
int actionInfoIcon(int actionCode);

// The concealed tiles of a hand with that many melds, between turns.
int concealedTileCount(size_t meldCount);
int concealedTileCount(const Hand& hand);
