// The descriptors of single tiles, of the wall and of one seat's tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileFixtures.h"
#include "model/Deck.h"
#include "model/PlayerStatus.h"
#include "table/descs/SeatTileDescs.h"
#include "table/descs/WallTileDescs.h"
#include "table/layout/TableLayout.h"
#include "vtl/Log.h"

namespace {

using tabletest::dealerCodes;
using tabletest::hiddenHand;
using tabletest::makeHand;
using tabletest::ofStyle;
using tabletest::WireMeld;
using tabletest::withValue;

// Reduces a descriptor to the three values the layout functions return, so that both can be
// compared with one check.
TilePosition positionOf(const TileDesc& d) { return {d.x, d.y, d.order}; }

// ---- the wall ----

struct Range {
    // Both ends are included, so {135, 135} is one tile.
    int from, to;  // wall indexes before they are taken modulo 144
};

// The first three counters build the Deck, the next three go to makeWallAfterDeal. The two lists
// hold the tiles expected in the normal and in the reserved style; an empty list expects none.
struct WallCase {
    const char* name;
    int16_t front, rear, reserved;
    int firstTotal, secondTotal, bottom;
    std::vector<Range> normal;
    std::vector<Range> reserved_;
};

void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

class WallAfterDealTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallAfterDealTest, HoldsTheTilesBetweenTheCounters) {
    const WallCase& c = GetParam();
    const TileDescSet wall =
        makeWallAfterDeal(Deck(c.front, c.rear, c.reserved), c.firstTotal, c.secondTotal, c.bottom);
    size_t expected = 0;
    // Pairs each list with the flag its tiles are made with, so one loop serves both styles.
    for (const auto& [ranges, reserved] : {std::make_pair(&c.normal, false), std::make_pair(&c.reserved_, true)}) {
        for (const Range& r : *ranges) {
            for (int i = r.from; i <= r.to; ++i) {
                ++expected;
                // The expected tile is made afresh from its index and looked up by key, which lets
                // makeWallTileDesc do the wrapping of indexes above 143.
                EXPECT_NE(wall.find(makeWallTileDesc(i, reserved).key()), nullptr)
                    << i << (reserved ? " reserved" : " normal");
            }
        }
    }
    // The lookups show that nothing is absent; the equal count shows that nothing extra is in the
    // wall.
    EXPECT_EQ(wall.size(), expected);
}

// The number of tiles is rear - front + 1 once the counters are brought into 0 to 143. For front
// 64 and rear 143 that is 80: indexes 196 to 275, which wrap to 52 to 131, the last 17 of them
// reserved. With an even rear the last tile sits one index further, so rear 130 gives 14 to 133
// and then 135, with 134 left out. A front beyond the rear gives an empty wall.
INSTANTIATE_TEST_SUITE_P(
    Table, WallAfterDealTest,
    ::testing::Values(
        WallCase{"WholeWall", 0, 143, 16, 1, 0, 0, {{0, 126}}, {{127, 143}}},
        WallCase{"EvenRearShowsTheIndexAfterIt", 10, 130, 0, 1, 2, 0, {{14, 133}}, {{135, 135}}},
        WallCase{"EmptyOnceTheFrontPassedTheRear", 100, 99, 0, 1, 0, 0, {}, {}},
        WallCase{"WrapsPastTheLastIndex", 64, 143, 16, 2, 12, 0, {{196, 258}}, {{259, 275}}},
        WallCase{"CountersTakenIntoTheWall", -5, 300, 500, 1, 0, 0, {}, {{0, 143}}},
        WallCase{"ReservedEndStopsAtTheFront", 100, 110, 16, 1, 0, 0, {}, {{100, 109}, {111, 111}}}),
    [](const ::testing::TestParamInfo<WallCase>& info) { return info.param.name; });

TEST(WallTileDescs, AWallTileLiesFaceDownOnItsSide) {
    // Index 150 is taken modulo 144 and becomes 6, which lies on the side of seat 0.
    const TileDesc d = makeWallTileDesc(150, false);
    EXPECT_EQ(d.value, -2);
    EXPECT_EQ(d.wallIndex, 6);
    EXPECT_EQ(d.seat, 0);
    EXPECT_EQ(d.style, STYLE_WALL);
    EXPECT_EQ(positionOf(d), (TilePosition{535, 503, 4}));
    EXPECT_EQ(d.fromSeat, kFromNoSeat);
    EXPECT_EQ(d.flag, 0);
    // Index 40 belongs to the side of seat 3; the reserved flag changes the style but leaves the
    // index as it is.
    const TileDesc reserved = makeWallTileDesc(40, true);
    EXPECT_EQ(std::make_tuple(reserved.seat, reserved.style, reserved.wallIndex),
              std::make_tuple(3, int32_t{STYLE_WALL_RESERVED}, int16_t{40}));
}

