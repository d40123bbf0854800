// A drawn tile flies from the wall to its hand; any later rebuild lands it.
#include "TileFixtures.h"
#include "TileTable.h"
#include "model/Deck.h"
#include "table/builders/TileFlight.h"
#include "table/descs/WallTileDescs.h"
#include "table/layout/Dice.h"
#include "table/layout/Seats.h"

namespace {

using tabletest::hiddenHand;
using tabletest::makeHand;

// start is the wall index at which the deal began, while front and rear are the deck's counters as
// they stand after the draw.
struct WallIndexCase {
    const char* name;
    int16_t front, rear;
    int start;
    bool fromFront;
    int index;
};

// A front draw has already moved front on, so the tile taken is one behind it. A tail draw has
// moved rear down, so the tile taken is one above it. Both are counted from start.
class DrawnWallIndex : public ::testing::TestWithParam<WallIndexCase> {};

TEST_P(DrawnWallIndex, IsTheTileJustTakenFromTheWall) {
    const WallIndexCase& c = GetParam();
    EXPECT_EQ(drawnWallIndex(Deck(c.front, c.rear, 16), c.start, c.fromFront), c.index);
}

// The indexes wrap at 144. From the front, 100 + 65 - 1 = 164 becomes 20; from the tail, 4 + 141 +
// 1 = 146 becomes 2. With front 1 nothing precedes the draw, so the result is start itself, 38.
INSTANTIATE_TEST_SUITE_P(Draws, DrawnWallIndex,
                         ::testing::Values(WallIndexCase{"FromTheFront", 65, 143, 0, true, 64},
                                           WallIndexCase{"FromTheFrontPastTheLastIndex", 65, 143, 100, true, 20},
                                           WallIndexCase{"FirstDrawOfTheDeal", 1, 143, 38, true, 38},
                                           WallIndexCase{"FromTheTail", 64, 142, 0, false, 143},
                                           WallIndexCase{"FromTheTailPastTheLastIndex", 64, 141, 4, false, 2}),
                         tabletest::ByName());

// dx and dy are signed distances, speed is in the same units per second, and ms is the expected
// whole number of milliseconds.
struct FlightCase {
    const char* name;
    int dx, dy, speed;
    int ms;
};

class FlightTime : public ::testing::TestWithParam<FlightCase> {};

TEST_P(FlightTime, IsTheDistanceAtTheSpeedTruncated) {
    const FlightCase& c = GetParam();
    EXPECT_EQ(flightMs(c.dx, c.dy, c.speed), c.ms);
}

// 300 and -400 make a straight distance of 500, and 500 * 1000 / 1500 = 333.3 is cut to 333. The
// signs drop out in the squares. A speed of 0 must give 0 rather than reach a division.
INSTANTIATE_TEST_SUITE_P(Flights, FlightTime,
                         ::testing::Values(FlightCase{"ThreeFourFive", 300, -400, 1500, 333},
                                           FlightCase{"Across", -1500, 0, 1500, 1000},
                                           FlightCase{"NoDistance", 0, 0, 1500, 0},
                                           FlightCase{"NoSpeed", 300, 400, 0, 0}),
                         tabletest::ByName());

// key is compared only where flies is true, so a refused draw leaves it empty.
struct TargetCase {
    const char* name;
    bool hidden;
    int16_t code;
    bool flies;
    TileKey key;
};

class DrawTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(DrawTarget, IsTheStandingTileOrTheBackInTheDrawnSlot) {
    const TargetCase& c = GetParam();
    // One meld: the drawn slot of a hand shown face down is slot 13.
    const std::vector<tabletest::WireMeld> pung = {{TileGroup::Peng, {120, 121, 122}, {1, 1, 2}}};
    // Both hands are made with 1 while drawnTileKey is given 3 below, so a key holding 3 shows
    // that the seat comes from the argument and not from the hand.
    const HandPtr hand = c.hidden ? hiddenHand(1, 14, pung)
                                  : makeHand(1, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 60}, pung);
    ASSERT_TRUE(hand);
    // Whether the hand is hidden decides which kind of key is built, so a fixture that made the
    // wrong kind would make the checks below meaningless.
    ASSERT_EQ(hand->isHidden(), c.hidden);
    TileKey key{};
    EXPECT_EQ(drawnTileKey(*hand, c.code, 3, key), c.flies);
    if (c.flies) {
        EXPECT_EQ(key, c.key);
    }
}

