// The table's geometry: tile positions by relative seat, the wall, the deal's
// start and the small seat functions.
#include <gtest/gtest.h>

#include "model/PlayerAction.h"
#include "table/layout/Dice.h"
#include "table/layout/TableLayout.h"

namespace {

// The lookups read tables that must be filled first. GoogleTest calls the inherited SetUpTestSuite
// once for each suite built on this fixture, so both functions run several times in one process
// and must give the same tables each time.
class TableLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        initTableMetrics();
        initTilePositions();
    }
};

// One lookup with its arguments and the place it must give. The meaning of a and b depends on the
// lookup: melds and slot, meld and tile, or an index with b unused. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits or underscores.
struct Placed {
    const char* name;
    const TilePosition* (*lookup)(int, int, int);
    int rel, a, b;
    TilePosition expected;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's bytes.
void PrintTo(const Placed& c, std::ostream* out) { *out << c.name; }

// These four wrappers give the lookups one signature, so a single table of cases can hold them
// all; discard and flower drop the third argument.
const TilePosition* hand(int rel, int melds, int slot) { return handPosition(rel, melds, slot); }
const TilePosition* meld(int rel, int m, int j) { return meldPosition(rel, m, j); }
const TilePosition* discard(int rel, int i, int) { return discardPosition(rel, i); }
const TilePosition* flower(int rel, int i, int) { return flowerPosition(rel, i); }

class TilePositionTest : public TableLayoutTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(TilePositionTest, StandsWhereTheTableSays) {
    const Placed& c = GetParam();
    const TilePosition* at = c.lookup(c.rel, c.a, c.b);
    // A lookup gives null for a place it does not have, so this must stop the test before the
    // pointer is read.
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(std::make_tuple(at->x, at->y, at->order),
              std::make_tuple(c.expected.x, c.expected.y, c.expected.order));
}

// Bottom hand: slots are 51 apart, 56 + 15 * 51 = 821, and the drawn tile stands 30 further off,
// 821 + 51 + 30 = 902. Its order is melds * 4 + slot, so slot 12 after one meld has 16. At the
// right the order falls as the slots go up the screen. A kong's fourth tile has a higher order
// than the three it lies on. Discards go ten to a row: 13 is row 1, column 3, at 214 + 3 * 31 =
// 307 and 469 - 34 = 435.
INSTANTIATE_TEST_SUITE_P(
    Table, TilePositionTest,
    ::testing::Values(
        // hand: relative seat, melds, slot
        Placed{"BottomFirstSlot", hand, 0, 0, 0, {56, 614, 0}},
        Placed{"BottomLastSlot", hand, 0, 0, 15, {821, 614, 15}},
        Placed{"BottomDrawnSlot", hand, 0, 0, 16, {902, 614, 16}},
        Placed{"BottomOneMeldFirst", hand, 0, 1, 0, {176, 614, 4}},
        Placed{"BottomOneMeldLast", hand, 0, 1, 12, {788, 614, 16}},
        Placed{"BottomOneMeldDrawn", hand, 0, 1, 13, {869, 614, 17}},
        Placed{"BottomFiveMeldsOnlySlot", hand, 0, 5, 0, {820, 614, 20}},
        Placed{"BottomFiveMeldsDrawn", hand, 0, 5, 1, {901, 614, 21}},
        Placed{"RightFirstSlot", hand, 1, 0, 0, {734, 483, 16}},
        Placed{"RightDrawnSlot", hand, 1, 0, 16, {734, 73, 0}},
        Placed{"RightTwoMelds", hand, 1, 2, 1, {734, 309, 9}},
        Placed{"TopSlot3", hand, 2, 0, 3, {549, 5, 3}},
        Placed{"TopDrawnSlot", hand, 2, 0, 16, {126, 5, 16}},
        Placed{"TopOneMeld", hand, 2, 1, 0, {545, 5, 4}},
        Placed{"LeftSlot2", hand, 3, 0, 2, {88, 120, 2}},
        Placed{"LeftDrawnSlot", hand, 3, 0, 16, {88, 480, 16}},
        Placed{"LeftOneMeld", hand, 3, 1, 0, {88, 102, 4}},
        // melds: relative seat, meld, tile
        Placed{"BottomMeld0", meld, 0, 0, 0, {15, 621, 0}},
        Placed{"BottomMeld1Tile2", meld, 0, 1, 2, {278, 621, 6}},
        Placed{"BottomKongTop", meld, 0, 1, 3, {228, 600, 7}},
        Placed{"RightMeld0Tile0", meld, 1, 0, 0, {716, 521, 20}},
        Placed{"RightMeld0Tile1", meld, 1, 0, 1, {716, 498, 19}},
        Placed{"RightMeld0Tile2", meld, 1, 0, 2, {716, 475, 18}},
        Placed{"RightKongTop", meld, 1, 0, 3, {716, 485, 21}},
        Placed{"RightMeld2KongTop", meld, 1, 2, 3, {716, 321, 13}},
        Placed{"TopMeld1", meld, 2, 1, 1, {515, 6, 5}},
        Placed{"TopKongTop", meld, 2, 0, 3, {609, -4, 3}},
        Placed{"LeftMeld1Tile2", meld, 3, 1, 2, {86, 148, 6}},
        Placed{"LeftKongTop", meld, 3, 0, 3, {86, 29, 3}},
        // discards: relative seat, index
        Placed{"BottomDiscard0", discard, 0, 0, 0, {214, 469, 2}},
        Placed{"BottomDiscard13", discard, 0, 13, 0, {307, 435, 1}},
        Placed{"BottomDiscard29", discard, 0, 29, 0, {493, 401, 0}},
        Placed{"RightDiscard12", discard, 1, 12, 0, {574, 414, 7}},
        Placed{"TopDiscard21", discard, 2, 21, 0, {565, 192, 4}},
        Placed{"LeftDiscard15", discard, 3, 15, 0, {229, 253, 5}},
        // flowers: relative seat, index
        Placed{"BottomFlower2", flower, 0, 2, 0, {266, 549, 0}},
        Placed{"RightFlower1", flower, 1, 1, 0, {686, 414, 0}},
        Placed{"TopFlower7", flower, 2, 7, 0, {408, 58, 0}},
        Placed{"LeftFlower3", flower, 3, 3, 0, {126, 212, 0}}),
    [](const ::testing::TestParamInfo<Placed>& info) { return info.param.name; });

// Arguments just outside a table; there is no expected place, since the answer must be null.
struct Beyond {
    const char* name;
    const TilePosition* (*lookup)(int, int, int);
    int rel, a, b;
};

void PrintTo(const Beyond& c, std::ostream* out) { *out << c.name; }

class TileBoundsTest : public TableLayoutTest, public ::testing::WithParamInterface<Beyond> {};

// Callers can rely on null for a seat, meld, slot or index out of range, negative ones included,
// and need no range check of their own.
TEST_P(TileBoundsTest, HasNoPlaceBeyondTheTables) {
    const Beyond& c = GetParam();
    EXPECT_EQ(c.lookup(c.rel, c.a, c.b), nullptr);
}

// Most cases are the first value past an edge. With one meld 13 tiles stay in the hand, slots 0 to
// 12, and the drawn tile takes 13, so 14 is out; with no melds the drawn tile has 16 and 17 is
// out. There is room for 5 melds of 4 tiles, 30 discards and 8 flowers a seat.
INSTANTIATE_TEST_SUITE_P(
    Table, TileBoundsTest,
    ::testing::Values(Beyond{"SlotAboveTheDrawnSlot", hand, 0, 1, 14},
                      Beyond{"SeventeenthSlot", hand, 0, 0, 17},
                      Beyond{"SixMelds", hand, 0, 6, 0},
                      Beyond{"NegativeSlot", hand, 0, 0, -1},
                      Beyond{"SixthMeld", meld, 0, 5, 0},
                      Beyond{"FifthMeldTile", meld, 0, 0, 4},
                      Beyond{"ThirtyFirstDiscard", discard, 0, 30, 0},
                      Beyond{"NinthFlower", flower, 0, 8, 0},
                      Beyond{"SeatFour", hand, 4, 0, 0},
                      Beyond{"NegativeSeat", discard, -1, 0, 0}),
    [](const ::testing::TestParamInfo<Beyond>& info) { return info.param.name; });

// Added to a standing tile's place, these shifts give the line the melds lie on: at the bottom 614
// + 7 = 621, at the right 734 - 18 = 716, at the top 5 + 1 = 6, at the left 88 - 2 = 86. The order
// does not change.
TEST_F(TableLayoutTest, AHandLyingFaceUpIsShiftedBySeat) {
    const TilePosition expected[] = {{0, 7, 0}, {-18, 0, 0}, {0, 1, 0}, {-2, 0, 0}};
    for (int rel = 0; rel < 4; ++rel) EXPECT_EQ(faceUpShift(rel), expected[rel]) << rel;
}

TEST_F(TableLayoutTest, MetricsHoldTheLatestDiscardHoverAndSpeeds) {
    const TableMetrics& m = tableMetrics();
    // Listed by relative seat: bottom, right, top, left.
    const int xs[] = {377, 643, 377, 112}, ys[] = {483, 242, 30, 242};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(m.latestDiscard[r].x, xs[r]);
        EXPECT_EQ(m.latestDiscard[r].y, ys[r]);
    }
    EXPECT_EQ(m.hoverOffset, 10);
    EXPECT_EQ(std::make_tuple(m.diceSpeed, m.wallSpeed, m.tileMoveSpeed), std::make_tuple(500, 500, 1500));
    EXPECT_EQ(std::make_tuple(m.tableWidth, m.tableHeight), std::make_tuple(1003, 698));
}