TEST(WallTileDescs, TheFullWallHasEveryIndexOnce) {
    const TileDescSet wall = makeFullWall();
    EXPECT_EQ(wall.size(), 144u);
    // Counting by style as well shows that no tile of the full wall is in the reserved style.
    EXPECT_EQ(tabletest::pick(wall, [](const TileDesc& d) { return d.style == STYLE_WALL; }).size(), 144u);
}

// ---- single hand and meld tiles ----

struct HandTileCase {
    const char* name;
    // A code of -2 is a tile whose face is unknown; the descriptor must carry it through
    // unchanged.
    int16_t code;
    int flag;  // -1: a tile made without a flag (no origin)
    // The owner's seat and the seat shown at the bottom of the table, both counted absolutely.
    int seat, bottom;
    bool faceUp;
    // What the descriptor must hold: rel is the owner's seat counted from the bottom one, and
    // fromSeat is counted the same way, with 4 for none.
    int32_t style, rel, fromSeat;
};

void PrintTo(const HandTileCase& c, std::ostream* out) { *out << c.name; }

class HandTileDescTest : public ::testing::TestWithParam<HandTileCase> {};

TEST_P(HandTileDescTest, StyleAndClaimedSeat) {
    const HandTileCase& c = GetParam();
    // The flag is a single unsigned byte, so -1 cannot be one and is free to select the overload
    // that takes no flag.
    const TilePtr tile = c.flag < 0 ? Tile::create(c.code) : Tile::create(c.code, static_cast<uint8_t>(c.flag));
    ASSERT_TRUE(tile);
    const TileDesc d = makeHandTileDesc(*tile, c.seat, c.bottom, c.faceUp);
    EXPECT_EQ(d.value, c.code);
    EXPECT_EQ(d.style, c.style);
    EXPECT_EQ(d.seat, c.rel);
    EXPECT_EQ(d.fromSeat, c.fromSeat);
    // A single tile made here has no running number; where several hidden tiles must be told
    // apart, the collecting functions set wallIndex.
    EXPECT_EQ(d.wallIndex, 0);
}

// Seats are turned towards the bottom seat: a tile claimed from seat 3 and viewed from seat 1
// names seat 3 - 1 = 2, and its owner, seat 1, becomes 0. A tile whose origin is its own seat
// counts as not claimed and gives 4. A melded tile lies face up, or face down if its value is
// hidden; a free one stands unless the hand is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, HandTileDescTest,
    ::testing::Values(
        HandTileCase{"FreeTileStands", 8, makeTileFlag(0, 0, 7), 0, 0, false, STYLE_STANDING, 0, 4},
        HandTileCase{"ShownFreeTileLiesFaceUp", 8, makeTileFlag(0, 0, 7), 0, 0, true, STYLE_FACE_UP, 0, 4},
        HandTileCase{"MeldedTileLiesFaceUp", 8, makeTileFlag(0, 4, 0), 0, 0, false, STYLE_FACE_UP, 0, 4},
        HandTileCase{"ClaimedTileNamesItsSeat", 41, makeTileFlag(2, 4, 0), 0, 0, false, STYLE_FACE_UP, 0, 2},
        HandTileCase{"ClaimedSeenFromAnotherSeat", 41, makeTileFlag(3, 4, 0), 1, 1, false, STYLE_FACE_UP, 0, 2},
        HandTileCase{"HiddenMeldedTileLiesFaceDown", -2, makeTileFlag(1, 5, 0), 1, 0, false, STYLE_FACE_DOWN, 1, 4},
        HandTileCase{"TileWithoutOriginNamesNoSeat", 8, -1, 0, 0, false, STYLE_STANDING, 0, 4}),
    [](const ::testing::TestParamInfo<HandTileCase>& info) { return info.param.name; });

// ---- melds ----

const std::vector<uint8_t> kThirteenFree = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52};

