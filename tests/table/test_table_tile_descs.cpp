// The tiles of the whole table: during play from a round model decoded from
// a deal, after it from the game-over record, during the opening from the
// deal script's picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "testbed/round_messages.h"
#include "FakeTableView.h"
#include "TileFixtures.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "table/descs/TableTileDescs.h"
#include "table/descs/WallTileDescs.h"
#include "table/layout/TableLayout.h"
#include "table/script/DealScript.h"

namespace {

using testing_round::DealSpec;
using testing_round::hiddenSeat;
using testing_round::visibleSeat;
using tabletest::dealerCodes;
using tabletest::makeHand;
using tabletest::ofStyle;
using tabletest::pick;
using tabletest::withValue;

// Keeps only the place of a tile, so it can be compared with what the layout lookups return.
TilePosition positionOf(const TileDesc& d) { return {d.x, d.y, d.order}; }

// The standard round: the user (seat 0, the dealer) holds 17 known tiles,
// seat 1 a pung of NN claimed from seat 2 and one discard, seats 2 and 3
// sixteen hidden tiles; 16 tiles reserved at the tail.
DealSpec standardRound() {
    DealSpec spec;
    spec.tileCount = 128;
    testing_round::SeatSpec pung = hiddenSeat(1, 13);
    // The flag names the seat a tile came from: 122 was taken from seat 2, the other two are seat
    // 1's own. The first test reads this back as fromSeat.
    for (uint8_t code : {120, 121, 122}) {
        pung.tiles.push_back(code);
        pung.flags.push_back(makeTileFlag(code == 122 ? 2 : 1, TileGroup::Peng, 0));
    }
    pung.discards = {124};
    spec.seats = {visibleSeat(0, dealerCodes()), pung, hiddenSeat(2, 16), hiddenSeat(3, 16)};
    return spec;
}

// Uses EXPECT because ASSERT needs a function that returns void. The caller owns the model and
// must keep it as long as a view or script points at it.
GameModelPtr modelOf(const DealSpec& spec) {
    GameModelPtr model = GameModel::fromMessage(*spec.message(), nullptr);
    EXPECT_TRUE(model);
    return model;
}

// Counts both looks of a wall tile, so the number does not change when part of the wall is marked
// as reserved.
size_t wallCount(const TileDescSet& set) {
    return pick(set, [](const TileDesc& d) { return d.style == STYLE_WALL || d.style == STYLE_WALL_RESERVED; })
        .size();
}

// ---- during play ----

TEST(GamingTileDescs, EveryTileOfADealtRound) {
    const GameModelPtr model = modelOf(standardRound());
    const TileDescSet table = collectTilesGaming(*model, -1, false, 0);
    EXPECT_EQ(wallCount(table), 80u);
    // ofStyle() looks at one seat at a time, so the four are added to cover the whole wall.
    EXPECT_EQ(ofStyle(table, 0, STYLE_WALL_RESERVED).size() + ofStyle(table, 1, STYLE_WALL_RESERVED).size() +
                  ofStyle(table, 2, STYLE_WALL_RESERVED).size() + ofStyle(table, 3, STYLE_WALL_RESERVED).size(),
              17u);

    EXPECT_EQ(ofStyle(table, 0, STYLE_STANDING).size(), 17u);
    // The dealer's highest tile, 116, stands in slot 16, the one set apart, although no tile has
    // been drawn yet.
    EXPECT_EQ(positionOf(withValue(table, 0, 116)), *handPosition(0, 0, 16));

    EXPECT_EQ(ofStyle(table, 1, STYLE_STANDING).size(), 13u);
    // Seat 1 has one meld, so its hand starts at the place for one meld and not where a full hand
    // would.
    EXPECT_EQ(positionOf(ofStyle(table, 1, STYLE_STANDING)[0]), *handPosition(1, 1, 0));
    const std::vector<TileDesc> meld = ofStyle(table, 1, STYLE_FACE_UP);
    ASSERT_EQ(meld.size(), 3u);
    EXPECT_EQ(withValue(table, 1, 122).fromSeat, 2);
    EXPECT_EQ(withValue(table, 1, 122).wallIndex, 19);
    EXPECT_EQ(positionOf(withValue(table, 1, 124)), *discardPosition(1, 0));

    EXPECT_EQ(ofStyle(table, 2, STYLE_STANDING).size(), 16u);
    EXPECT_EQ(ofStyle(table, 3, STYLE_STANDING).size(), 16u);
    // 80 in the wall, 17 for seat 0, 13 + 3 + 1 for seat 1, and 16 each for seats 2 and 3: 146.
    // The set has no tile beyond those checked above.
    EXPECT_EQ(table.size(), 146u);
}

TEST(GamingTileDescs, TheTileJustDrawnStandsApart) {
    DealSpec spec = standardRound();
    spec.seats[0].discards = {96};  // past the opening discard
    // Marks 40 as the tile drawn, although it sorts into the middle of the hand.
    spec.activeTile = 40;
    const GameModelPtr model = modelOf(spec);
    // Without a drawn tile in the model the places below would be wrong for another reason, so the
    // test stops here.
    ASSERT_TRUE(model->getDrawnTile(0));
    // The second argument is the tile under the mouse, here 8; the other calls pass -1 for none.
    const TileDescSet table = collectTilesGaming(*model, 8, false, 0);
    EXPECT_EQ(positionOf(withValue(table, 0, 40)), (TilePosition{902, 614, 16}));
    // With 40 moved to the drawn slot the row closes up, and 44 takes slot 7, right after the
    // seven lower tiles.
    EXPECT_EQ(positionOf(withValue(table, 0, 44)), *handPosition(0, 0, 7));
    // The bottom row stands at 614, and hovering lifts a tile by the hover offset: 614 - 10 = 604.
    EXPECT_EQ(withValue(table, 0, 8).y, 604) << "the hovered tile rises";
}

TEST(GamingTileDescs, AnObserverSeesTheTableFromTheObservedSeat) {
    const GameModelPtr model = modelOf(standardRound());
    // The last argument is the seat shown at the bottom. Seen from seat 2, seat 0 is opposite, at
    // relative seat 2, and seat 1 is at the left, at 3.
    const TileDescSet table = collectTilesGaming(*model, -1, false, 2);
    EXPECT_EQ(ofStyle(table, 0, STYLE_STANDING).size(), 16u) << "seat 2's backs at the bottom";
    const std::vector<TileDesc> shown = ofStyle(table, 2, STYLE_FACE_UP);
    EXPECT_EQ(shown.size(), 17u) << "the known hand opposite lies face up";
    // The place of the first standing slot at the top, moved down by 1 because the hand lies face
    // up.
    EXPECT_EQ(positionOf(withValue(table, 2, 0)), (TilePosition{645, 6, 0}));
    EXPECT_EQ(ofStyle(table, 3, STYLE_STANDING).size(), 13u) << "seat 1 on the left";
}

TEST(GamingTileDescs, ChoosingATingDiscardShadesThroughTheSeatStatus) {
    DealSpec spec = standardRound();
    // Seat 0 may declare ting by discarding 44, so 44 is the one tile that must stay bright while
    // the player chooses.
    spec.seats[0].tingOptions = {{44, {16}, {1}, {3}}};
    const GameModelPtr model = modelOf(spec);
    // Counts the tiles at the bottom whose flag is 1, the mark of a shaded tile.
    const auto shaded = [](const TileDescSet& t) {
        return pick(t, [](const TileDesc& d) { return d.seat == 0 && d.flag == 1; }).size();
    };
    // 17 tiles less the one allowed discard leave 16 shaded. The third argument turns the shading
    // on; with false the same model shades nothing.
    EXPECT_EQ(shaded(collectTilesGaming(*model, -1, true, 0)), 16u);
    EXPECT_EQ(withValue(collectTilesGaming(*model, -1, true, 0), 0, 44).flag, 0);
    EXPECT_EQ(shaded(collectTilesGaming(*model, -1, false, 0)), 0u);
}

// A die the server reports off its faces counts as the nearest face.
TEST(GamingTileDescs, TheWallStartsWhereTheDiceClampedToTheirFacesSay) {
    // The dice 0, 0, 0, 9 must count as 1, 1, 1, 6. The totals are then 2 and 7, and the deal
    // starts at 108 + 14 = 122. Adding them as they are, 0 and 9, would give 36 + 18 = 54, so the
    // two walls would not match.
    DealSpec off = standardRound();
    off.dice[0] = 0;
    off.dice[1] = 0;
    off.dice[2] = 0;
    off.dice[3] = 9;
    DealSpec faces = off;
    faces.dice[0] = 1;
    faces.dice[1] = 1;
    faces.dice[2] = 1;
    faces.dice[3] = 6;
    const TileDescSet clamped = collectTilesGaming(*modelOf(off), -1, false, 0);
    const TileDescSet expected = collectTilesGaming(*modelOf(faces), -1, false, 0);
    // This form of std::equal takes no end for the second range, so the sizes must agree before it
    // runs.
    ASSERT_EQ(clamped.size(), expected.size());
    EXPECT_TRUE(std::equal(clamped.begin(), clamped.end(), expected.begin(),
                           [](const auto& a, const auto& b) { return a.second == b.second; }));
}

// The seats still have tiles in the message, but a seat marked as not present gets no status, and
// its hand is not drawn.
TEST(GamingTileDescs, SeatsWithoutAStatusAreLeftOut) {
    DealSpec spec = standardRound();
    spec.present = {true, true, false, false};
    const GameModelPtr model = modelOf(spec);
    const TileDescSet table = collectTilesGaming(*model, -1, false, 0);
    EXPECT_TRUE(ofStyle(table, 2, STYLE_STANDING).empty());
    EXPECT_TRUE(ofStyle(table, 3, STYLE_STANDING).empty());
}

// ---- after the round ----

TEST(GameOverTileDescs, EveryHandLiesFaceUpWithTheWinningTileApart) {
    GameOverRecord record;
    // Front 64 to Rear 143 leaves 143 - 64 + 1 = 80 tiles in the wall. The test does not delete
    // what it puts into the record.
    record.deck = new Deck(64, 143, 16);
    record.dice = {1, 0, 0, 0};
    record.HUPosition = 0;
    record.hands[0] = makeHand(0, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 64, 68});
    // The winning tile is 60, and seat 2 gave it. It joins the 16 tiles of the hand, which makes
    // 17 lying face up.
    ASSERT_TRUE(record.hands[0]->hu(60, 2));
    record.statuses[0] = new PlayerStatus(0);
    record.hands[1] = makeHand(1, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57, 61});
    record.statuses[1] = new PlayerStatus(1);
    record.hands[2] = makeHand(2, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 54, 58, 62});
    // seat 2 has no status, seat 3 no hand: neither is shown

    const TileDescSet table = collectTilesGameOver(record, -1, false, 0);
    EXPECT_EQ(wallCount(table), 80u);
    EXPECT_EQ(ofStyle(table, 0, STYLE_FACE_UP).size(), 17u);
    const TileDesc won = withValue(table, 0, 60);
    // The drawn slot of the bottom hand, 902 by 614, moved down by 7 because the hand lies face
    // up.
    EXPECT_EQ(positionOf(won), (TilePosition{902, 621, 16}));
    EXPECT_EQ(won.fromSeat, 2);
    EXPECT_EQ(ofStyle(table, 1, STYLE_FACE_UP).size(), 16u);
    // The right hand's first slot, 734 by 483, moved 18 to the left for the same reason.
    EXPECT_EQ(positionOf(withValue(table, 1, 1)), (TilePosition{716, 483, 16}));
    EXPECT_TRUE(ofStyle(table, 2, STYLE_FACE_UP).empty());
}

