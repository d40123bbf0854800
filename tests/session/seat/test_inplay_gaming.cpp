// The in-game state: its windows, the win delay, the held game-over notice,
// the clock and the watchdog, on the manual clock.
#include "InPlayFixture.h"
#include "session/seat/AGS_GameOver.h"
#include "session/core/PlayMessages.h"

using Strings = std::vector<std::string>;

namespace {

// The round of the standard deal as far as the tests take it: the user (seat
// 0) discards 1B1, seat 1 draws and discards.
constexpr uint16_t kFlower1 = 140, kFlower2 = 141;
constexpr uint16_t kHidden = testing_round::kHiddenWire;

// The history grows when the model applies an action, not when the message arrives, so its size
// tells the tests how much of what was delivered is still held back.
size_t historySize(const GameModel& model) { return model.getHistory().size(); }

}  // namespace

class InPlayGamingTest : public InPlayFixture {};

// The ten seconds count from the deal, not from the first held action: 1000 + 8999 leaves the
// history empty, one more millisecond starts the replay. An action is replayed together with the
// draws that follow it, so the five messages go out as 2 and, 300 ms later, 3.
TEST_F(InPlayGamingTest, ActionsOfTheOpeningAreReplayedAtTheirPaceFromTenSecondsOn) {
    deal();
    EXPECT_TRUE(gaming().isInGameInit());
    clock.advance(1000);
    // Holding an action back still answers 1: for the caller a held action counts as handled, just
    // like an applied one.
    EXPECT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    EXPECT_EQ(deliver(draw(1, kHidden)), 1);
    EXPECT_EQ(deliver(action(1, PAT_DISCARD_TILE, 20)), 1);
    EXPECT_EQ(deliver(draw(2, kHidden)), 1);
    EXPECT_EQ(deliver(draw(2, kHidden, 1)), 1);
    EXPECT_TRUE(log.contains("InGameInit, so the gameaction is pended."));
    EXPECT_EQ(gaming().heldInGameInit(), 5u);
    EXPECT_EQ(historySize(model()), 0u);

    clock.advance(8999);
    EXPECT_EQ(historySize(model()), 0u);
    clock.advance(1);  // 10 s after the deal: the discard and the draw after it
    EXPECT_EQ(historySize(model()), 2u);
    // The opening lasts until its queue is empty, not just until the ten seconds are up. Three
    // actions still wait here, so the state goes on reporting the opening.
    EXPECT_TRUE(gaming().isInGameInit());
    clock.advance(299);
    EXPECT_EQ(historySize(model()), 2u);
    clock.advance(1);  // the next action and both draws after it
    EXPECT_EQ(historySize(model()), 5u);
    EXPECT_FALSE(gaming().isInGameInit());
    EXPECT_TRUE(log.contains("GameInit End!"));
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
}

// The window opened by the flower lasts 1000 ms (200 + 799 + 1). At its end the held actions are
// applied in order and stop before the next flower: history 2 grows to 3. The second flower and
// its replacement follow 500 ms later and bring it to 5.
TEST_F(InPlayGamingTest, AFlowerDrawHoldsWhatFollowsAndPacesTheNextFlower) {
    play();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(draw(1, kFlower1)), 1);  // applied at once, opens the window
    EXPECT_EQ(historySize(model()), 2u);
    EXPECT_TRUE(gaming().isInBuhua());
    clock.advance(200);
    // These arrive 200 ms into the window. They are accepted with 1 but must stay behind the
    // flower, so the history is still 2 at 999 ms.
    EXPECT_EQ(deliver(draw(1, kHidden, 1)), 1);
    EXPECT_EQ(deliver(draw(1, kFlower2)), 1);
    EXPECT_EQ(deliver(draw(1, kHidden, 1)), 1);
    EXPECT_TRUE(log.contains("InBuhua, so the gameaction is pended."));
    EXPECT_EQ(gaming().heldInBuhua(), 3u);

    clock.advance(799);
    EXPECT_EQ(historySize(model()), 2u);
    clock.advance(1);  // the window ends: up to the next flower
    EXPECT_EQ(historySize(model()), 3u);
    clock.advance(499);
    EXPECT_EQ(historySize(model()), 3u);
    clock.advance(1);  // 500 ms later the second flower and its replacement
    EXPECT_EQ(historySize(model()), 5u);
    EXPECT_FALSE(gaming().isInBuhua());  // a replayed flower opens no window
    EXPECT_TRUE(log.contains("BuHua End!"));
}