// A wall index with its place and the side it stands on, numbered like the relative seats.
struct WallCase {
    int index;
    TilePosition expected;
    int side;
};

class WallPositionTest : public TableLayoutTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallPositionTest, StandsOnItsSide) {
    const WallCase& c = GetParam();
    EXPECT_EQ(getWallPosition(c.index), c.expected) << c.index;
    EXPECT_EQ(wallSideOf(c.index), c.side) << c.index;
}

// Each side has 36 tiles in 18 stacks of two. Rising indexes pass the sides in the order 0, 3, 2,
// 1, against the count of the seats, so index 36 is on side 3 and not on side 1. An index is taken
// modulo 144: 144 is 0 again, and -1 is 143.
INSTANTIATE_TEST_SUITE_P(
    Table, WallPositionTest,
    ::testing::Values(WallCase{0, {604, 503, 4}, 0}, WallCase{1, {604, 511, 3}, 0},
                      WallCase{35, {213, 511, 3}, 0}, WallCase{36, {158, 461, 35}, 3},
                      WallCase{37, {158, 472, 34}, 3}, WallCase{71, {158, 166, 0}, 3},
                      WallCase{72, {213, 86, 1}, 2}, WallCase{107, {604, 94, 0}, 2},
                      WallCase{108, {653, 138, 1}, 1}, WallCase{109, {653, 149, 0}, 1},
                      WallCase{143, {653, 455, 34}, 1},
                      // larger and negative indexes come round
                      WallCase{144, {604, 503, 4}, 0}, WallCase{-1, {653, 455, 34}, 1}));