// A missing deck leaves out the wall alone; the hands are still collected.
TEST(GameOverTileDescs, ARecordWithoutADeckHasNoWall) {
    GameOverRecord record;
    record.hands[0] = makeHand(0, dealerCodes());
    record.statuses[0] = new PlayerStatus(0);
    const TileDescSet table = collectTilesGameOver(record, -1, false, 0);
    EXPECT_EQ(wallCount(table), 0u);
    EXPECT_EQ(ofStyle(table, 0, STYLE_FACE_UP).size(), 17u);
}

// ---- during the opening ----

class ScriptTileDescsTest : public ::testing::Test {
protected:
    // The model is declared before the view, so it is ready when the view takes its plain pointer.
    ScriptTileDescsTest() : model(modelOf(standardRound())) { view.model = model.get(); }

    // Deals n single tiles round the table, as the deal steps take them.
    void dealSingles(DealScript& script, int n) {
        // Seat 0 gets the known codes 0, 4, 8 and so on, the other seats -2. Each call counts from
        // seat 0 again, so a second call repeats codes; the test that calls it twice looks at the
        // wall alone.
        for (int i = 0; i < n; ++i) script.dealTiles(i % 4, {static_cast<int16_t>(i % 4 == 0 ? 4 * (i / 4) : -2)});
    }
    // The round's dice 3, 5 and 2, 6 give the totals 8 and 8. With seat 0 at the bottom that is
    // side 3, and 36 + 16 = 52.
    int start() const { return wallStartIndex(8, 8, 0); }

