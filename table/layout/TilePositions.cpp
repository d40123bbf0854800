/*
 * Precomputes where hand, meld, discard and flower tiles stand for the four relative seats, and
 * hands out pointers into those tables. The first valid lookup fills them from the table metrics
 * if initTilePositions has not run yet. Indexes are checked before the tables are touched, and a
 * bad one gives null.
 */
#include "table/layout/TilePositions.h"

#include <array>

#include "table/layout/TableMetrics.h"

namespace {

constexpr int kMeldCounts = kMaxTableMelds + 1;  // 0..5 melds

struct TilePositionTables {
    std::array<std::array<std::array<TilePosition, kHandSlots>, kMeldCounts>, kTableSeats> hand{};
    std::array<std::array<std::array<TilePosition, kMeldTiles>, kMaxTableMelds>, kTableSeats> meld{};
    std::array<std::array<TilePosition, kMaxTableDiscards>, kTableSeats> discard{};
    std::array<std::array<TilePosition, kMaxTableFlowers>, kTableSeats> flower{};
};

TilePositionTables g_tables;
bool g_tablesFilled = false;

bool isSeat(int rel) { return rel >= 0 && rel < kTableSeats; }
// The drawn tile's slot with that many melds.
int drawnSlot(int melds) { return kHandSlots - 1 - 3 * melds; }

void fillSeat(int rel, const TableMetrics& metrics) {
    const SeatTilePlacement& p = metrics.tiles[rel];
    for (int k = 0; k < kMeldCounts; ++k) {
        auto& slots = g_tables.hand[rel][k];
        const int drawn = drawnSlot(k);
        // The meld count serves as the row, pushing the hand along: at the bottom seat two melds
        // put slot 0 at x = 15 + 2 * 161 = 337.
        for (int i = 0; i < drawn; ++i)
            slots[i] = k == 0 ? p.handWithoutMelds.at(i, 0) : p.handWithMelds.at(i, k);
        // Needs the loop above to have filled the slot before it. Even five melds leave one, as
        // the drawn slot is then 1.
        slots[drawn] = p.drawnSlot.from(slots[drawn - 1], k);
    }
    for (int m = 0; m < kMaxTableMelds; ++m) {
        auto& tiles = g_tables.meld[rel][m];
        for (int j = 0; j < kKongTopTile; ++j) tiles[j] = p.meld.at(j, m);
        // Offset from the meld's first tile: the bottom seat's first meld starts at (15, 621), so
        // its kong top lies at (67, 600).
        tiles[kKongTopTile] = p.kongTop.from(tiles[0], m);
    }
    // Discard 23 goes to column 3 of row 2, counted from 0.
    for (int i = 0; i < kMaxTableDiscards; ++i)
        g_tables.discard[rel][i] = p.discard.at(i % metrics.discardsPerRow, i / metrics.discardsPerRow);
    for (int i = 0; i < kMaxTableFlowers; ++i) g_tables.flower[rel][i] = p.flower.at(i, 0);
}

}  // namespace

void initTilePositions() {
    if (g_tablesFilled) return;
    const TableMetrics& metrics = tableMetrics();
    for (int rel = 0; rel < kTableSeats; ++rel) fillSeat(rel, metrics);
    g_tablesFilled = true;
}

const TilePosition* handPosition(int rel, int melds, int slot) {
    if (!isSeat(rel) || melds < 0 || melds > kMaxTableMelds) return nullptr;
    // With two melds, slot 10 is the drawn tile and slot 11 gives null.
    if (slot < 0 || slot > drawnSlot(melds)) return nullptr;  // the slots above hold nothing
    initTilePositions();
    return &g_tables.hand[rel][melds][slot];
}

const TilePosition* meldPosition(int rel, int meld, int tile) {
    if (!isSeat(rel) || meld < 0 || meld >= kMaxTableMelds || tile < 0 || tile >= kMeldTiles)
        return nullptr;
    initTilePositions();
    return &g_tables.meld[rel][meld][tile];
}

const TilePosition* discardPosition(int rel, int index) {
    if (!isSeat(rel) || index < 0 || index >= kMaxTableDiscards) return nullptr;
    initTilePositions();
    return &g_tables.discard[rel][index];
}

const TilePosition* flowerPosition(int rel, int index) {
    if (!isSeat(rel) || index < 0 || index >= kMaxTableFlowers) return nullptr;
    initTilePositions();
    return &g_tables.flower[rel][index];
}

TilePosition faceUpShift(int rel) {
    // A zero shift, so the caller can add the result without a check.
    if (!isSeat(rel)) return {};
    const SeatTilePlacement& p = tableMetrics().tiles[rel];
    return {p.faceUpDx, p.faceUpDy, 0};
}