TEST(MeldTileDescs, APungClaimedFromTheLeftPutsTheClaimedTileLast) {
    // The last list names the seat each tile came from, in the order of the codes: 41 came from
    // seat 3, the other two from the owner.
    const HandPtr hand = makeHand(0, kThirteenFree, {{TileGroup::Peng, {40, 41, 42}, {0, 3, 0}}});
    ASSERT_TRUE(hand);
    TileDescSet out;
    // The two flags say whether the hand is hidden from the user and whether its tiles are shown
    // face up; both are off for the user's own hand during play.
    collectMelds(hand->getGroups(), 0, 0, false, false, out);
    ASSERT_EQ(out.size(), 3u);
    // The claimed tile is the second of the group but takes slot 2, so 42 moves up into slot 1 and
    // the claimed tile ends on the side it came from.
    EXPECT_EQ(positionOf(withValue(out, 0, 40)), *meldPosition(0, 0, 0));
    EXPECT_EQ(positionOf(withValue(out, 0, 42)), *meldPosition(0, 0, 1));
    const TileDesc claimed = withValue(out, 0, 41);
    EXPECT_EQ(positionOf(claimed), *meldPosition(0, 0, 2));
    EXPECT_EQ(claimed.fromSeat, 3);
    EXPECT_EQ(claimed.style, STYLE_FACE_UP);
}

TEST(MeldTileDescs, AnExposedKongLaysTheClaimedTileOnTop) {
    const HandPtr hand = makeHand(0, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52},
                                  {{TileGroup::MingGang, {40, 41, 42, 43}, {0, 0, 0, 1}}});
    ASSERT_TRUE(hand);
    TileDescSet out;
    collectMelds(hand->getGroups(), 0, 0, false, false, out);
    const TileDesc top = withValue(out, 0, 43);
    // The place is written out in numbers, so this check also pins the layout itself, which a
    // comparison with meldPosition would not.
    EXPECT_EQ(positionOf(top), (TilePosition{67, 600, 3}));
    EXPECT_EQ(top.fromSeat, 1);
}

TEST(MeldTileDescs, AConcealedKongLiesFaceDownWithItsFourthTileUp) {
    const HandPtr hand = makeHand(0, kThirteenFree, {{TileGroup::AnGang, {40, 41, 42, 43}, {0, 0, 0, 0}}});
    ASSERT_TRUE(hand);
    TileDescSet lying;
    collectMelds(hand->getGroups(), 0, 0, false, false, lying);
    // The first three tiles fill slots 0 to 2 in code order, so code - 40 is the slot.
    for (int16_t code : {40, 41, 42}) {
        const TileDesc d = withValue(lying, 0, code);
        EXPECT_EQ(d.style, STYLE_FACE_DOWN) << code;
        EXPECT_EQ(positionOf(d), *meldPosition(0, 0, code - 40)) << code;
    }
    // The owner can see all four codes, yet just the fourth lies face up, on the top place of the
    // kong.
    const TileDesc top = withValue(lying, 0, 43);
    EXPECT_EQ(top.style, STYLE_FACE_UP);
    EXPECT_EQ(positionOf(top), *meldPosition(0, 0, kKongTopTile));

    TileDescSet shown;  // after the round every tile lies face up
    // With the shown flag on, the three lower tiles turn over as well, which makes four of that
    // style.
    collectMelds(hand->getGroups(), 0, 0, false, true, shown);
    EXPECT_EQ(ofStyle(shown, 0, STYLE_FACE_UP).size(), 4u);
}

