#pragma once
#include <array>
#include <cstdint>

#include "table/layout/TilePosition.h"

// Relative seats: 0 bottom (the seat the table is drawn from), 1 right,
// 2 top, 3 left.
constexpr int kTableSeats = 4;

// How the tiles of one relative seat are laid out; the tile position tables
// are derived from it.
struct SeatTilePlacement {
    LinearPlacement handWithoutMelds;  // per slot
    LinearPlacement handWithMelds;     // per slot and per meld
    OffsetPlacement drawnSlot;         // from the last concealed slot
    LinearPlacement meld;              // per tile and per meld
    OffsetPlacement kongTop;           // from the meld's first tile
    LinearPlacement discard;           // per column and per row
    LinearPlacement flower;            // per flower
    int32_t faceUpDx, faceUpDy;        // added to a hand lying face up
};

// One side of the wall: 18 stacks of two tiles, 36 wall indexes.
struct WallSidePlacement {
    int32_t firstIndex;
    int32_t x0, xPerStack;
    int32_t y0, yPerStack;  // the upper tile of the stack
    int32_t lowerDx, lowerDy;
    int32_t upperOrder0, lowerOrder0, orderPerIndex;
};

struct TablePoint {
    int32_t x, y;
};

// The table's fixed geometry on the 1003 x 698 table, filled once per process.
struct TableMetrics {
    int32_t tableWidth;
    int32_t tableHeight;
    // The enlarged latest discard beside the seat that made it.
    std::array<TablePoint, kTableSeats> latestDiscard;
    // A hovered hand tile is drawn this much higher; the table window
    // retries a missed hit as much higher.
    int32_t hoverOffset;
    std::array<SeatTilePlacement, kTableSeats> tiles;
    int32_t discardsPerRow;
    std::array<WallSidePlacement, kTableSeats> wall;
    // Speeds of the table's animations, in pixels per second.
    int32_t diceSpeed;
    int32_t wallSpeed;
    int32_t tileMoveSpeed;
};

// Fills the metrics; the first graphical view calls it, later calls keep
// the table as it is.
void initTableMetrics();
const TableMetrics& tableMetrics();
