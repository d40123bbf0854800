// The opening scripts: the deal's timeline, its steps on a driven clock, the
// picture of the table they build, and the finished event.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>

#include "testbed/round_messages.h"
#include "FakeTableView.h"
#include "model/GameModel.h"
#include "table/script/DealScript.h"
#include "table/script/ScriptEvents.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace {

using testing_round::DealSpec;
using testing_round::hiddenSeat;
using testing_round::visibleSeat;

// Kept in ascending order: the subset check in EachSeatIsDealtFourAtATimeFromTheEndOfItsList
// copies this list and hands it to std::includes without sorting. Its 17 tiles are one more than
// the four rounds of four can deal.
const std::vector<uint8_t> kDealerTiles = {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 112, 116};

// An empty present list means that all four seats play, which gives sixteen deal steps. The dice
// are not set here, so the 3, 5, 2 and 6 expected below are DealSpec's own values.
DealSpec round(std::vector<bool> present = {}) {
    DealSpec spec;
    spec.tileCount = 128;
    spec.seats = {visibleSeat(0, kDealerTiles), hiddenSeat(1, 16), hiddenSeat(2, 16), hiddenSeat(3, 16)};
    spec.present = std::move(present);
    return spec;
}

// One timeline entry reduced to its time and step type. Equality lets whole vectors be compared in
// one expectation, and the stream operator makes a mismatch print as time:type instead of raw
// bytes.
struct Planned {
    int time;
    int32_t type;
    bool operator==(const Planned& o) const { return time == o.time && type == o.type; }
};

std::ostream& operator<<(std::ostream& out, const Planned& p) {
    return out << p.time << ":" << p.type;
}

// Walks the timeline in key order, so the result is sorted by time and can be compared with a
// literal list.
std::vector<Planned> plan(const Script::Timeline& timeline) {
    std::vector<Planned> out;
    for (const auto& entry : timeline) out.push_back({entry.first, entry.second->getType()});
    return out;
}

// The model dies on return while the timeline lives on, so the steps have to hold their own copies
// of seats, tiles and dice.
Script::Timeline timelineOf(const DealSpec& spec) {
    GameModelPtr model = GameModel::fromMessage(*spec.message(), nullptr);
    Script::Timeline timeline;
    buildDealTimeline(*model, timeline);
    return timeline;
}

// The pointers borrow from the timeline and are valid only while it lives. The order is that of
// the timeline, so the steps come out by time.
std::vector<const DealStep*> dealSteps(const Script::Timeline& timeline) {
    std::vector<const DealStep*> out;
    for (const auto& entry : timeline)
        if (auto* deal = dynamic_cast<const DealStep*>(entry.second.get())) out.push_back(deal);
    return out;
}

// ---- the timeline ----

TEST(DealTimeline, FourHandsWithoutFlowers) {
    // Everything before the deal is fixed: the two rolls are 1250 apart, and the first deal step
    // follows the second roll by the same 1250.
    std::vector<Planned> expected = {{0, STEP_PAUSE}, {900, STEP_START}, {1100, STEP_SHOW_WALL},
                                     {1400, STEP_DICE}, {2650, STEP_DICE}};
    // Four seats times four rounds give 16 steps, the last at 3900 + 250 * 15 = 7650. Hiding the
    // hands follows 500 later at 8150, and sorting another 500 later at 8650.
    for (int k = 0; k < 16; ++k) expected.push_back({3900 + 250 * k, STEP_DEAL});
    expected.insert(expected.end(), {{8150, STEP_HIDE_HANDS}, {8650, STEP_SORT_HANDS}, {9900, STEP_PAUSE}});
    const Script::Timeline timeline = timelineOf(round());
    EXPECT_EQ(plan(timeline), expected);

    // at() throws if no step stands at that time, and dynamic_cast gives null if the step is of
    // another kind; the assertion below stops the test before a null is used.
    const auto* firstRoll = dynamic_cast<const DiceStep*>(timeline.at(1400).get());
    const auto* secondRoll = dynamic_cast<const DiceStep*>(timeline.at(2650).get());
    ASSERT_TRUE(firstRoll && secondRoll);
    // The first roll has index 0 and takes the first two dice, the second has index 1 and takes
    // the other two.
    EXPECT_EQ(std::make_tuple(firstRoll->getIndex(), firstRoll->getDie1(), firstRoll->getDie2()),
              std::make_tuple(0, 3, 5));
    EXPECT_EQ(std::make_tuple(secondRoll->getIndex(), secondRoll->getDie1(), secondRoll->getDie2()),
              std::make_tuple(1, 2, 6));
}