TEST_F(TableLayoutTest, InEveryStackTheUpperTileIsNearer) {
    // An even index and the odd one after it share a stack, the even one on top. The higher order
    // of the upper tile is what puts it in front of the lower.
    for (int i = 0; i < kWallTiles; i += 2)
        EXPECT_GT(getWallPosition(i).order, getWallPosition(i + 1).order) << i;
}

// The two dice totals, the seat shown at the bottom, and the wall index where the deal starts.
struct StartCase {
    int first, second, bottom, expected;
};

class WallStartTest : public TableLayoutTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(WallStartTest, CountsFromTheSideTheDiceChoose) {
    const StartCase& c = GetParam();
    EXPECT_EQ(wallStartIndex(c.first, c.second, c.bottom), c.expected);
}

// The side is (first - 1 - bottom) modulo 4, and the second total then skips that many stacks of
// two. For 5, 1, 1 the side is 3, which begins at 36, and one stack on gives 38. For 12, 12, 2 it
// is 9 modulo 4 = 1, beginning at 108, and 108 + 24 = 132. A first total of 0 still has to give a
// side: -1 comes round to 3.
INSTANTIATE_TEST_SUITE_P(Table, WallStartTest,
                         ::testing::Values(StartCase{1, 0, 0, 0}, StartCase{2, 3, 0, 114},
                                           StartCase{5, 1, 1, 38}, StartCase{0, 0, 0, 36},
                                           StartCase{3, 6, 0, 84}, StartCase{12, 12, 2, 132},
                                           StartCase{7, 2, 3, 40}));

