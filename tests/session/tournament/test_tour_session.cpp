/*
 * Drives a tournament client through its waiting, rebuy, rest and exception states by delivering
 * wire messages as text and by moving a test clock. A test picks the first state with start, then
 * checks the state reached, the requests sent or the text of the current client action.
 * takeRequests empties the list it returns, so a later call shows only what was sent since. In the
 * exception tests the sync action's flag reads 1 while it runs, 0 once the tournament state is
 * handled and -1 when the client leaves before that.
 */
#include "TourFixture.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TGS_TournamentException.h"
#include "session/tournament/TGS_WaitingRebuy.h"

using Requests = std::vector<std::string>;
using Texts = std::vector<std::string>;

namespace {
const std::string kTourSync = TourFixture::idRequest(0x8C, TourFixture::kTourID);
const std::string kStateRequest = TourFixture::idRequest(0x8E, TourFixture::kTourID);
const char* const kQuestion = "0x006D 3:bytes=01000101 15:u8=20";
}  // namespace

class TourSessionTest : public TourFixture {
protected:
    // In the rebuy state with the user on seat 1 of session 88.
    TGS_WaitingRebuy& enterRebuy() {
        start(STATE_WAITING_SESSION);
        client->setSessionInfo(seatedInfo(kSessionID, 0, 0));
        client->setSessionState(STATE_WAITING_REBUY);
        // Drops what was sent on the way in, so a test compares only the requests its own steps
        // cause.
        takeRequests();
        return current<TGS_WaitingRebuy>();
    }
};

TEST_F(TourSessionTest, WaitingSessionDropsTheTableAndTakesTheNextOne) {
    start(STATE_GAMING);
    client->setSessionInfo(seatedInfo(kSessionID, 0, 0));
    client->setGameModel(1, GameModelPtr(new GameModel(client.get())));
    client->setSessionState(STATE_WAITING_SESSION);
    EXPECT_FALSE(client->getSessionInfo());
    EXPECT_FALSE(client->getGameModel());
    ASSERT_EQ(deliver("0x0083 0:u8=1 3:i64=91"), 1);
    ASSERT_TRUE(client->getSessionInfo());
    // The session info is a new one made from the message: the old one was dropped on entering the
    // waiting state. Its firstId carries the tournament, while 91 goes to the session.
    EXPECT_EQ(client->getSessionInfo()->firstId, static_cast<uint32_t>(kTourID));
    EXPECT_EQ(session->getSessionID(), 91);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_GAME);
}

TEST_F(TourSessionTest, RebuyQuestionInWaitingSessionIsAnsweredInTheRebuyState) {
    start(STATE_WAITING_SESSION);
    client->setSessionInfo(seatedInfo(kSessionID, 0, 0));
    ASSERT_EQ(deliver(kQuestion), 1);
    auto& rebuy = current<TGS_WaitingRebuy>();
    EXPECT_TRUE(rebuy.isAskedToRebuy());
    EXPECT_EQ(rebuy.getCountdownLeft(), 20);
    // The countdown is in seconds and the clock in milliseconds, so 1000 takes it from 20 to 19.
    clock.advance(1000);
    EXPECT_EQ(rebuy.getCountdownLeft(), 19);
    deliver("0x006D 3:bytes=01010101 15:u8=30");  // the flags change, the countdown runs on
    EXPECT_FALSE(rebuy.isAskedToRebuy());
    EXPECT_EQ(rebuy.getCountdownLeft(), 19);
}

TEST_F(TourSessionTest, RebuyTakesTheTournamentsAmountAndAnswersOnce) {
    session->getGameTypeRecord()->setRebuyAmount(700);
    // A different default buy-in shows which source is used: 111 below would mean the amount came
    // from the wrong field.
    session->getGameTypeRecord()->setDefaultBuyIn(111);
    auto& rebuy = enterRebuy();
    EXPECT_EQ(rebuy.getAmount(), 700);
    ASSERT_TRUE(rebuy.answerRebuy(700));
    EXPECT_EQ(takeRequests(), Requests{"0x006E 0:i32=1 1:i32=500 3:i64=88 5:i64=700"});
    // The first answer is still pending, so a second one is refused and must not send another
    // request.
    EXPECT_FALSE(rebuy.answerRebuy(700));
    clock.advance(TGS_WaitingRebuy::kReplyMs);
    EXPECT_EQ(actionText(), "P\x01 rebuy failed. ");
    clock.advance(60000);
    EXPECT_TRUE(takeRequests().empty());  // not sent again
}

TEST_F(TourSessionTest, RebuyResultInTimeAddsTheChipsAndKeepsTheTable) {
    auto& rebuy = enterRebuy();
    session->setChipAmount(200);
    rebuy.answerRebuy(300);
    ASSERT_EQ(deliver("0x006F 5:i64=300 6:u8=0"), 1);
    EXPECT_EQ(session->getChipAmount(), 500);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_REBUY);
    EXPECT_EQ(actionText(), "P\x01 rebuy ok. ");
    // Passing the reply limit after the result has come must not turn the finished action into a
    // failed one.
    clock.advance(TGS_WaitingRebuy::kReplyMs);
    EXPECT_EQ(actionText(), "P\x01 rebuy ok. ");
}

