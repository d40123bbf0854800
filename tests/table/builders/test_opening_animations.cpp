// The opening script's dice and wall on the table: the dice roll across at
// each dice step, the wall slides in at the wall step.
#include <cmath>
#include <cstdlib>

#include "TileTable.h"
#include "table/builders/DiceBuilder.h"
#include "table/script/DealScript.h"
#include "table/widgets/tblShaZhi.h"

namespace {

// The expected time is distance over speed, cut at 0.8 s. At 500 pixels a second, 300 pixels take
// 0.6 s; 500 would take 1.0 s and get 0.8. The cap is reached at 400 pixels.
struct FlightTimeCase {
    const char* name;
    double distance;
    double seconds;
};

class DiceFlightTime : public ::testing::TestWithParam<FlightTimeCase> {};

TEST_P(DiceFlightTime, IsTheDistanceAtTheDiceSpeedUpToTheCap) {
    EXPECT_DOUBLE_EQ(diceFlightSeconds(GetParam().distance, 500), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Distances, DiceFlightTime,
                         ::testing::Values(FlightTimeCase{"ThreeHundredPixels", 300, 0.6},
                                           FlightTimeCase{"FiveHundredPixelsIsTheCap", 500, 0.8},
                                           FlightTimeCase{"FartherStillTheCap", 650, 0.8}),
                         tabletest::ByName());

// The four numbers give the offsets of start x, start y, end x and end y, here 23, 16, 39 and 21.
// The end x is counted back from 540, the others are added. Die 0 thus flies from (233, 176) to
// (501, 181), and die 1 along the same path 180 lower.
TEST(DiceFlight, TheFirstDieFliesInTheUpperBandTheSecondInTheLower) {
    const std::array<int, 4> r = {123, 456, 789, 1011};
    EXPECT_EQ(diceFlight(0, r), (DiceFlight{210 + 23, 160 + 16, 540 - 39, 160 + 21}));
    EXPECT_EQ(diceFlight(1, r), (DiceFlight{210 + 23, 340 + 16, 540 - 39, 340 + 21}));
}

// Drives the script by hand: step executes one script step and frame lets the builders act on what
// it marked. Animations move on only by animate, so a test decides how far a roll or slide has
// come.
class OpeningTest : public TileTable {
protected:
    void SetUp() override {
        deal();
        script = std::make_unique<DealScript>(&view);
        // The view gets a plain pointer; the fixture keeps the script.
        view.script = script.get();
        table();
        // Forgets the changes marked during the setup, so the first frame answers to the test's
        // own steps.
        view.clearDirty();
    }
    // Unhooks the script while it still exists, since the members are destroyed after TearDown.
    void TearDown() override { view.script = nullptr; }

    // Takes over the step, so callers pass a fresh new and must not delete it.
    void step(wxScriptEvent* s) { script->execute(ScriptStepPtr(s)); }
    DiceBuilder& dice() { return builder<DiceBuilder>(BuilderSlot::DiceAnimation); }
    // Where a die stands, with its depth.
    static std::vector<float> placeOf(tblShaZhi& die) {
        int x = 0, y = 0;
        float depth = 0.0f;
        die.getPosition(x, y, depth);
        return {float(x), float(y), depth};
    }

    std::unique_ptr<DealScript> script;
};

TEST_F(OpeningTest, EachDieRollsFromItsStartToItsEndAndShowsTheStepsFace) {
    // The flights are worked out beforehand from the same seed. This holds only if the builder
    // draws four numbers for each die, die 0 first, and nothing else calls rand between the
    // reseeding and the start of the roll.
    std::srand(11);
    DiceFlight flights[2];
    for (int i = 0; i < 2; ++i) {
        std::array<int, 4> r;
        for (int& n : r) n = std::rand();
        flights[i] = diceFlight(i, r);
    }
    // Starts the sequence over, so the builder draws the numbers used above.
    std::srand(11);
    step(new DiceStep(0, 3, 5));
    frame();

    tblAnimation* roll = dice().getAnimation();
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->isRunning());
    EXPECT_EQ(roll->getFrameCount(), DiceBuilder::kFrames);
    for (int i = 0; i < 2; ++i) {
        tblShaZhi& die = *dice().die(i);
        EXPECT_TRUE(die.isVisible());
        EXPECT_EQ(placeOf(die), (std::vector<float>{float(flights[i].startX), float(flights[i].startY), -120.0f}))
            << "die " << i;
        // Values 0 to 5 are the faces 1 to 6, so a value from 6 up is not a resting face.
        EXPECT_GE(die.getValue(), 6) << "a rolling picture first";
    }

    animate(900);  // every flight is over by 0.8 s
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(placeOf(*dice().die(i)), (std::vector<float>{float(flights[i].endX), float(flights[i].endY), -120.0f}));
    // A frame in the middle of the roll must not put the dice away, although they have already
    // landed.
    frame();
    EXPECT_TRUE(dice().die(0)->isVisible()) << "shown while the roll runs";

    // Together with the 900 before it, this makes exactly the length of the roll.
    animate(DiceBuilder::kFrames - 900);
    EXPECT_FALSE(roll->isRunning());
    EXPECT_EQ(dice().die(0)->getValue(), 2) << "the face of 3";
    EXPECT_EQ(dice().die(1)->getValue(), 4) << "the face of 5";
    // The faces are read before this frame, because it is the one that hides the dice.
    frame();
    EXPECT_FALSE(dice().die(0)->isVisible());
    EXPECT_FALSE(dice().die(1)->isVisible());
}

TEST_F(OpeningTest, FacesOffTheDieAreTakenToTheNearestFace) {
    // A 0 is raised to 1 and a 9 lowered to 6; the value is one less than the face, so 0 and 5 are
    // expected.
    step(new DiceStep(0, 0, 9));
    frame();
    animate(DiceBuilder::kFrames);
    EXPECT_EQ(dice().die(0)->getValue(), 0) << "shown as a 1";
    EXPECT_EQ(dice().die(1)->getValue(), 5) << "shown as a 6";
}

TEST_F(OpeningTest, TheSecondRollStartsAfreshWithTheSameDice) {
    step(new DiceStep(0, 3, 5));
    frame();
    tblShaZhi* first = dice().die(0);
    animate(1250);
    step(new DiceStep(1, 2, 6));
    frame();
    // The dice are reused: the pointer is the same, and the count at the end finds two dice and
    // not four.
    EXPECT_EQ(dice().die(0), first);
    EXPECT_EQ(dice().getAnimation()->getCurrentFrame(), 0);
    animate(DiceBuilder::kFrames);
    EXPECT_EQ(dice().die(0)->getValue(), 1);
    EXPECT_EQ(dice().die(1)->getValue(), 5);
    EXPECT_EQ(objectsOf<tblShaZhi>(table()).size(), 2u);
}

TEST_F(OpeningTest, OnlyTheDiceStepRollsTheDice) {
    step(new ShowWallStep);
    frame();
    EXPECT_EQ(dice().getAnimation(), nullptr);
    step(new DiceStep(0, 3, 5));
    // Assigned and not added, so whatever the dice step marked is wiped out and the frame has only
    // the hover to deal with.
    view.dirtyFlags = UPDATE_HOVER_TILE;  // a frame for something else
    frame();
    EXPECT_EQ(dice().getAnimation(), nullptr) << "no step was told since the last frame";
}

// The script of a deal plays on after its hand is over (the game ended, or
// the session with the user's tournament): the table shows nothing of it
// then, neither the dice nor the dealt wall.
struct HandOverCase {
    const char* name;
    bool gameOver;  // else the session closed
};

class AfterTheHand : public OpeningTest, public ::testing::WithParamInterface<HandOverCase> {
protected:
    // Ends the hand in one of two ways: a server message takes the client to the game over state,
    // or the session's state is set and the client brought in line with it. The state is checked
    // each time, so a hand that never ended cannot pass unnoticed.
    void endHand() {
        if (GetParam().gameOver) {
            ASSERT_EQ(deliver("0x001E 0:u8=2"), 1) << log.text();
            ASSERT_EQ(client->getStateId(), STATE_GAME_OVER);
        } else {
            session->setStateCode(STATE_TO_BE_DESTROYED);
            client->syncState();
            ASSERT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
        }
        // Added to the marks already set, so that the next frame sees the new state along with
        // anything pending.
        view.dirtyFlags |= UPDATE_STATE;
    }
    bool diceShown() {
        // Die 0 is null until a roll has made the dice. Die 1 is used without its own check, so
        // the two have to be made together.
        return dice().die(0) && (dice().die(0)->isVisible() || dice().die(1)->isVisible());
    }
};

TEST_P(AfterTheHand, ARollingDieIsPutAway) {
    step(new DiceStep(0, 3, 5));
    frame();
    ASSERT_TRUE(diceShown());
    endHand();
    frame();
    EXPECT_FALSE(diceShown());
    EXPECT_FALSE(dice().getAnimation()->isRunning());
}

TEST_P(AfterTheHand, TheScriptsLaterStepsShowNothing) {
    step(new ShowWallStep);
    frame();
    // The full wall must stand first, or its absence at the end would prove nothing.
    ASSERT_EQ(shownTiles().size(), 144u);
    endHand();
    step(new DiceStep(1, 2, 6));
    frame();
    // No roll came before the end here, so there may be no animation at all.
    EXPECT_FALSE(dice().getAnimation() && dice().getAnimation()->isRunning()) << "no roll";
    EXPECT_FALSE(diceShown());
    EXPECT_TRUE(shownTiles().empty()) << "no dealt wall";
}

INSTANTIATE_TEST_SUITE_P(Ends, AfterTheHand,
                         ::testing::Values(HandOverCase{"GameOver", true}, HandOverCase{"SessionClosed", false}),
                         tabletest::ByName());

TEST_F(OpeningTest, TheWallSlidesInFromEachSide) {
    step(new ShowWallStep);
    frame();
    tblAnimation* slide = tiles().getWallAnimation();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->isRunning());
    EXPECT_EQ(slide->getFrameCount(), 200);