TEST(MeldTileDescs, HiddenMeldTilesOfAnotherSeatStayApart) {
    // The kong's tiles arrive as 254, which is -2 in a signed byte, while the pung's codes are
    // known. Ten free tiles and two melds counted as three each make a hand of sixteen.
    const HandPtr hand = hiddenHand(1, 10, {{TileGroup::AnGang, {254, 254, 254, 254}, {1, 1, 1, 1}},
                                            {TileGroup::Peng, {120, 121, 122}, {1, 1, 2}}});
    ASSERT_TRUE(hand);
    TileDescSet out;
    collectMelds(hand->getGroups(), 1, 0, true, false, out);
    const std::vector<TileDesc> down = ofStyle(out, 1, STYLE_FACE_DOWN);
    ASSERT_EQ(down.size(), 4u);
    for (size_t j = 0; j < down.size(); ++j) {
        // Four tiles with the same value, seat and style differ by their running number. It starts
        // at 17 for melds, past the numbers 0 to 16 of the hand slots.
        EXPECT_EQ(down[j].wallIndex, static_cast<int16_t>(17 + j));
        EXPECT_EQ(positionOf(down[j]), *meldPosition(1, 0, static_cast<int>(j)));
    }
    // the pung's tiles count on from the second meld's base
    EXPECT_EQ(withValue(out, 1, 120).wallIndex, 21);
    // Each meld reserves four numbers, so the second begins at 17 + 4 = 21 even though a pung uses
    // three: 120 gets 21 and 122 gets 23.
    EXPECT_EQ(withValue(out, 1, 122).wallIndex, 23);
    EXPECT_EQ(withValue(out, 1, 122).fromSeat, 2);
}

TEST(MeldTileDescs, AMeldBeyondTheTableIsLeftOutWithOneLine) {
    vtl::LogCapture log;
    // Meld indexes count from zero, so 5 asks for a sixth meld, for which the layout has no place.
    TileGroup sixth(5, TileGroup::Peng, 2);
    for (int16_t code : {40, 41, 42}) sixth.addTile(Tile::create(code, makeTileFlag(0, 4, 5)));
    TileDescSet out;
    collectMeldTiles(sixth, 0, 0, false, false, out);
    EXPECT_TRUE(out.empty());
    // Three tiles are dropped but a single line reports them together, with their number in it.
    EXPECT_EQ(log.records().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("Warning!!!3 meld tiles beyond the table layout not shown, relative seat 0"));
}

// ---- concealed tiles of a known hand ----

TileList freeTilesOf(const std::vector<uint8_t>& codes) {
    // If the hand cannot be made, the result is an empty list, so a test fails on its tile count
    // and not on a null pointer. The list is returned by value and does not depend on the hand
    // living on.
    const HandPtr hand = makeHand(0, codes);
    return hand ? hand->getFreeTiles() : TileList();
}

TEST(HandTileDescs, TheJustDrawnTileMovesToTheDrawnSlot) {
    TileDescSet out;
    // After the tiles come the winning tile, the drawn and the selected code, the shaded codes,
    // the number of melds, the owner's seat, the bottom seat and the face-up flag. A null tile or
    // a code of -1 means that there is none.
    collectHandTiles(freeTilesOf(dealerCodes()), TilePtr(), 40, -1, {}, 0, 0, 0, false, out);
    ASSERT_EQ(out.size(), 17u);
    EXPECT_EQ(positionOf(withValue(out, 0, 40)), (TilePosition{902, 614, 16}));
    // 24 keeps slot 6, and 44 takes slot 7, which 40 left when it went to the drawn slot 16. The
    // sixteen others therefore fill slots 0 to 15 without a gap.
    EXPECT_EQ(positionOf(withValue(out, 0, 24)), *handPosition(0, 0, 6));
    EXPECT_EQ(positionOf(withValue(out, 0, 44)), *handPosition(0, 0, 7)) << "the others close up";
    EXPECT_EQ(positionOf(withValue(out, 0, 116)), *handPosition(0, 0, 15));
    for (const auto& entry : out) EXPECT_EQ(entry.second.style, STYLE_STANDING);
}

TEST(HandTileDescs, TheSelectedTileRisesAndShadedTilesAreOverlaid) {
    TileDescSet out;
    collectHandTiles(freeTilesOf(dealerCodes()), TilePtr(), 40, 44, {8, 12, 40}, 0, 0, 0, false, out);
    // Screen y grows downwards, so the raised tile has the smaller value: 604 against 614 for a
    // tile at rest.
    EXPECT_EQ(withValue(out, 0, 44).y, 604);
    EXPECT_EQ(withValue(out, 0, 4).y, 614);
    EXPECT_EQ(withValue(out, 0, 8).flag, 1);
    EXPECT_EQ(withValue(out, 0, 12).flag, 1);
    EXPECT_EQ(withValue(out, 0, 40).flag, 1) << "the drawn tile is shaded like the others";
    EXPECT_EQ(withValue(out, 0, 16).flag, 0);
}

