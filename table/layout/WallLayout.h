#pragma once
#include <cstdint>

#include "table/layout/TilePosition.h"

constexpr int kWallTiles = 144;

// A wall index taken into 0..143.
int wallIndex(int index);
// The relative seat whose side holds the wall index: 0 for 0..35, 3 for
// 36..71, 2 for 72..107, 1 for 108..143.
int wallSideOf(int index);
// Where the wall tile of the index stands (taken modulo 144), with its order.
TilePosition getWallPosition(int index);
// The first wall index of the deal, from the two dice totals and the seat
// the table is drawn from.
int wallStartIndex(int firstTotal, int secondTotal, int bottomSeat);