TEST_F(TourSessionTest, ARebuyResultBeyondTheLimitStopsAtIt) {
    auto& rebuy = enterRebuy();
    session->setChipAmount(200);
    rebuy.answerRebuy(300);
    // 200 chips plus this amount would overflow a signed 64-bit sum, so the total has to stop at
    // INT64_MAX.
    ASSERT_EQ(deliver("0x006F 5:i64=9223372036854775807 6:u8=0"), 1);
    EXPECT_EQ(session->getChipAmount(), INT64_MAX);
}

TEST_F(TourSessionTest, RefusedRebuyIsShownBeforeTheClientCloses) {
    enterRebuy();
    ASSERT_EQ(deliver("0x006F 6:u8=7"), 1);
    EXPECT_EQ(session->getCloseReason(), 4);
    ASSERT_TRUE(client->getClientAction());
    // The cast gives null for any other action, and the assertion after it ends the test before
    // the pointer is used.
    auto* action = dynamic_cast<RebuyAction*>(client->getClientAction().get());
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->failed);
    EXPECT_TRUE(action->asked);
    EXPECT_EQ(action->result, 7);
}

TEST_F(TourSessionTest, TicketTournamentAsksForTicketsInTheRebuy) {
    // Set before the rebuy state is entered, because the ticket request already goes out on entry.
    record->setTicketKind(1);
    start(STATE_WAITING_SESSION);
    client->setSessionState(STATE_WAITING_REBUY);
    EXPECT_EQ(takeRequests(), Requests{"0x00A0 0:i32=0 1:i32=500"});
    auto& rebuy = current<TGS_WaitingRebuy>();
    EXPECT_TRUE(rebuy.isTicketMode());
    deliver("0x00A1 4:i32=4");
    EXPECT_EQ(rebuy.getTickets(), 4);
}

TEST_F(TourSessionTest, RestDropsTheGameOverRecordOnLeaving) {
    start(STATE_REST);
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord));
    deliver("0x0083 0:u8=9");
    EXPECT_FALSE(client->getGameOverRecord());
}

class TourExceptionTest : public TourFixture {};

TEST_F(TourExceptionTest, StateRequestsFallBackToTheSyncAfterThePause) {
    start(STATE_WAITING_SESSION);
    deliver("0x0083 0:u8=4");  // invalid here
    ASSERT_EQ(client->getStateId(), STATE_TOURNAMENT_EXCEPTION);
    EXPECT_EQ(takeRequests(), Requests{kStateRequest});
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 0, flag = 1");
    clock.advance(20000);
    // Two more requests in 20 seconds fit one every 10 seconds. The parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(takeRequests(), (Requests{kStateRequest, kStateRequest}));
    // 40 seconds bring a single request, not four: the state requests have stopped, and after the
    // pause the tour sync takes their place with rejoin now 1.
    clock.advance(10000 + 30000);
    EXPECT_EQ(takeRequests(), Requests{kTourSync});
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 1");
    clock.advance(10000);
    EXPECT_EQ(takeRequests(), Requests{kTourSync});
}

TEST_F(TourExceptionTest, FromAWaitingRegistrationItRejoins) {
    start(STATE_WAITING_TOURNAMENT);
    setTourStatus(30);
    ASSERT_EQ(client->getStateId(), STATE_TOURNAMENT_EXCEPTION);
    // Coming from this state, the first request is already the sync, with no state request before
    // it.
    EXPECT_EQ(takeRequests(), Requests{kTourSync});
    EXPECT_TRUE(current<TGS_TournamentException>().isRejoin());
}

TEST_F(TourExceptionTest, TournamentStateIsCopiedAndApplied) {
    record->setMaxRebuys(3);
    start(STATE_TOURNAMENT_EXCEPTION);
    // The values differ where they can, so a mixed-up field shows: 321 must reach both the status
    // and the session, 2 the stage and 9 the status value.
    ASSERT_EQ(deliver("0x008F 0:u8=1 1:i32=500 2:u8=1 3:i64=321 5:i16=1 6:u8=0 7:u8=1 8:u8=2 9:u8=9"),
              1);
    const TournamentStatus& status = client->getStatus();
    EXPECT_EQ(status.SessionID, 321);
    EXPECT_TRUE(status.finalTable);
    EXPECT_EQ(status.stage, 2);
    EXPECT_EQ(status.statusValue, 9);
    EXPECT_EQ(session->getSessionID(), 321);
    EXPECT_EQ(record->getRebuysDone(), 1);
    EXPECT_TRUE(record->getRebuyOpen());
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 0");
}

TEST_F(TourExceptionTest, FinishedUserLosesTheChipsAndCloses) {
    start(STATE_TOURNAMENT_EXCEPTION);
    session->setChipAmount(900);
    // Unlike the message in the test above, this one has session 0 and field 6 set. The chips are
    // cleared and the client closes, yet the sync itself counts as done, with flag 0.
    deliver("0x008F 0:u8=1 1:i32=500 3:i64=0 6:u8=1");
    EXPECT_EQ(session->getChipAmount(), 0);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 0");
}

TEST_F(TourExceptionTest, LeavingForTheLastStateUnfinishedHasFailed) {
    start(STATE_TOURNAMENT_EXCEPTION);
    client->close(CloseReason::Left, std::wstring());
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = -1");
}
