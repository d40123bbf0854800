/*
 * Checks the resting state and the rebuy question of the ring client by feeding it messages as
 * text and stepping the clock by hand. The table covers the result and next state for a single
 * message. The fixture tests follow a request from the call through its reply or timeout, and
 * watch the chips, the counters and the action shown to the views. Both states allow one open
 * request at a time, but a timeout frees the resting state for another try and leaves the rebuy
 * answer pending.
 */
#include "RingFixture.h"
#include "model/GameOverRecord.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/seat/SeatClientActions.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

class RestRebuyProcess : public StateTable<RingFixture>,
                         public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(RestRebuyProcess, MessageInState) { check(GetParam()); }

// In the resting state field 4 of 0x00AB decides: 1 goes back to the list, 2 closes and 3 changes
// nothing. A leave reply of 0 closes as well, while 3 logs a warning and stays. Invalid messages
// lead to 65 from both states. A session value of 2 is still accepted at rest, but 0x200 is
// skipped in either state.
INSTANTIATE_TEST_SUITE_P(
    Ring, RestRebuyProcess,
    ::testing::Values(
        ProcessCase{"Rest_BackToList", 20, "0x00AB 4:u8=1", 0, 1, 16, {}, ""},
        ProcessCase{"Rest_LeftTable", 20, "0x00AB 4:u8=2", 0, 1, 4, {}, ""},
        ProcessCase{"Rest_OtherReplyChangesNothing", 20, "0x00AB 4:u8=3", 0, 1, 20, {}, ""},
        ProcessCase{"Rest_RebuyOk", 20, "0x006F 5:i64=200 6:u8=0", 0, 1, 20, {}, ""},
        ProcessCase{"Rest_RebuyFailed", 20, "0x006F 6:u8=4", 0, 1, 20, {}, ""},
        ProcessCase{"Rest_LeaveReplyLeft", 20, "0x0069 1:u8=0", 0, 1, 4, {}, ""},
        ProcessCase{"Rest_MayNotLeave", 20, "0x0069 1:u8=3", 0, 1, 20, {},
                    "Warning!!!You can not leave the waitinglist!"},
        ProcessCase{"Rest_OtherInvalid", 20, "0x0083 0:u8=4", 0, -1, 65, {},
                    "Invalid Message, code = 131"},
        ProcessCase{"Rest_SessionNamedBeforeItsId", 20, "0x00AB 4:u8=1", 2, 1, 16, {}, ""},
        ProcessCase{"Rest_OtherSessionNotAccepted", 20, "0x00AB 4:u8=1", 0x200, 0, 20, {}, ""},
        ProcessCase{"Rebuy_Question", 36, "0x006D 3:bytes=01000101 15:u8=20", 0, 1, 36, {}, ""},
        ProcessCase{"Rebuy_ResultOk", 36, "0x006F 6:u8=0", 0, 1, 36, {}, ""},
        ProcessCase{"Rebuy_ResultTwoSilent", 36, "0x006F 6:u8=2", 0, 1, 36, {}, ""},
        ProcessCase{"Rebuy_SessionOver", 36, "0x0083 0:u8=4", 0, 1, 4, {}, ""},
        ProcessCase{"Rebuy_NewSessionInvalid", 36, "0x0083 0:u8=1", 0, -1, 65, {}, ""},
        ProcessCase{"Rebuy_QuestionOver", 36, "0x007F", 0, 1, 50, {}, ""},
        ProcessCase{"Rebuy_OtherInvalid", 36, "0x007E", 0, -1, 65, {}, ""},
        ProcessCase{"Rebuy_OtherSessionNotAccepted", 36, "0x007F", 0x200, 0, 36, {}, ""}),
    CaseName());

class RestTest : public RingFixture {};

// Continuing, leaving and rebuying share one pending mark, so any of them blocks the other two
// until the wait is over. In 0x00AA field 4 is 1 for continuing and 2 for leaving.
TEST_F(RestTest, RequestsWaitFiveSecondsForTheirReply) {
    start(STATE_RING_GAME_REST);
    auto& rest = current<PGS_RingGameRest>();
    ASSERT_TRUE(rest.continuePlaying());
    EXPECT_EQ(takeRequests(), Requests{"0x00AA 0:i32=7 4:i32=1"});
    EXPECT_FALSE(rest.leaveTable());
    EXPECT_FALSE(rest.requestRebuy(100));
    EXPECT_TRUE(takeRequests().empty());
    deliver("0x00AB 4:u8=3");  // changes nothing: still pending
    EXPECT_TRUE(rest.isRequestPending());
    clock.advance(5000);
    EXPECT_FALSE(rest.isRequestPending());
    EXPECT_EQ(actionText(), "Timeout , autoretry =1");
    ASSERT_TRUE(rest.leaveTable());
    // Runs out the wait of the leave request, since the rebuy would be refused while it is
    // pending.
    clock.advance(5000);
    ASSERT_TRUE(rest.requestRebuy(250));
    // The list holds all that was sent since the last check, across two timeouts. Despite the word
    // autoretry in the action's text, neither timeout sent a request again.
    EXPECT_EQ(takeRequests(), (Requests{"0x00AA 0:i32=7 4:i32=2", "0x006E 0:i32=1 2:i32=7 3:i64=0 5:i64=250"}));
}