TEST(HandTileDescs, AWinningTileStandsApartUnraised) {
    const HandPtr hand = makeHand(0, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 64, 68});
    ASSERT_TRUE(hand);
    ASSERT_TRUE(hand->hu(60, 2));
    TileDescSet out;
    // The winning tile is also passed as drawn, selected and shaded, to show that none of these
    // touches it: it is neither raised nor overlaid.
    collectHandTiles(hand->getFreeTiles(), hand->getWinningTile(), 60, 60, {60}, 0, 0, 0, true, out);
    const TileDesc won = withValue(out, 0, 60);
    // The slot is the drawn one at x = 902, and y is 621, seven more than the 614 of a standing
    // hand.
    EXPECT_EQ(positionOf(won), (TilePosition{902, 621, 16})) << "shifted as the hand lies face up";
    EXPECT_EQ(won.style, STYLE_FACE_UP);
    EXPECT_EQ(won.fromSeat, 2);
    EXPECT_EQ(won.flag, 0);
    EXPECT_EQ(positionOf(withValue(out, 0, 0)), (TilePosition{56, 621, 0}));
}

TEST(HandTileDescs, ADrawnFlowerStandsInTheDrawnSlot) {
    const std::vector<uint8_t> sixteen = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 64, 68};
    TileDescSet out;
    // The flower is not among the sixteen free tiles; it is known just from the drawn code and
    // still gets a descriptor in slot 16.
    collectHandTiles(freeTilesOf(sixteen), TilePtr(), 140, -1, {}, 0, 0, 0, false, out);
    const TileDesc flower = withValue(out, 0, 140);
    EXPECT_EQ(flower.style, STYLE_STANDING);
    EXPECT_EQ(positionOf(flower), *handPosition(0, 0, 16));
}

TEST(HandTileDescs, AShownHandOfTheRightSeatIsShifted) {
    TileDescSet out;
    collectHandTiles(freeTilesOf(dealerCodes()), TilePtr(), -1, -1, {}, 0, 1, 0, true, out);
    const TileDesc first = withValue(out, 1, 0);
    EXPECT_EQ(first.style, STYLE_FACE_UP);
    // The first tile of this seat has order 16, where the first tile of the bottom seat has order
    // 0, so drawing order follows the side and not the tile's index.
    EXPECT_EQ(positionOf(first), (TilePosition{716, 483, 16}));
}

TEST(HandTileDescs, TilesBeyondTheSlotsAreLeftOutWithOneLine) {
    vtl::LogCapture log;
    const TileList fifteen = freeTilesOf({0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 64});
    ASSERT_EQ(fifteen.size(), 15u);
    TileDescSet out;
    // A meld takes three of the seventeen places, which leaves 17 - 3 = 14 for these fifteen
    // tiles.
    collectHandTiles(fifteen, TilePtr(), -1, -1, {}, 1, 0, 0, false, out);  // one meld: 14 places
    EXPECT_EQ(out.size(), 14u);
    // A value of -1 is how withValue reports that no descriptor matches; the tile left out is the
    // last of the list.
    EXPECT_EQ(withValue(out, 0, 64).value, -1);
    EXPECT_EQ(log.records().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("1 concealed tiles beyond the table layout not shown"));
}

// ---- discards and flowers ----

TileList tilesOf(const std::vector<int16_t>& codes) {
    TileList tiles;
    // Tiles are made without a flag, so they name no seat of origin.
    for (int16_t code : codes) tiles.push_back(Tile::create(code));
    return tiles;
}

TEST(DiscardTileDescs, DiscardsBeforeTheTingCarryTheOverlay) {
    TileDescSet out;
    // The first number is the index of the discard made with the ting. Indexes 0 and 1 lie before
    // it and are overlaid; the ting discard itself and those after it are not.
    collectDiscards(tilesOf({0, 4, 8, 12}), 2, 2, 0, out);
    ASSERT_EQ(out.size(), 4u);
    const int flags[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const TileDesc d = withValue(out, 2, static_cast<int16_t>(4 * i));
        EXPECT_EQ(d.flag, flags[i]) << i;
        EXPECT_EQ(d.style, STYLE_DISCARD);
        EXPECT_EQ(positionOf(d), *discardPosition(2, i));
    }
    TileDescSet noTing;
    // kNotTing must not be taken for an index that lies beyond the end, or the whole row would be
    // overlaid.
    collectDiscards(tilesOf({0, 4}), Hand::kNotTing, 0, 0, noTing);
    for (const auto& entry : noTing) EXPECT_EQ(entry.second.flag, 0);
}