// A known hand keys the tile by its own code with slot 0, even for 140, which is not among the
// codes it was made with. A hidden hand answers with the back in slot 13 for the hidden code and
// for flower 141 alike, but refuses the plain code 60.
INSTANTIATE_TEST_SUITE_P(
    Hands, DrawTarget,
    ::testing::Values(TargetCase{"KnownHand", false, 60, true, {60, 0, 3, STYLE_STANDING}},
                      TargetCase{"KnownHandFlower", false, 140, true, {140, 0, 3, STYLE_STANDING}},
                      TargetCase{"HiddenHandBack", true, kTileHidden, true, {kTileHidden, 13, 3, STYLE_STANDING}},
                      TargetCase{"HiddenHandFlower", true, 141, true, {kTileHidden, 13, 3, STYLE_STANDING}},
                      TargetCase{"HiddenHandKnownCode", true, 60, false, {}}),
    tabletest::ByName());

// The table of a round in play, after the other seats' turns.
class TileFlightTest : public TileTable {
protected:
    // After the others' turns the user draws the code (from the tail with
    // fromTail 1); the table draws it.
    void userDraws(uint16_t code, uint8_t fromTail = 0) {
        playAround();
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // the flight again before they rely on it.
        ASSERT_EQ(deliver(draw(0, code, fromTail)), 1) << log.text();
        frame();
    }
    // Call this after the draw, with the deck as the draw left it, because drawnWallIndex works
    // back from the moved counters. The style is part of a tile's key, so a reserved wall tile is
    // found only by the second lookup.
    tblTile& wallTileOf(const Deck& deck, bool fromFront) {
        const int index = drawnWallIndex(deck, dealStartIndex(model().getDices(), seat), fromFront);
        tblTile* tile = tileOf(makeWallTileDesc(index, false).key());
        if (!tile) tile = tileOf(makeWallTileDesc(index, true).key());  // the reserved end
        EXPECT_NE(tile, nullptr);
        return *tile;
    }
    tblAnimation& flight() {
        EXPECT_NE(tiles().getTileMoveAnimation(), nullptr);
        return *tiles().getTileMoveAnimation();
    }
};

constexpr uint16_t k6T = 60;  // no seat shows it

TEST_F(TileFlightTest, TheUsersDrawFliesFromTheWallAndLandsInTheDrawnSlot) {
    userDraws(k6T);
    tblTile* moving = tileOf({static_cast<int16_t>(k6T), 0, 0, STYLE_STANDING});
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(tiles().getMovingTile(), moving);
    tblTile& wall = wallTileOf(*model().getDeck(), true);
    // The distance runs from the wall to the hand, so the wall's tile travels by +dx, +dy and the
    // hand's tile has to start at -dx, -dy to lie over it.
    const int dx = moving->getDesc().x - wall.getDesc().x, dy = moving->getDesc().y - wall.getDesc().y;
    const int t = flightMs(dx, dy, 1500);
    ASSERT_TRUE(flight().isRunning());
    // One frame is one millisecond, so the frame count is the flight time itself.
    EXPECT_EQ(flight().getFrameCount(), t);

    // At the start the wall's tile lifts, the hand's tile waits hidden over
    // the wall.
    EXPECT_TRUE(wall.isVisible());
    EXPECT_FALSE(moving->isVisible());
    ShownTile w = shown(wall), m = shown(*moving);
    EXPECT_EQ((std::vector<int>{w.dx, w.dy}), (std::vector<int>{0, 0}));
    EXPECT_FLOAT_EQ(w.depth, TilesBuilder::kFlightDepth);
    EXPECT_EQ((std::vector<int>{m.dx, m.dy}), (std::vector<int>{-dx, -dy}));

    // The movement ends one frame before the animation does. The last frame is kept for the swap,
    // in which the wall's tile vanishes and the hand's tile appears.
    animate(t - 1);  // the wall's tile has reached the hand
    w = shown(wall);
    EXPECT_EQ((std::vector<int>{w.dx, w.dy}), (std::vector<int>{dx, dy}));
    EXPECT_TRUE(wall.isVisible());

    animate(1);  // landed
    w = shown(wall), m = shown(*moving);
    EXPECT_FALSE(flight().isRunning());
    EXPECT_FALSE(wall.isVisible());
    EXPECT_TRUE(moving->isVisible());
    // Both tiles must be back at no offset and no extra depth, or the next flight or rebuild would
    // start from a shifted picture. Comparing them as one vector prints all six figures on a
    // failure.
    EXPECT_EQ((std::vector<float>{float(w.dx), float(w.dy), w.depth, float(m.dx), float(m.dy), m.depth}),
              (std::vector<float>{0, 0, 0, 0, 0, 0}));
}