    // Wall index 0 stands on the bottom side, 36 on the left, 72 on the top,
    // 108 on the right.
    struct Side {
        int16_t index;
        int32_t seat;
        int dx, dy;
    };
    // The seats run against the indices, as index 36 belongs to seat 3 and 108 to seat 1. Each
    // offset points outwards from the tile's own side: the bottom wall starts 100 lower, the left
    // one 100 further left.
    const Side sides[] = {{0, 0, 0, 100}, {36, 3, -100, 0}, {72, 2, 0, -100}, {108, 1, 100, 0}};
    for (const Side& side : sides) {
        tblTile* tile = tileOf({kTileHidden, side.index, side.seat, STYLE_WALL});
        ASSERT_NE(tile, nullptr) << side.index;
        const ShownTile s = shown(*tile);
        // Offset and depth are compared as one list, so a failure prints them together.
        EXPECT_EQ((std::vector<float>{float(s.dx), float(s.dy), s.depth}),
                  (std::vector<float>{float(side.dx), float(side.dy), TilesBuilder::kFlightDepth}))
            << side.index;
    }
    EXPECT_EQ(shownTiles().size(), 144u);

    // Half of the 200 frames, so the bottom tile's offset of 100 is down to 50.
    animate(100);
    const ShownTile half = shown(*tileOf({kTileHidden, 0, 0, STYLE_WALL}));
    EXPECT_EQ(half.dy, 50);
    animate(100);
    EXPECT_FALSE(slide->isRunning());
    // Once landed, no tile may keep any of its offset or its flight depth, or it would stay out of
    // place in the standing wall.
    for (tblTile* tile : shownTiles()) {
        const ShownTile s = shown(*tile);
        ASSERT_EQ((std::vector<float>{float(s.dx), float(s.dy), s.depth}), (std::vector<float>{0, 0, 0}))
            << tile->getDesc();
    }
}

}  // namespace