// The seats that play, the time expected between two deal steps, and the number of those steps:
// four for each seat that plays.
struct GapCase {
    std::vector<bool> present;
    int gap;
    size_t steps;
};

class DealGapTest : public ::testing::TestWithParam<GapCase> {};

// The gap is 1000 divided by the number of hands, as an integer: 1000 / 3 = 333 and 1000 / 2 =
// 500. A lone hand is the exception and keeps 250, so its whole deal is over after four steps.
TEST_P(DealGapTest, OneRoundOfTheDealTakesASecond) {
    const GapCase& c = GetParam();
    const std::vector<const DealStep*> steps = dealSteps(timelineOf(round(c.present)));
    ASSERT_EQ(steps.size(), c.steps);
    const Script::Timeline timeline = timelineOf(round(c.present));
    int k = 0;
    for (const auto& entry : timeline) {
        if (entry.second->getType() != STEP_DEAL) continue;
        // The rounded gap is multiplied, so the loss adds up: with three hands the second round
        // starts at 3900 + 333 * 3 = 4899, not at 4900.
        EXPECT_EQ(entry.first, 3900 + c.gap * k) << k;
        ++k;
    }
}

// The empty list stands for a full table. The seats that play need not be neighbours: in the third
// case seats 0 and 2 take turns.
INSTANTIATE_TEST_SUITE_P(Table, DealGapTest,
                         ::testing::Values(GapCase{{}, 250, 16},
                                           GapCase{{true, true, true, false}, 333, 12},
                                           GapCase{{true, false, true, false}, 500, 8},
                                           // one hand counts as four
                                           GapCase{{true, false, false, false}, 250, 4}));

TEST(DealTimeline, EachSeatIsDealtFourAtATimeFromTheEndOfItsList) {
    const Script::Timeline timeline = timelineOf(round());
    std::vector<std::vector<int16_t>> dealt(4);
    // Start values below the first step: seat 0 passes the order check whether rounds count from 0
    // or from 1.
    int lastSeat = -1, lastRound = 0;
    for (const DealStep* step : dealSteps(timeline)) {
        EXPECT_EQ(step->getTiles().size(), 4u);
        // The steps must rise by round first and by seat within a round, so each seat gets its
        // four tiles before anyone gets the next four.
        EXPECT_TRUE(step->getRound() > lastRound || (step->getRound() == lastRound && step->getSeat() > lastSeat));
        lastSeat = step->getSeat();
        lastRound = step->getRound();
        dealt[step->getSeat()].insert(dealt[step->getSeat()].end(), step->getTiles().begin(),
                                      step->getTiles().end());
    }
    // the dealer's list holds 17: one stays undealt
    ASSERT_EQ(dealt[0].size(), 16u);
    // The tiles arrive in dealing order, but std::includes needs both ranges sorted. It also
    // counts repeats, so a tile dealt twice would fail here.
    std::sort(dealt[0].begin(), dealt[0].end());
    std::vector<int16_t> known(kDealerTiles.begin(), kDealerTiles.end());
    EXPECT_TRUE(std::includes(known.begin(), known.end(), dealt[0].begin(), dealt[0].end()));
    // A hidden tile is dealt as -2, so an unknown hand still has its full count of sixteen.
    EXPECT_EQ(dealt[1], std::vector<int16_t>(16, -2));
}