TEST_F(TileFlightTest, AReplacementDrawFliesFromTheReservedTail) {
    userDraws(k6T, 1);
    ASSERT_TRUE(flight().isRunning());
    // The tail's tile is looked up by the rear counter, and with a reserved style it comes from
    // the second lookup in wallTileOf.
    tblTile& tail = wallTileOf(*model().getDeck(), false);
    EXPECT_EQ(tail.getDesc().style, STYLE_WALL_RESERVED) << "no opening ran: the tail only ever stood reserved";
    EXPECT_TRUE(tail.isVisible());
    EXPECT_FLOAT_EQ(shown(tail).depth, TilesBuilder::kFlightDepth);
}

TEST_F(TileFlightTest, ARebuildForAnyReasonLandsTheTileAndTheNextDrawFliesAgain) {
    userDraws(k6T);
    tblTile* moving = tiles().getMovingTile();
    ASSERT_NE(moving, nullptr);
    // Fifty milliseconds must fall inside the flight, which the next check confirms; otherwise the
    // rebuild would have nothing to interrupt.
    animate(50);
    ASSERT_TRUE(flight().isRunning());

    // A hover change has nothing to do with the draw, yet its rebuild must still end the flight
    // with the tile visible in its own place.
    view.dirtyFlags = UPDATE_HOVER_TILE;
    frame();
    EXPECT_FALSE(flight().isRunning());
    EXPECT_TRUE(moving->isVisible());
    const ShownTile m = shown(*moving);
    EXPECT_EQ((std::vector<float>{float(m.dx), float(m.dy), m.depth}), (std::vector<float>{0, 0, 0}));

    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k6T)), 1);
    frame();
    EXPECT_FALSE(flight().isRunning()) << "a discard flies nothing";
    ASSERT_EQ(deliver(draw(1, testing_round::kHiddenWire)), 1);
    frame();
    EXPECT_TRUE(flight().isRunning());
    // The moving tile now belongs to seat 1, so the builder has replaced the user's landed tile
    // and not started its flight again.
    EXPECT_EQ(tiles().getMovingTile()->getDesc().seat, 1);
}

// The state takes no known code for another seat's hidden hand; the
// builder's own refusal of one is in the DrawTarget cases.
struct OtherDrawCase {
    // wire is the code as the draw message carries it, before the state decides what the hand may
    // show.
    const char* name;
    uint16_t wire;
};

class OtherSeatDraw : public TileFlightTest, public ::testing::WithParamInterface<OtherDrawCase> {};

TEST_P(OtherSeatDraw, FliesIntoTheDrawnSlotOfTheHiddenHand) {
    play();
    table();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    frame();
    ASSERT_EQ(deliver(draw(1, GetParam().wire)), 1) << log.text();
    frame();
    // The pointer and the running state are checked together because the lines below use the
    // moving tile, which needs a flight to exist.
    ASSERT_TRUE(tiles().getTileMoveAnimation() && tiles().getTileMoveAnimation()->isRunning());
    const TileDesc& landing = tiles().getMovingTile()->getDesc();
    // Both codes must land on the same key. Even the flower, whose code is known, flies to a back
    // in slot 13.
    EXPECT_EQ(landing.key(), (TileKey{kTileHidden, 13, 1, STYLE_STANDING}));
    EXPECT_FALSE(tiles().getMovingTile()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Codes, OtherSeatDraw,
                         ::testing::Values(OtherDrawCase{"Hidden", testing_round::kHiddenWire},
                                           OtherDrawCase{"Flower", 140}),
                         tabletest::ByName());

}  // namespace