    GameModelPtr model;
    tabletest::FakeTableView view;
};

// The model already holds the dealt hands and a shorter wall, but during the opening the script
// decides what is seen: first nothing, then all 144 tiles, with none marked as reserved before the
// deal begins.
TEST_F(ScriptTileDescsTest, NothingUntilTheWallShows) {
    DealScript script(&view);
    EXPECT_TRUE(collectTilesScript(*model, script, 0).empty());
    script.showWall();
    const TileDescSet wall = collectTilesScript(*model, script, 0);
    EXPECT_EQ(wall.size(), 144u);
    EXPECT_EQ(wallCount(wall), 144u);
    EXPECT_TRUE(pick(wall, [](const TileDesc& d) { return d.style == STYLE_WALL_RESERVED; }).empty());
}

TEST_F(ScriptTileDescsTest, OnceTheDealBeginsTheWallShrinksFromTheStart) {
    DealScript script(&view);
    script.showWall();
    script.dealTiles(0, {0, 4, 8, 12});
    const TileDescSet table = collectTilesScript(*model, script, 0);
    EXPECT_EQ(script.getDeck()->Front, 4);
    EXPECT_EQ(wallCount(table), 140u);
    // find() gives null for a tile that is not in the set. Four tiles are dealt, so start() to
    // start() + 3 are gone and start() + 4 is the first one left. The second argument of
    // makeWallTileDesc() marks a reserved tile, as for the last one, start() + 143, whose index
    // comes round past 143.
    EXPECT_EQ(table.find(makeWallTileDesc(start() + 3, false).key()), nullptr);
    EXPECT_NE(table.find(makeWallTileDesc(start() + 4, false).key()), nullptr);
    EXPECT_NE(table.find(makeWallTileDesc(start() + 143, true).key()), nullptr) << "16 reserved at the tail";
    EXPECT_EQ(ofStyle(table, 0, STYLE_STANDING).size(), 4u);
}

