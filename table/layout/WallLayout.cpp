/*
 * Turns wall indexes into sides, positions and drawing orders, and finds where the deal starts.
 */
#include "table/layout/WallLayout.h"

#include "table/layout/TableMetrics.h"

namespace {

constexpr int kIndexesPerSide = 36;
// The sides in wall index order: bottom, left, top, right.
constexpr int kSideByBlock[kTableSeats] = {0, 3, 2, 1};

int mod4(int value) { return ((value % 4) + 4) % 4; }

}  // namespace

// The second modulo handles negative input: -1 becomes 143.
int wallIndex(int index) { return ((index % kWallTiles) + kWallTiles) % kWallTiles; }

int wallSideOf(int index) { return kSideByBlock[wallIndex(index) / kIndexesPerSide]; }

TilePosition getWallPosition(int index) {
    const int i = wallIndex(index);
    const WallSidePlacement& side = tableMetrics().wall[wallSideOf(i)];
    const int stack = (i - side.firstIndex) / 2;
    const bool upper = i % 2 == 0;
    // The order step multiplies the whole wall index, not the place within the side: index 108
    // gets -107 + 108 = 1.
    TilePosition p{side.x0 + side.xPerStack * stack, side.y0 + side.yPerStack * stack,
                   (upper ? side.upperOrder0 : side.lowerOrder0) + side.orderPerIndex * i};
    if (!upper) {
        p.x += side.lowerDx;
        p.y += side.lowerDy;
    }
    return p;
}

int wallStartIndex(int firstTotal, int secondTotal, int bottomSeat) {
    // Totals 7 and 5 with bottom seat 1 give side 1, so the deal starts at 108 + 10 = 118, five
    // whole stacks in.
    const int side = mod4(mod4(firstTotal - 1) - bottomSeat);
    return tableMetrics().wall[side].firstIndex + 2 * secondTotal;
}