// The amount in the reply is added to the chips, 300 + 200 = 500. The reply also ends the pending
// request and sets the resting counter from 3 back to 0, where it stays.
TEST_F(RestTest, SuccessfulRebuyAddsTheChipsAndStopsTheCounter) {
    session->setChipAmount(300);
    start(STATE_RING_GAME_REST);
    auto& rest = current<PGS_RingGameRest>();
    rest.requestRebuy(200);
    clock.advance(3000);
    EXPECT_EQ(rest.getSecondsResting(), 3);
    takeFlags();
    deliver("0x006F 5:i64=200 6:u8=0");
    EXPECT_EQ(session->getChipAmount(), 500);
    // No players are seated here, so the seat byte is 0xFF and the action carries the user's name
    // in its own text field.
    EXPECT_EQ(actionText(), "P\xFF rebuy ok. ");
    EXPECT_EQ(static_cast<RebuyAction&>(*client->getClientAction()).text, L"me");
    EXPECT_FALSE(rest.isRequestPending());
    EXPECT_EQ(rest.getSecondsResting(), 0);
    clock.advance(10000);  // neither the counter nor the reply wait runs
    EXPECT_EQ(rest.getSecondsResting(), 0);
    EXPECT_NE(actionText(), "Timeout , autoretry =1");
}

// 300 plus the largest 64-bit value would overflow, which is undefined for signed numbers, so the
// sum has to stop at INT64_MAX.
TEST_F(RestTest, ARebuyBeyondTheLimitStopsAtIt) {
    session->setChipAmount(300);
    start(STATE_RING_GAME_REST);
    deliver("0x006F 5:i64=9223372036854775807 6:u8=0");
    EXPECT_EQ(session->getChipAmount(), INT64_MAX);
}

// A result other than 0 leaves the chips at 300 although the reply names an amount of 200. The
// action has asked unset, unlike the failures during the rebuy question below.
TEST_F(RestTest, FailedRebuyKeepsTheChips) {
    session->setChipAmount(300);
    start(STATE_RING_GAME_REST);
    deliver("0x006F 5:i64=200 6:u8=9");
    EXPECT_EQ(session->getChipAmount(), 300);
    auto& action = static_cast<RebuyAction&>(*client->getClientAction());
    EXPECT_TRUE(action.failed);
    EXPECT_FALSE(action.asked);
    EXPECT_EQ(action.result, 9);
}

// Choosing and clearing raise flag 0 once each, so the views learn of both changes.
TEST_F(RestTest, RebuyChoiceIsShownToTheViews) {
    start(STATE_RING_GAME_REST);
    auto& rest = current<PGS_RingGameRest>();
    takeFlags();
    rest.chooseRebuy();
    EXPECT_TRUE(rest.isRebuyChosen());
    rest.clearRebuyChoice();
    EXPECT_FALSE(rest.isRebuyChosen());
    EXPECT_EQ(takeFlags(), (Flags{0, 0}));
}

class RebuyTest : public RingFixture {};

// A byte of 1 means the seat has chips and 0 means it is asked, so 01000101 asks seat 1, the
// user's own. A seat without a byte counts as asked: the shorter 0101 clears seat 1 and asks seats
// 2 and 3.
TEST_F(RebuyTest, QuestionAsksTheSeatsWithoutChips) {
    start(STATE_WAITING_REBUY);
    seatPlayers();
    auto& rebuy = current<PGS_WaitingRebuy>();
    deliver("0x006D 3:bytes=01000101 15:u8=20");
    EXPECT_FALSE(rebuy.isSeatAsked(0));
    EXPECT_TRUE(rebuy.isSeatAsked(1));
    EXPECT_TRUE(rebuy.isAskedToRebuy());
    EXPECT_FALSE(rebuy.isSeatAsked(2));
    EXPECT_EQ(rebuy.getCountdownTotal(), 20);
    clock.advance(2000);
    deliver("0x006D 3:bytes=0101 15:u8=30");  // flags change, the countdown runs on
    EXPECT_FALSE(rebuy.isSeatAsked(1));
    EXPECT_TRUE(rebuy.isSeatAsked(2));
    EXPECT_TRUE(rebuy.isSeatAsked(3));
    EXPECT_EQ(rebuy.getCountdownTotal(), 20);
    // The second question's 30 seconds are not taken over: 20 less the 2 already gone leaves 18.
    EXPECT_EQ(rebuy.getCountdownLeft(), 18);
}