struct DiceCase {
    const char* name;
    std::array<uint8_t, 4> dice;
    int first, second;
};

class DiceTotalsTest : public TableLayoutTest, public ::testing::WithParamInterface<DiceCase> {};

TEST_P(DiceTotalsTest, CountEachDieAsAFaceItHas) {
    const DiceCase& c = GetParam();
    const DiceTotals totals = diceTotals(c.dice);
    EXPECT_EQ(totals.first, c.first);
    EXPECT_EQ(totals.second, c.second);
    // The start taken straight from the dice must agree with the start worked out from the totals.
    // For 3, 5, 2, 6 and bottom seat 1 both are 72 + 16 = 88.
    EXPECT_EQ(dealStartIndex(c.dice, 1), wallStartIndex(c.first, c.second, 1));
}

// Each die is brought into 1 to 6 before the pairs are added, not the sum afterwards: 0, 0 counts
// as 1 + 1 = 2, and 7, 255 as 6 + 6 = 12.
INSTANTIATE_TEST_SUITE_P(Table, DiceTotalsTest,
                         ::testing::Values(DiceCase{"Faces", {3, 5, 2, 6}, 8, 8},
                                           DiceCase{"NoughtIsOne", {0, 0, 0, 4}, 2, 5},
                                           DiceCase{"PastSixIsSix", {7, 255, 6, 9}, 12, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seat minus the bottom seat, modulo 4. Seat 0 seen from seat 2 is -2, which must come round
// to 2 and not stay negative.
TEST(TableSeats, RelativeSeatCountsRoundFromTheBottom) {
    EXPECT_EQ(relativeSeat(2, 2), 0);
    EXPECT_EQ(relativeSeat(3, 2), 1);
    EXPECT_EQ(relativeSeat(0, 2), 2);
    EXPECT_EQ(relativeSeat(1, 2), 3);
    EXPECT_EQ(relativeSeat(0, 0), 0);
}

// The three ways to chi share icon 0 and the three kinds of gang share icon 2. Icon 5 serves the
// remaining codes here, 0 among them, so a code without a picture of its own still gets an icon.
TEST(TableSeats, ActionInfoIconsByActionCode) {
    const std::pair<int, int> cases[] = {
        {PAT_DICHI, 0},          {PAT_ZHONGCHI, 0}, {PAT_GAOCHI, 0},      {PAT_PENG, 1},
        {PAT_SELF_MINGGANG, 2},  {PAT_OTHER_MINGGANG, 2}, {PAT_ANGANG, 2}, {PAT_TING, 4},
        {PAT_DISCARD_TILE, 5},   {PAT_HU, 5},       {PAT_DRAW_TILE, 5},   {0, 5}};
    for (const auto& c : cases) EXPECT_EQ(actionInfoIcon(c.first), c.second) << c.first;
}

// A hand holds 16 - 3 * melds, without the drawn tile. Only the number of melds goes in, so a meld
// of four tiles also takes off three. Five melds leave the single tile of 16 - 15 = 1.
TEST(TableSeats, ConcealedTilesShrinkByThreeAMeld) {
    EXPECT_EQ(concealedTileCount(size_t{0}), 16);
    EXPECT_EQ(concealedTileCount(size_t{1}), 13);
    EXPECT_EQ(concealedTileCount(size_t{5}), 1);
}

}  // namespace