// Each replacement takes 400. With three flowers the start moves from 900 to 0 and the steps after
// it move 900 earlier: hiding from 8150 to 7250, sorting from 8650 to 7750. The first replacement
// follows the sorting by 250, and the closing pause stays at 9900.
TEST(DealTimeline, FlowersStartTheOpeningEarlierAndAreReplacedHighestFirst) {
    DealSpec spec = round();
    spec.seats[0] = visibleSeat(0, {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108});
    spec.seats[0].flowers = {136, 140};
    spec.seats[2].flowers = {137};
    const Script::Timeline timeline = timelineOf(spec);
    EXPECT_EQ(timeline.begin()->first, 0);
    EXPECT_EQ(timeline.begin()->second->getType(), STEP_START) << "three flowers: no pause, start at 0";
    std::vector<Planned> tail;
    // The last deal step stands at 7650 - 900 = 6750, so 7000 cuts the list between the deal and
    // the hiding of the hands.
    for (auto it = timeline.lower_bound(7000); it != timeline.end(); ++it) tail.push_back({it->first, it->second->getType()});
    EXPECT_EQ(tail, (std::vector<Planned>{{7250, STEP_HIDE_HANDS}, {7750, STEP_SORT_HANDS}, {8000, STEP_BUHUA},
                                          {8400, STEP_BUHUA}, {8800, STEP_BUHUA}, {9900, STEP_PAUSE}}));
    const auto* first = dynamic_cast<const BuhuaStep*>(timeline.at(8000).get());
    const auto* second = dynamic_cast<const BuhuaStep*>(timeline.at(8400).get());
    const auto* hidden = dynamic_cast<const BuhuaStep*>(timeline.at(8800).get());
    ASSERT_TRUE(first && second && hidden);
    // Within a seat the highest flower goes first. The hand has just been sorted, so 140 is its
    // last tile, and 136 becomes the last once 140 is gone.
    EXPECT_EQ(std::make_tuple(first->getSeat(), first->getFlower()), std::make_tuple(0, int16_t{140}));
    EXPECT_EQ(std::make_tuple(second->getSeat(), second->getFlower()), std::make_tuple(0, int16_t{136}));
    EXPECT_NE(first->getReplacement(), second->getReplacement());
    // The hidden hand's flower is known, but the tile that replaces it is not, hence -2.
    EXPECT_EQ(std::make_tuple(hidden->getSeat(), hidden->getFlower(), hidden->getReplacement()),
              std::make_tuple(2, int16_t{137}, int16_t{-2}));

    // the dealt tiles and the replacements are the hand's free tiles, the flowers among them
    std::vector<int16_t> seen = {first->getReplacement(), second->getReplacement()};
    for (const DealStep* step : dealSteps(timeline))
        if (step->getSeat() == 0) seen.insert(seen.end(), step->getTiles().begin(), step->getTiles().end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int16_t>{0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 136, 140}));
}

// A single flower, here in a hidden hand, brings the start forward by one replacement, 900 - 400 =
// 500. Time is left before it, so the opening pause stays.
TEST(DealTimeline, OneFlowerPausesFirst) {
    DealSpec spec = round();
    spec.seats[1].flowers = {141};
    const std::vector<Planned> p = plan(timelineOf(spec));
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[0], (Planned{0, STEP_PAUSE}));
    EXPECT_EQ(p[1], (Planned{500, STEP_START}));
    EXPECT_EQ(p.back(), (Planned{9900, STEP_PAUSE}));
}

TEST(DealTimeline, ManyFlowersRunPastTheEndWithoutAnEndStep) {
    DealSpec spec = round();
    // Gives seat s the pair 136 + 2s and 137 + 2s, so the eight flowers 136 to 143 are all in
    // play. The casts are needed because braces refuse to narrow an int to uint8_t.
    for (int s = 0; s < 4; ++s) spec.seats[s].flowers = {static_cast<uint8_t>(136 + 2 * s), static_cast<uint8_t>(137 + 2 * s)};
    const Script::Timeline timeline = timelineOf(spec);
    EXPECT_EQ(timeline.begin()->second->getType(), STEP_START);
    // Eight replacements, 400 apart from 8000, put the last at 8000 + 7 * 400 = 10800. That is
    // past 9900, where the closing pause would stand, so the timeline ends with a flower.
    EXPECT_EQ(timeline.rbegin()->first, 10800);
    EXPECT_EQ(timeline.rbegin()->second->getType(), STEP_BUHUA);
}

// ---- a running script ----