TEST(DiscardTileDescs, OnlyThirtyDiscardsFindAPlace) {
    vtl::LogCapture log;
    std::vector<int16_t> codes;
    // Codes 0 to 30 give 31 different tiles, one more than the places, so a total of 30 comes from
    // the layout's limit and not from equal tiles.
    for (int16_t c = 0; c < 31; ++c) codes.push_back(c);
    TileDescSet out;
    collectDiscards(tilesOf(codes), Hand::kNotTing, 0, 0, out);
    EXPECT_EQ(out.size(), 30u);
    EXPECT_EQ(log.records().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("1 discards beyond the table layout not shown"));
}

TEST(FlowerTileDescs, FlowersLieInOneRowOfEight) {
    vtl::LogCapture log;
    TileDescSet out;
    // There are eight flower codes, so the ninth tile repeats 136. The log line shows that it was
    // turned away for want of a place.
    collectFlowers(tilesOf({136, 137, 138, 139, 140, 141, 142, 143, 136}), 3, 0, out);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(positionOf(withValue(out, 3, 139)), *flowerPosition(3, 3));
    EXPECT_EQ(withValue(out, 3, 139).style, STYLE_FLOWER);
    EXPECT_TRUE(log.contains("1 flowers beyond the table layout not shown, relative seat 3"));
}

// ---- a whole seat ----

TEST(SeatTileDescs, AnotherSeatAfterTingLiesDownButTheTileItDrew) {
    const HandPtr hand = hiddenHand(1, 17, {}, 0);
    ASSERT_TRUE(hand);
    TileDescSet out;
    // The drawn tile is passed as hidden: it is known that this seat drew, but not what. The
    // missing status means that there are no ting options to shade by.
    collectSeatTiles(*hand, nullptr, kTileHidden, -1, false, 0, false, out);
    const std::vector<TileDesc> down = ofStyle(out, 1, STYLE_FACE_DOWN);
    const std::vector<TileDesc> standing = ofStyle(out, 1, STYLE_STANDING);
    // Seventeen tiles less the drawn one lie face down; the drawn one still stands, with number 16
    // in the drawn slot.
    EXPECT_EQ(down.size(), 16u);
    ASSERT_EQ(standing.size(), 1u);
    EXPECT_EQ(standing[0].wallIndex, 16);
    EXPECT_EQ(positionOf(standing[0]), *handPosition(1, 0, 16));
}

TEST(SeatTileDescs, HiddenHandsStandWithoutTingAndTheBottomNeverLies) {
    TileDescSet other;
    // Without a ting and without a drawn tile all sixteen stand.
    collectSeatTiles(*hiddenHand(2, 16), nullptr, kTileInvalid, -1, false, 0, false, other);
    EXPECT_EQ(ofStyle(other, 2, STYLE_STANDING).size(), 16u);

    TileDescSet bottom;  // an observer's view of a seat after its ting
    // Seat 2 is also the bottom seat, so it becomes relative seat 0. There the hand stays standing
    // although its tiles are hidden and it has declared ting.
    collectSeatTiles(*hiddenHand(2, 16, {}, 0), nullptr, kTileInvalid, -1, false, 2, false, bottom);
    EXPECT_EQ(ofStyle(bottom, 0, STYLE_STANDING).size(), 16u);
    EXPECT_TRUE(ofStyle(bottom, 0, STYLE_FACE_DOWN).empty());
}

TEST(SeatTileDescs, AHiddenHandsDrawnFlowerTakesASlot) {
    TileDescSet out;
    collectSeatTiles(*hiddenHand(3, 16), nullptr, 140, -1, false, 0, false, out);
    // The sixteen hidden tiles and the known flower are counted together, seventeen in all.
    EXPECT_EQ(ofStyle(out, 3, STYLE_STANDING).size(), 17u);
}