// After 5000 ms the views get a failed action, yet the answer stays pending. No second answer can
// go out, and a further 20 seconds send nothing.
TEST_F(RebuyTest, AnswerRebuyWaitsFiveSecondsWithoutRetry) {
    session->setSessionID(77);
    start(STATE_WAITING_REBUY);
    auto& rebuy = current<PGS_WaitingRebuy>();
    EXPECT_EQ(rebuy.getAmount(), 400);  // the default buy-in
    ASSERT_TRUE(rebuy.answerRebuy(300));
    EXPECT_EQ(takeRequests(), Requests{"0x006E 0:i32=1 2:i32=7 3:i64=77 5:i64=300"});
    EXPECT_EQ(rebuy.getAmount(), 300);
    EXPECT_FALSE(rebuy.answerRebuy(300));
    clock.advance(5000);
    auto& action = static_cast<RebuyAction&>(*client->getClientAction());
    EXPECT_TRUE(action.failed);
    EXPECT_TRUE(action.asked);
    EXPECT_TRUE(rebuy.isAnswerPending());
    clock.advance(20000);
    EXPECT_TRUE(takeRequests().empty());
}

// The result comes after 4 of the 5 seconds. Going on to 9 seconds in all passes the point where
// the failed action would have appeared.
TEST_F(RebuyTest, ResultInTimeEndsTheWait) {
    start(STATE_WAITING_REBUY);
    auto& rebuy = current<PGS_WaitingRebuy>();
    rebuy.answerRebuy(300);
    clock.advance(4000);
    deliver("0x006F 6:u8=0");
    EXPECT_FALSE(rebuy.isAnswerPending());
    ClientActionPtr shown = client->getClientAction();
    EXPECT_EQ(shown->toString(), "P\xFF rebuy ok. ");
    clock.advance(5000);
    EXPECT_EQ(client->getClientAction(), shown);  // no failed action after it
}

TEST_F(RebuyTest, ResultCodesOfTheServer) {
    start(STATE_WAITING_REBUY);
    auto& rebuy = current<PGS_WaitingRebuy>();
    deliver("0x006F 6:u8=5");
    auto& failed = static_cast<RebuyAction&>(*client->getClientAction());
    EXPECT_TRUE(failed.failed);
    EXPECT_TRUE(failed.asked);
    EXPECT_EQ(failed.result, 5);
    ClientActionPtr shown = client->getClientAction();
    // Result 2 is remembered as the last result but creates no action, so the failure with code 5
    // is still the one shown.
    deliver("0x006F 6:u8=2");
    EXPECT_EQ(client->getClientAction(), shown);
    EXPECT_EQ(rebuy.getLastResult(), 2);
}

// Declining is sent as a rebuy with the amount -1. It uses up the single answer, so both a later
// rebuy and a second refusal send nothing, and no timeout action follows.
TEST_F(RebuyTest, NoRebuyIsOneAnswerWithoutWait) {
    start(STATE_WAITING_REBUY);
    auto& rebuy = current<PGS_WaitingRebuy>();
    rebuy.answerNoRebuy();
    EXPECT_EQ(takeRequests(), Requests{"0x006E 0:i32=1 2:i32=7 3:i64=0 5:i64=-1"});
    EXPECT_FALSE(rebuy.answerRebuy(100));
    rebuy.answerNoRebuy();
    EXPECT_TRUE(takeRequests().empty());
    ClientActionPtr before = client->getClientAction();
    clock.advance(10000);
    EXPECT_EQ(client->getClientAction(), before);
}

// Entering asks for the account once. Account state 1 delivers the balance, and a refresh sets it
// back to -1 until a new answer comes. State 3 is logged as an error and its amount of 10 is not
// taken.
TEST_F(RebuyTest, BalanceOfTheAccount) {
    start(STATE_WAITING_REBUY);
    auto& rebuy = current<PGS_WaitingRebuy>();
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
    takeFlags();
    user->answer(1, 2500);
    EXPECT_EQ(rebuy.getBalance(), 2500);
    EXPECT_EQ(takeFlags(), Flags{0});
    rebuy.refreshBalance();
    EXPECT_EQ(rebuy.getBalance(), -1);
    EXPECT_EQ(takeFlags(), Flags{0});  // the shown balance is dropped
    user->answer(3, 10);
    EXPECT_EQ(rebuy.getBalance(), -1);
    EXPECT_TRUE(log.contains("Error! not possible in rebuy for account state = !3"));
}

TEST_F(RebuyTest, LeavingDropsTheGameOverRecordAndTheAccountWatch) {
    start(STATE_WAITING_REBUY);
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord));
    deliver("0x007F");
    EXPECT_FALSE(client->getGameOverRecord());
    // The client has moved on, so the object is fetched by its state number and not as the current
    // state. Its countdown reads -1 once the state is left.
    auto& rebuy = stateOf<PGS_WaitingRebuy>(STATE_WAITING_REBUY);
    EXPECT_EQ(rebuy.getCountdownLeft(), -1);
    // An answer that comes after leaving must not reach the state, so the balance stays at -1.
    user->answer(1, 900);
    EXPECT_EQ(rebuy.getBalance(), -1);
}