class RunningScriptTest : public ::testing::Test {
protected:
    // The view holds a plain pointer to the model, so a test that swaps the model must set
    // view.model again. The handler records which script ended, in order, so a test can see both a
    // missing and a repeated event.
    RunningScriptTest() {
        model = GameModel::fromMessage(*round().message(), nullptr);
        view.model = model.get();
        view.target = &target;
        target.Bind(EVT_SCRIPT_FINISHED, [this](wxCommandEvent& event) { finished.push_back(scriptOf(event)); });
    }
    // Runs what the scripts posted, as the event loop would: through the
    // application, which asks only handlers that have events (one asked
    // with none returns with its lock still held).
    void deliverPosted() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
    // Gives -1 when no step is current, instead of dereferencing null.
    int32_t currentType(const Script& script) const {
        return script.getCurrentStep() ? script.getCurrentStep()->getType() : -1;
    }

    // Time moves only when a test calls advance(). The clock is not passed to any script, yet it
    // drives their timers.
    vtl::ManualClock clock;
    GameModelPtr model;
    tabletest::FakeTableView view;
    wxEvtHandler target;
    // Addresses kept for comparison; the fixture does not own these scripts.
    std::vector<Script*> finished;
};

TEST_F(RunningScriptTest, PlaysItsStepsOnTheClockThenPostsItsEnd) {
    DealScript script(&view);
    EXPECT_EQ(script.getKind(), 1);
    // start() returns the time of the last step, which is the length of the script.
    EXPECT_EQ(script.start(), 9900);
    EXPECT_EQ(view.steps, 1) << "the first step runs at once";
    EXPECT_EQ(currentType(script), STEP_PAUSE);
    EXPECT_EQ(script.getTimer().getId(), Script::kTimerId);

    // One unit short of the step at 900, to show that a step does not run early.
    clock.advance(899);
    EXPECT_EQ(view.steps, 1);
    clock.advance(1);
    EXPECT_EQ(currentType(script), STEP_START);
    clock.advance(200);
    // Showing the wall and beginning the deal are separate states: from 1100 to 3900 the wall
    // stands whole with nothing dealt.
    EXPECT_TRUE(script.isWallShown());
    EXPECT_FALSE(script.hasDealBegun());
    clock.advance(300);
    EXPECT_EQ(currentType(script), STEP_DICE);
    clock.advance(2500);  // 3900: the first deal step
    EXPECT_TRUE(script.hasDealBegun());
    EXPECT_EQ(script.getHand(0).size(), 4u);
    // Front counts the tiles taken from the head of the wall: 4 after one step, 16 * 4 = 64 after
    // all of them.
    EXPECT_EQ(script.getDeck()->Front, 4);
    clock.advance(3750);  // 7650: the sixteenth
    EXPECT_EQ(script.getHand(3).size(), 16u);
    EXPECT_EQ(script.getHand(0).size(), 16u);
    EXPECT_EQ(script.getDeck()->Front, 64);
    EXPECT_FALSE(script.areHandsFaceDown());
    // At 8150 the hands turn face down, and at 8650 the sort step orders them and turns them up
    // again in one go.
    clock.advance(500);
    EXPECT_TRUE(script.areHandsFaceDown());
    clock.advance(500);
    EXPECT_FALSE(script.areHandsFaceDown());
    EXPECT_TRUE(std::is_sorted(script.getHand(0).begin(), script.getHand(0).end()));
    // 5 steps before the deal, 16 in it, then hiding and sorting: 23. Only the closing pause is
    // left.
    EXPECT_EQ(view.steps, 23);

    // The event must not be posted before the last step has run, so an early delivery finds
    // nothing.
    deliverPosted();
    EXPECT_TRUE(finished.empty());
    clock.advance(1250);  // 9900
    EXPECT_EQ(view.steps, 24);
    deliverPosted();
    EXPECT_EQ(finished, std::vector<Script*>{&script});
    clock.advance(5000);
    EXPECT_EQ(view.steps, 24);
}