TEST(SeatTileDescs, ChoosingATingDiscardShadesTheKindsWithoutAnOption) {
    const HandPtr hand = makeHand(0, dealerCodes(), {}, {96}, {137});
    ASSERT_TRUE(hand);
    PlayerStatus status(0);
    // The options name codes 45 and 9, while the hand shows 44 and 8. They match by kind, since 45
    // / 4 and 44 / 4 are both 11, and 9 / 4 and 8 / 4 are both 2.
    status.tingOptions.push_back(TingOptionPtr(new TingOption(45, {16}, {1}, {3})));
    status.tingOptions.push_back(TingOptionPtr(new TingOption(9, {20}, {1}, {2})));
    TileDescSet choosing;
    collectSeatTiles(*hand, &status, -1, -1, true, 0, false, choosing);
    for (const auto& entry : choosing) {
        const TileDesc& d = entry.second;
        // Discards and flowers are in the same set but cannot be chosen, so the shading must pass
        // them by.
        if (d.style != STYLE_STANDING) {
            EXPECT_EQ(d.flag, 0) << d;
            continue;
        }
        // The overlay marks what may not be chosen: the two kinds with an option stay plain and
        // the rest of the hand is shaded.
        EXPECT_EQ(d.flag, d.value == 44 || d.value == 8 ? 0 : 1) << d;
    }
    EXPECT_EQ(withValue(choosing, 0, 96).style, STYLE_DISCARD);
    EXPECT_EQ(withValue(choosing, 0, 137).style, STYLE_FLOWER);

    TileDescSet playing;  // the same options, not choosing: nothing is shaded
    collectSeatTiles(*hand, &status, -1, -1, false, 0, false, playing);
    for (const auto& entry : playing) EXPECT_EQ(entry.second.flag, 0) << entry.second;
}

// ---- the opening script's picture of a seat ----

TEST(ScriptSeatTileDescs, FaceDownHandsLieShiftedWhateverTheyHold) {
    TileDescSet out;
    // The arguments are the hand, the flowers, whether it lies face down, whether it is hidden,
    // the owner's seat, the bottom seat and whether it is shown face up.
    collectSeatTilesScript({0, 4, 8}, {}, true, false, 0, 0, false, out);
    const std::vector<TileDesc> down = ofStyle(out, 0, STYLE_FACE_DOWN);
    ASSERT_EQ(down.size(), 3u);
    for (size_t i = 0; i < down.size(); ++i) {
        // The known codes 0, 4 and 8 are replaced by the hidden value, so a hand lying down gives
        // nothing away; the running number then keeps the three apart.
        EXPECT_EQ(down[i].value, -2);
        EXPECT_EQ(down[i].wallIndex, static_cast<int16_t>(i));
        // Tiles are 51 apart from x = 56, and y is the shifted 621 of a lying hand.
        EXPECT_EQ(positionOf(down[i]), (TilePosition{56 + 51 * static_cast<int>(i), 621, static_cast<int>(i)}));
    }
}

TEST(ScriptSeatTileDescs, HiddenHandsStandAsBacksKnownOnesShowTheirFaces) {
    TileDescSet hidden;
    collectSeatTilesScript({-2, -2, 140}, {}, false, true, 1, 0, false, hidden);
    // Both tiles of value -2 are counted, so the second has not replaced the first in the set.
    EXPECT_EQ(ofStyle(hidden, 1, STYLE_STANDING).size(), 3u);
    EXPECT_EQ(withValue(hidden, 1, -2).wallIndex, 0);

    TileDescSet known;
    collectSeatTilesScript({0, 4}, {136}, false, false, 0, 1, true, known);  // seat 0 seen from seat 1
    // Seat 0 viewed from seat 1 is (0 - 1 + 4) % 4 = 3.
    const TileDesc first = withValue(known, 3, 0);
    EXPECT_EQ(first.style, STYLE_FACE_UP);
    // A hand the script shows face up keeps the plain hand position, without the shift seen when
    // it lies face down.
    EXPECT_EQ(positionOf(first), *handPosition(3, 0, 0));
    EXPECT_EQ(positionOf(withValue(known, 3, 136)), *flowerPosition(3, 0));
}

TEST(ScriptSeatTileDescs, ASeventeenthTileStandsInTheDrawnSlot) {
    std::vector<int16_t> tiles;
    for (int16_t c = 0; c < 17; ++c) tiles.push_back(static_cast<int16_t>(4 * c));
    TileDescSet out;
    collectSeatTilesScript(tiles, {}, false, false, 0, 0, false, out);
    // The code at index 16 is 4 * 16 = 64; it lands on the same place as a tile drawn during play.
    EXPECT_EQ(positionOf(withValue(out, 0, 64)), (TilePosition{902, 614, 16}));
}

}  // namespace
