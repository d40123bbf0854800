/*
 * Checks the centre clock at two levels: what readClock derives from a game view, and what
 * ClockBuilder does with such a reading. The first tests bring a ring client or a running round
 * into a state, show it on a fake view and compare whether the clock is shown, where its arrow
 * points and the seconds it gives. The last test drives the builder by hand with a recording
 * widget, so calls into the widget can be told from calls into the movie.
 */
#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "InPlayFixture.h"
#include "table/bridge/ClockReading.h"
#include "table/builders/ClockBuilder.h"

namespace {

using tabletest::FakeGameView;

TEST(ClockReading, WithoutAClientTheClockStandsAtZero) {
    FakeGameView view;
    EXPECT_EQ(readClock(view), (ClockReading{true, -1, 0}));
    view.runScript(true);
    EXPECT_FALSE(readClock(view).shown) << "the opening script hides it";
}

struct StateCase {
    const char* name;
    int32_t state;
    bool shown;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

class ClockByState : public BridgeFixture, public ::testing::WithParamInterface<StateCase> {};

// The arrow stays at -1 even where the clock is hidden, since these states have no active player
// to point at.
TEST_P(ClockByState, IsShownOnlyInTheStatesThatTimeTheUser) {
    enter(GetParam().state);
    const ClockReading reading = readClock(tableView);
    EXPECT_EQ(reading.shown, GetParam().shown);
    EXPECT_EQ(reading.arrow, -1);
}

INSTANTIATE_TEST_SUITE_P(States, ClockByState,
                         ::testing::Values(StateCase{"InWaitingList", STATE_IN_WAITING_LIST, false},
                                           StateCase{"RingGameRest", STATE_RING_GAME_REST, false},
                                           StateCase{"AreYouReady", STATE_ARE_YOU_READY, true},
                                           StateCase{"WaitingGoonAck", STATE_WAITING_GOON_ACK, true},
                                           StateCase{"GamingException", STATE_GAMING_EXCEPTION, true}),
                         CaseName());

TEST_F(BridgeFixture, TheQuestionsShowTheirCountdown) {
    for (int32_t state : {STATE_ARE_YOU_READY, STATE_WAITING_GOON_ACK}) {
        enter(state);
        ASSERT_EQ(deliver("0x006B 7:bytes=0100 8:u8=15"), 1) << state;
        // The reading follows the host clock without another message: 15 seconds less the 3000 ms
        // that passed leaves 12.
        clock.advance(3000);
        EXPECT_EQ(readClock(tableView), (ClockReading{true, -1, 12})) << state;
        tableView.runScript(true);
        EXPECT_FALSE(readClock(tableView).shown);
        // The script flag belongs to the view, which both rounds of the loop share; left on, it
        // would hide the clock for the second state.
        tableView.runScript(false);
    }
}

// The user on seat 0 is the dealer and must discard; the table is drawn
// from seat 1, so the dealer sits on the left.
class ClockInPlay : public InPlayFixture {
protected:
    void SetUp() override {
        DealSpec spec = testing_round::standardDeal();
        spec.seats[0].options = {{45, k1B}};
        play(spec);
        // Seen from seat 1, seat 0 has the relative seat (0 - 1 + 4) % 4 = 3, which is the arrow
        // expected below.
        view.mySeat = 1;
        view.show(client.get());
    }
    // Detaches the client while both it and the view still exist; the base fixture's members are
    // destroyed only after this class's view.
    void TearDown() override { view.show(nullptr); }
    FakeGameView view;
};

TEST_F(ClockInPlay, PointsAtTheActivePlayerWithItsSecondsLeft) {
    const PlayerStatusPtr active = model().getActivePlayerStatus();
    ASSERT_TRUE(active);
    // With a timer of 0 the expected seconds would equal those of a clock that stands still, and
    // the comparison would prove less.
    ASSERT_GT(active->Timer, 0);
    EXPECT_EQ(readClock(view), (ClockReading{true, 3, active->Timer}));
}

TEST_F(ClockInPlay, StandsStillWhileMyActionAwaitsItsReply) {
    // The accepted action is still unanswered at the next line, so the reading drops both the
    // arrow and the seconds although the round goes on.
    ASSERT_TRUE(gaming().hu());
    EXPECT_EQ(readClock(view), (ClockReading{true, -1, 0}));
}

TEST_F(ClockInPlay, WithoutAnActivePlayerShowsMyOwnClock) {
    // Clearing the active seat forces the fallback to the user's own status; the 7 is set there so
    // that its source is unmistakable.
    model().setActive(GameModel::kNoSeat, ATS_NONE, TilePtr());
    gaming().getMyStatus()->Timer = 7;
    EXPECT_EQ(readClock(view), (ClockReading{true, -1, 7}));
}

}  // namespace

namespace {

// A clock widget that records what it was told.
class RecordingClock : public tabletest::PlainBox {
public:
    // ClockBuilder is a template over its widget and calls these two by name, so their signatures
    // must fit what it passes. Nothing is forwarded to the movie.
    void setArrow(int arrow) { told.push_back(L"arrow " + std::to_wstring(arrow)); }
    void setTimer(int seconds) { told.push_back(L"timer " + std::to_wstring(seconds)); }
    std::vector<std::wstring> told;
};

TEST_F(BridgeFixture, TheClockBuilderShowsTheClockOrTellsTheMovieThereIsNone) {
    // The builder is not put into a slot, so it runs only where build is called here and no other
    // builder adds movie calls.
    ClockBuilder<RecordingClock> builder(table);
    enter(STATE_IN_WAITING_LIST);
    builder.build(BuilderSlot::Clock);
    EXPECT_EQ(takeCalls(), std::vector<std::wstring>{L"showCenter(\"0\")"});
    EXPECT_EQ(builder.getClock(), nullptr) << "made on first need only";

    enter(STATE_ARE_YOU_READY);
    ASSERT_EQ(deliver("0x006B 7:bytes=0100 8:u8=15"), 1);
    table.prePaint();
    builder.build(BuilderSlot::Clock);
    RecordingClock* clock = builder.getClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getOwnerView(), &table);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->told, (std::vector<std::wstring>{L"arrow -1", L"timer 15"}));
    // A shown clock is told directly; showCenter is sent only when there is none.
    EXPECT_TRUE(takeCalls().empty());

    builder.build(BuilderSlot::Clock);
    EXPECT_EQ(builder.getClock(), clock) << "kept for the view's life";
}

}  // namespace