TEST_F(RunningScriptTest, FlowersAreReplacedFromTheTailOnTheClock) {
    DealSpec spec = round();
    spec.seats[0] = visibleSeat(0, {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108});
    spec.seats[0].flowers = {136, 140};
    spec.seats[2].flowers = {137};
    model = GameModel::fromMessage(*spec.message(), nullptr);
    view.model = model.get();
    // Set up before the script exists, so that it catches whatever the steps log.
    vtl::LogCapture log;
    DealScript script(&view);
    EXPECT_EQ(script.start(), 9900);
    clock.advance(8000);
    EXPECT_EQ(currentType(script), STEP_BUHUA);
    EXPECT_EQ(script.getFlowers(0), (DealScript::Tiles{140}));
    // Moves from 8000 to 9900, past the replacements at 8400 and 8800 and on to the closing pause,
    // which also posts the end.
    clock.advance(1900);
    EXPECT_EQ(script.getFlowers(0), (DealScript::Tiles{140, 136}));
    EXPECT_EQ(script.getFlowers(2), (DealScript::Tiles{137}));
    EXPECT_EQ(script.getHand(0).size(), 15u);
    // Looking at the last tile is enough, because the hand stays sorted when a replacement is put
    // in and flower codes start at 136.
    EXPECT_LT(script.getHand(0).back(), 136) << "no flower left in the hand";
    EXPECT_EQ(script.getHand(2), DealScript::Tiles(16, -2));
    // Front is 15 + 3 * 16 = 63, since the dealer is dealt 15 tiles here. Each of the three
    // replacements takes one tile from the tail, so Rear goes from 143 to 140.
    EXPECT_EQ(std::make_tuple(script.getDeck()->Front, script.getDeck()->Rear),
              std::make_tuple(int16_t{63}, int16_t{140}));
    // The warning comes when the flower is not the last tile of the hand. Its absence shows that
    // sorting first and replacing the highest first keep each flower at the end.
    EXPECT_FALSE(log.contains("Invalid buhua script")) << log.text();
    deliverPosted();
    EXPECT_EQ(finished, std::vector<Script*>{&script});
}

// At 2000 the second roll is still ahead and the timer is running. Deleting the script must stop
// that timer: a tick after it would reach a dead object.
TEST_F(RunningScriptTest, ADeletedScriptRunsNoFurtherStep) {
    auto script = std::make_unique<DealScript>(&view);
    script->start();
    clock.advance(2000);
    const int steps = view.steps;
    EXPECT_TRUE(script->getTimer().isRunning());
    script.reset();
    clock.advance(20000);
    deliverPosted();
    EXPECT_EQ(view.steps, steps);
    EXPECT_TRUE(finished.empty());
}

// The third step, the wall at 1100, runs a callback that deletes the script from inside its own
// step. Whatever runs the steps must therefore not touch the script once the view returns, neither
// to set the next timer nor to post the end.
TEST_F(RunningScriptTest, AViewThatLetsTheScriptGoDuringAStepEndsIt) {
    DealScript* script = new DealScript(&view);
    view.onStep = [&] {
        if (view.steps == 3) {
            view.onStep = nullptr;
            delete script;
        }
    };
    script->start();
    clock.advance(20000);
    deliverPosted();
    EXPECT_EQ(view.steps, 3);
    EXPECT_TRUE(finished.empty());
}

// A script of another kind: the deal's steps leave it alone.
class TwoStepScript : public Script {
public:
    // Passes kind 2 to the base, where a DealScript reports kind 1.
    explicit TwoStepScript(TableClientView* view, bool empty = false) : Script(view, 2), empty_(empty) {}

protected:
    // Cannot be reached from the base constructor, as virtual calls there do not go to a derived
    // class, so empty_ is set by the time this runs. The timeline takes ownership of the steps.
    void build(Timeline& timeline) override {
        if (empty_) return;
        timeline.emplace(0, ScriptStepPtr(new ShowWallStep));
        timeline.emplace(40, ScriptStepPtr(new DealStep(0, 0, {1, 2})));
    }

private:
    bool empty_;
};

// The end is posted along with the last step, at 40, with no wait after it. A script that wants a
// delay closes with a pause, as the deal does.
TEST_F(RunningScriptTest, AnyScriptPlaysItsTimeline) {
    TwoStepScript script(&view);
    EXPECT_EQ(script.start(), 40);
    EXPECT_EQ(currentType(script), STEP_SHOW_WALL);
    clock.advance(40);
    EXPECT_EQ(currentType(script), STEP_DEAL);
    deliverPosted();
    EXPECT_EQ(finished, std::vector<Script*>{&script});
}