// At Front 48 the tile at start() + 52 still stands. One more tile dealt takes it away while
// start() + 51 stays, so the wall is not simply cut off at Front. Both sides of the step are
// checked, to tie the change to the 49th tile.
TEST_F(ScriptTileDescsTest, AtFront49TheTileAheadIsGone) {
    DealScript script(&view);
    script.showWall();
    dealSingles(script, 48);
    const TileKey ahead = makeWallTileDesc(start() + 52, false).key();
    EXPECT_NE(collectTilesScript(*model, script, 0).find(ahead), nullptr);
    dealSingles(script, 1);
    const TileDescSet table = collectTilesScript(*model, script, 0);
    EXPECT_EQ(table.find(ahead), nullptr);
    EXPECT_NE(table.find(makeWallTileDesc(start() + 51, false).key()), nullptr);
}

TEST_F(ScriptTileDescsTest, HandsInTheirThreeLooks) {
    DealScript script(&view);
    // The wall has not been shown here, yet the hands are collected: dealing is enough to bring
    // them into the picture.
    script.dealTiles(0, {0, 4, 8, 12});
    script.dealTiles(1, {-2, -2, -2, -2});
    TileDescSet table = collectTilesScript(*model, script, 0);
    EXPECT_EQ(withValue(table, 0, 8).style, STYLE_STANDING) << "the user's own tiles show their faces";
    EXPECT_EQ(ofStyle(table, 1, STYLE_STANDING).size(), 4u) << "a hidden hand stands as backs";

    script.hideHands();
    table = collectTilesScript(*model, script, 0);
    EXPECT_EQ(ofStyle(table, 0, STYLE_FACE_DOWN).size(), 4u);
    EXPECT_EQ(ofStyle(table, 1, STYLE_FACE_DOWN).size(), 4u);
    // A hand lying face down uses the same shifted place as one lying face up, 734 - 18 = 716.
    EXPECT_EQ(positionOf(ofStyle(table, 1, STYLE_FACE_DOWN)[0]), (TilePosition{716, 483, 16}));

    // Sorting also ends the face-down look, so the known hand can be seen again.
    script.sortHands();
    table = collectTilesScript(*model, script, 1);  // seen from seat 1: seat 0 is known and lies face up
    EXPECT_EQ(ofStyle(table, 3, STYLE_FACE_UP).size(), 4u);
}

TEST_F(ScriptTileDescsTest, ReplacedFlowersAreLaidOut) {
    DealScript script(&view);
    script.dealTiles(0, {0, 4, 8, 140});
    // 140 is the last tile of the hand, as the replacement expects. It goes to the first flower
    // place in a style of its own, and 12 joins the standing hand.
    script.replaceFlower(0, 12, 140);
    const TileDescSet table = collectTilesScript(*model, script, 0);
    EXPECT_EQ(positionOf(withValue(table, 0, 140)), *flowerPosition(0, 0));
    EXPECT_EQ(withValue(table, 0, 140).style, STYLE_FLOWER);
    EXPECT_EQ(withValue(table, 0, 12).style, STYLE_STANDING);
}

}  // namespace