// The counterpart of the flower test: the same discard and draw, but with a hidden tile. The
// window depends on the tile that was drawn, not on the fact of a draw.
TEST_F(InPlayGamingTest, OnlyADrawnFlowerOpensTheWindow) {
    play();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(draw(1, kHidden)), 1);  // hidden (-2): no flower
    EXPECT_FALSE(gaming().isInBuhua());
}

// A win takes two ticks of 500 ms. The first applies it to the model and leaves the state in play,
// so the win can be seen; the second ends the round. No game-over notice is delivered here, so the
// second tick reaches Game over without one.
TEST_F(InPlayGamingTest, AWinIsShownAfterHalfASecondAndTheRoundEndsOneTickLater) {
    play();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    EXPECT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    EXPECT_TRUE(log.contains("HUAction, pending it"));
    EXPECT_TRUE(gaming().isHuPending());
    clock.advance(499);
    EXPECT_FALSE(model().isWon());
    clock.advance(1);
    EXPECT_TRUE(model().isWon());
    EXPECT_TRUE(log.contains("OnDelayHU, process hu action. "));
    EXPECT_TRUE(log.contains("HU!!!"));
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    clock.advance(500);
    EXPECT_TRUE(log.contains("OnDelayHU, process gameover ntf. "));
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

// The notice comes 100 ms into the win delay and must not overtake the win. It starts no timer of
// its own: the win is applied at 500 ms, and that tick starts the timer which hands the notice on
// at 1000 ms.
TEST_F(InPlayGamingTest, TheGameOverNoticeWaitsForThePendingWin) {
    play();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    clock.advance(100);
    EXPECT_EQ(deliver("0x0037 22:u8=1 23:u8=0"), 1);
    EXPECT_TRUE(
        log.contains("Need not start timer for gameover ntf, because hu action is pending. "));
    // The pointer is taken before the round ends, because the client drops its model on the way to
    // Game over and the win could not be checked through it afterwards.
    GameModelPtr round = client->getGameModel();
    clock.advance(400);  // the win is shown
    EXPECT_TRUE(round->isWon());
    EXPECT_TRUE(log.contains("Start timer for pendingGameOverNtf."));
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    clock.advance(500);  // the next tick hands the notice to Game over
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    ASSERT_TRUE(client->getGameOverRecord());
    EXPECT_EQ(client->getGameOverRecord()->HUPosition, 1);
    EXPECT_FALSE(client->getGameModel());
    // The notice held in play already served as the settlement, so Game over is found at its
    // confirm stage and does not wait for a second one.
    EXPECT_EQ(client->getCurrentState()->getTag(), AGS_GameOver::TAG_CONFIRM);
}

// With no win pending the notice runs its own 500 ms. The value 255 in both position fields yields
// a record without a winner, which is valid and must not be refused.
TEST_F(InPlayGamingTest, AGameOverNoticeWithoutAWinEndsTheRoundHalfASecondLater) {
    play();
    EXPECT_EQ(deliver("0x0037 22:u8=255 23:u8=255"), 1);
    EXPECT_TRUE(log.contains("Start timer for gameover ntf itself, because hu action is done. "));
    clock.advance(499);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    ASSERT_TRUE(client->getGameOverRecord());
    EXPECT_TRUE(client->getGameOverRecord()->isNoWinner());
}

// The second win restarts the delay and takes the place of the first. It comes at 300 ms, so the
// model is still not won at 799 ms, although the first win was due at 500, and is won by seat 2 at
// 800. The autoplay action of seat 3 neither waits nor moves the delay.
TEST_F(InPlayGamingTest, ASecondWinReplacesThePendingOneAndOtherActionsGoAhead) {
    play();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    clock.advance(300);
    ASSERT_EQ(deliver(action(2, PAT_HU, k1B)), 1);
    ASSERT_EQ(deliver(action(3, PAT_START_AUTOPLAY)), 1);
    EXPECT_EQ(model().getPlayerStatus(3)->AP, 1);  // applied at once
    clock.advance(499);
    EXPECT_FALSE(model().isWon());
    clock.advance(1);  // 500 ms after the second win
    EXPECT_TRUE(model().isWon());
    EXPECT_EQ(model().getWinner(), 2);
}

// Faults mended: whatever is held when the round ends is applied first.
TEST_F(InPlayGamingTest, AWinHeldInTheOpeningIsAppliedBeforeTheGameOverNoticeEndsTheRound) {
    // The round is dealt but the opening is not over, so the discard and the win are both queued,
    // and the win has not even begun its own delay.
    deal();
    GameModelPtr round = client->getGameModel();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    ASSERT_EQ(gaming().heldInGameInit(), 2u);
    ASSERT_EQ(deliver("0x0037 22:u8=1 23:u8=0"), 1);
    // This is 500 ms after the notice and long before the opening would end at 10 s. The queued
    // discard and win must therefore be applied as part of ending the round, or the model would be
    // left without its winner.
    clock.advance(500);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    EXPECT_TRUE(round->isWon());
    EXPECT_EQ(round->getWinner(), 1);
    ASSERT_TRUE(client->getGameOverRecord());
    EXPECT_EQ(client->getGameOverRecord()->HUPosition, 1);
}

// The stage 1 notice ends the round inside the deliver call: the clock never moves in this test.
// The queue must be emptied before the state changes, since the win would otherwise be lost with
// the round.
TEST_F(InPlayGamingTest, AWinHeldInTheOpeningIsAppliedBeforeTheGameEndNotice) {
    deal();
    GameModelPtr round = client->getGameModel();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    EXPECT_EQ(deliver("0x001E 0:u8=1"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    EXPECT_TRUE(round->isWon());
    EXPECT_EQ(client->getGameOverRecord()->endKind, GameOverRecord::NoSettlement);
}

// Here the win has left the queue and sits in its 500 ms delay, with 100 ms gone. The stage 2
// notice cuts the delay short: the win is applied first and then the state changes.
TEST_F(InPlayGamingTest, AWinWaitingInItsDelayIsAppliedBeforeTheGameEndNotice) {
    play();
    GameModelPtr round = client->getGameModel();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(1, PAT_HU, k1B)), 1);
    clock.advance(100);
    EXPECT_EQ(deliver("0x001E 0:u8=2"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    EXPECT_TRUE(round->isWon());
    EXPECT_TRUE(static_cast<AGS_GameOver*>(client->getCurrentState())->isStage2Seen());
    // 1000 ms covers both the rest of the win delay and the tick after it. A timer left running by
    // the old state would show itself here.
    clock.advance(1000);  // nothing held fires any more
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

// Fault mended: a round without its model is refused, never read.
TEST_F(InPlayGamingTest, WithoutARoundModelActionsAreRefusedAndTheRoundIsAskedFor) {
    // The state is entered directly, without a deal, so the client has no round model. The clock,
    // the description and the discard check must cope with that, and the first action from outside
    // leads to the exception state.
    start(STATE_GAMING);
    clock.advance(2000);  // the clock ticks on nothing
    EXPECT_NE(gaming().toString().find("No game!!!"), std::string::npos);
    EXPECT_FALSE(gaming().canDiscard());
    EXPECT_FALSE(gaming().discard(k1B));
    EXPECT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), -1);
    EXPECT_TRUE(log.contains("Warning!!!No game for action P0"));
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    // Going to the exception state sends one request, which names the game by its id so that the
    // round can be fetched again.
    EXPECT_EQ(takeRequests(), Strings{"0x0031 3:i64=9001"});
}

// ---- one message in play ----

namespace {
// The message is given as a function, so it is built when the case runs and not when the table is
// set up. A lambda without captures converts to this plain pointer.
struct GamingCase {
    const char* name;
    vtl::MessagePtr (*message)();
    int result;
    int32_t next;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its reports; without
// it the struct would appear as raw bytes.
void PrintTo(const GamingCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayGamingMessageTest : public InPlayFixture,
                                public ::testing::WithParamInterface<GamingCase> {};

// The hands are compared as text before and after the message. The round is held by its own
// pointer, so the check also works when the message has moved the client to another state.
TEST_P(InPlayGamingMessageTest, GivesItsResultAndLeavesNoHandHalfChanged) {
    const GamingCase& c = GetParam();
    play();
    GameModelPtr round = client->getGameModel();
    Strings hands;
    for (int seat = 0; seat < 4; ++seat) hands.push_back(round->getHand(seat)->toString());
    EXPECT_EQ(deliver(c.message()), c.result);
    EXPECT_EQ(client->getStateId(), c.next);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(round->getHand(seat)->toString(), hands[seat]);
}

// In this table a refused message (-1) goes with state 66, the gaming exception, while the ignored
// deal (2) and the end notice of an unknown stage (1) stay in play at 49. The discards are refused
// for different reasons: wrong turn, tile not in the hand, no such seat, code out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayGamingMessageTest,
    ::testing::Values(
        GamingCase{"DealIgnored",
                   [] { return InPlayFixture::dealMessage(testing_round::standardDeal()); }, 2, 49},
        GamingCase{"UnknownTypeInvalid", [] { return InPlayFixture::parse("0x0050"); }, -1, 66},
        GamingCase{"EndNoticeOfAnotherStage", [] { return InPlayFixture::parse("0x001E 0:u8=3"); },
                   1, 49},
        GamingCase{"OtherSessionNotice", [] { return InPlayFixture::parse("0x0083 0:u8=12"); }, -1,
                   66},
        GamingCase{"SessionSyncInvalid", [] { return InPlayFixture::parse("0x008B"); }, -1, 66},
        GamingCase{"UnknownActionCode",
                   [] { return InPlayFixture::parse("0x0036 0:u8=0 1:i16=99 2:u16=0"); }, -1, 66},
        GamingCase{"ActionWithoutFields", [] { return InPlayFixture::parse("0x0036"); }, -1, 66},
        GamingCase{"DiscardOutOfTurn",
                   [] { return InPlayFixture::action(2, PAT_DISCARD_TILE, 100); }, -1, 66},
        GamingCase{"DiscardOfATileNotHeld",
                   [] { return InPlayFixture::action(0, PAT_DISCARD_TILE, 100); }, -1, 66},
        GamingCase{"ActionOfNoSeat", [] { return InPlayFixture::action(7, PAT_DISCARD_TILE, 0); },
                   -1, 66},
        GamingCase{"TileCodeOutOfRange",
                   [] { return InPlayFixture::action(0, PAT_DISCARD_TILE, 400); }, -1, 66}),
    [](const ::testing::TestParamInfo<GamingCase>& info) { return info.param.name; });

// Code 4 is accepted in play, unlike code 12 in the table above. A ring seat closes with reason 1,
// and both the model and the session info are gone afterwards.
TEST_F(InPlayGamingTest, TheSessionOverInPlayClosesARingSeat) {
    play();
    ASSERT_EQ(deliver("0x0083 0:u8=4"), 1);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 1);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getSessionInfo());
    EXPECT_EQ(actions.take(), Strings{"Game Over!"});
}

// The seat clock runs during the opening as well: three seconds after the deal, with nothing
// delivered, 25 has become 22.
TEST_F(InPlayGamingTest, TheClockTicksTheSeatTimersEverySecond) {
    deal();
    EXPECT_EQ(model().getPlayerStatus(0)->Timer, 25);
    clock.advance(3000);
    EXPECT_EQ(model().getPlayerStatus(0)->Timer, 22);
    EXPECT_TRUE(gaming().isClockRunning());
}

// ---- the watchdog ----

namespace {
struct WatchdogCase {
    const char* name;
    uint16_t turnTime;
    uint16_t responseTime;
    bool afterAction;
    int silenceMs;
};

void PrintTo(const WatchdogCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayWatchdogTest : public InPlayFixture,
                           public ::testing::WithParamInterface<WatchdogCase> {};

// The silence is measured to the millisecond: still in play one before the limit, in the exception
// state on it.
TEST_P(InPlayWatchdogTest, SilenceLeadsToTheGamingException) {
    const WatchdogCase& c = GetParam();
    DealSpec spec = testing_round::standardDeal();
    spec.turnTime = c.turnTime;
    spec.responseTime = c.responseTime;
    deal(spec);
    if (c.afterAction) {
        // This lets the opening pass first, so that the discard is not queued. The silence is then
        // counted from the action instead of from the deal.
        clock.advance(GS_Gaming::kGameInitMs);
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    }
    clock.advance(c.silenceMs - 1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
}

// After an action the limits fit the longer of the two times plus 15 s: 15 and 10 give 30 s, 8 and
// 20 give 35 s. Before the opening discard the same 15 and 10 allow 35 s, five more than after an
// action.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayWatchdogTest,
    ::testing::Values(WatchdogCase{"BeforeTheOpeningDiscard", 15, 10, false, 35000},
                      WatchdogCase{"AfterAnAction", 15, 10, true, 30000},
                      WatchdogCase{"ResponseTimeLonger", 8, 20, true, 35000}),
    [](const ::testing::TestParamInfo<WatchdogCase>& info) { return info.param.name; });