// With no step to wait for, start() itself posts the end. The event is still delivered later
// through the loop, not from inside start().
TEST_F(RunningScriptTest, AnEmptyTimelineEndsAtOnce) {
    TwoStepScript script(&view, true);
    EXPECT_EQ(script.start(), 0);
    EXPECT_EQ(view.steps, 0);
    deliverPosted();
    EXPECT_EQ(finished, std::vector<Script*>{&script});
}

TEST_F(RunningScriptTest, WithoutARoundTheDealEndsAtOnce) {
    vtl::LogCapture log;
    view.model = nullptr;
    DealScript script(&view);
    // The deck exists even without a round, with nothing reserved, so callers may read it without
    // a null check.
    EXPECT_EQ(script.getDeck()->Reserved, 0);
    EXPECT_EQ(script.start(), 0);
    deliverPosted();
    EXPECT_EQ(finished, std::vector<Script*>{&script});
    EXPECT_TRUE(log.contains("Warning!!!No round to deal"));
}

TEST_F(RunningScriptTest, AnEndNobodyTakesIsLogged) {
    vtl::LogCapture log;
    // With no handler to post to, the end is reported in the log during start() itself, so there
    // is nothing to deliver.
    view.target = nullptr;
    TwoStepScript script(&view, true);
    script.start();
    EXPECT_TRUE(log.contains("Warning!!!A script finished, but its view takes no events"));
}

// ---- the deal script's picture ----

TEST_F(RunningScriptTest, TheWallIsTheRoundsWithTheReservedTail) {
    // The wall starts whole, indexes 0 to 143 for 144 tiles. Seats outside 0 to 3 give empty lists
    // instead of reading out of range.
    DealScript script(&view);
    EXPECT_EQ(std::make_tuple(script.getDeck()->Front, script.getDeck()->Rear, script.getDeck()->Reserved),
              std::make_tuple(int16_t{0}, int16_t{143}, int16_t{16}));
    EXPECT_TRUE(script.getHand(4).empty());
    EXPECT_TRUE(script.getFlowers(-1).empty());
}

TEST_F(RunningScriptTest, AFlowerIsReplacedFromTheTail) {
    DealScript script(&view);
    script.dealTiles(1, {8, 140});
    // The arguments are seat, replacement, flower. The 140 leaves the end of the hand, 4 is sorted
    // in before 8, and the tail gives up one tile, so Rear drops from 143 to 142.
    script.replaceFlower(1, 4, 140);
    EXPECT_EQ(script.getHand(1), (DealScript::Tiles{4, 8}));
    EXPECT_EQ(script.getFlowers(1), (DealScript::Tiles{140}));
    EXPECT_EQ(script.getDeck()->Rear, 142);
}

TEST_F(RunningScriptTest, AFlowerThatIsNotTheLastTileIsLoggedAndStillLaidOut) {
    vtl::LogCapture log;
    DealScript script(&view);
    script.dealTiles(0, {0, 8});
    // The hand ends with 8, not with 137, so nothing is removed from it. The replacement is still
    // added and the flower still laid out, which leaves three tiles in the hand.
    script.replaceFlower(0, 4, 137);
    EXPECT_TRUE(log.contains("Warning!!! Invalid buhua script, flower = SU1, but the end is 3B1")) << log.text();
    EXPECT_EQ(script.getHand(0), (DealScript::Tiles{0, 4, 8}));
    EXPECT_EQ(script.getFlowers(0), (DealScript::Tiles{137}));

    // An empty hand has no last tile; the log names it NULL, and the hidden replacement becomes
    // the hand's only tile.
    script.replaceFlower(2, -2, 138);
    EXPECT_TRUE(log.contains("flower = AU1, but the end is NULL"));
    EXPECT_EQ(script.getHand(2), (DealScript::Tiles{-2}));
}

// The text holds the step's number, so renumbering the step types breaks these lines. A DealStep
// prints the name of its base event, not its own.
TEST(ScriptSteps, NameTheirType) {
    EXPECT_EQ(wxScriptEvent(STEP_PAUSE).toString(), "wxScriptEvent, type = 7");
    EXPECT_EQ(DealStep(1, 2, {3}).toString(), "wxScriptEvent, type = 3");
    EXPECT_EQ(BuhuaStep(0, 1, 136).getType(), STEP_BUHUA);
}

}  // namespace
