#include "table/layout/TableMetrics.h"

namespace {

TableMetrics g_metrics{};
bool g_metricsFilled = false;

// Bottom, right, top, left: each seat's hand, melds, discards and flowers.
constexpr SeatTilePlacement kSeatTiles[kTableSeats] = {
    {
        {56, 51, 0, 614, 0, 0, 0, 1, 0},
        {15, 51, 161, 614, 0, 0, 0, 1, 4},
        {81, 0, 16, 1},
        {15, 51, 161, 621, 0, 0, 0, 1, 4},
        {52, -21, 3, 4},
        {214, 31, 0, 469, 0, -34, 2, 0, -1},
        {220, 23, 0, 549, 0, 0, 0, 0, 0},
        0, 7,
    },
    {
        {734, 0, 0, 483, -25, 0, 16, -1, 0},
        {734, 0, 0, 498, -25, -82, 16, -1, -3},
        {0, -35, 0, 0},
        {716, 0, 0, 521, -23, -82, 20, -1, -4},
        {0, -36, 21, -4},
        {612, 0, -38, 460, -23, 0, 9, -1, 0},
        {686, 0, 0, 433, -19, 0, 0, 0, 0},
        -18, 0,
    },
    {
        {645, -32, 0, 5, 0, 0, 0, 1, 0},
        {640, -32, -95, 5, 0, 0, 0, 1, 4},
        {-39, 0, 16, 1},
        {641, -31, -95, 6, 0, 0, 0, 1, 4},
        {-32, -10, 3, 4},
        {596, -31, 0, 124, 0, 34, 2, 0, 1},
        {569, -23, 0, 58, 0, 0, 0, 0, 0},
        0, 1,
    },
    {
        {88, 0, 0, 70, 25, 0, 0, 1, 0},
        {88, 0, 0, 20, 25, 82, 0, 1, 4},
        {0, 35, 16, 1},
        {86, 0, 0, 20, 23, 82, 0, 1, 4},
        {0, 9, 3, 4},
        {191, 0, 38, 138, 23, 0, 0, 1, 0},
        {126, 0, 0, 155, 19, 0, 0, 0, 0},
        -2, 0,
    },
};

// By relative seat. The bottom and top sides: the upper tile of a stack is
// the nearer one in every stack; on the left side later indexes lie
// farther, on the right side nearer.
constexpr WallSidePlacement kWallSides[kTableSeats] = {
    {0, 604, -23, 503, 0, 0, 8, 4, 3, 0},
    {108, 653, 0, 138, 18, 0, 11, -107, -109, 1},
    {72, 213, 23, 86, 0, 0, 8, 1, 0, 0},
    {36, 158, 0, 461, -18, 0, 11, 71, 71, -1},
};

}  // namespace

void initTableMetrics() {
    if (g_metricsFilled) return;
    TableMetrics& m = g_metrics;
    m.tableWidth = 1003;
    m.tableHeight = 698;
    m.latestDiscard = {{{377, 483}, {643, 242}, {377, 30}, {112, 242}}};
    m.hoverOffset = 10;
    for (int r = 0; r < kTableSeats; ++r) {
        m.tiles[r] = kSeatTiles[r];
        m.wall[r] = kWallSides[r];
    }
    m.discardsPerRow = 10;
    m.diceSpeed = 500;
    m.wallSpeed = 500;
    m.tileMoveSpeed = 1500;
    g_metricsFilled = true;
}

const TableMetrics& tableMetrics() {
    initTableMetrics();
    return g_metrics;
}
