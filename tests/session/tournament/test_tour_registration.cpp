/*
 * Follows a player's registration for a tournament: paying or using a ticket, registering,
 * unregistering, waiting for the start and asking again for the tournament after a lost
 * connection. Each part has its own state with its own timers and passes the client on by a server
 * message, a reply or a timeout. A test enters a state, moves the clock or delivers a message,
 * then checks the next state, the requests and the values kept in the session. The fixture's start
 * does not leave the requests made on entry to be read, so tests that want those build the client
 * by hand and call syncState.
 */
#include "TourFixture.h"
#include "session/seat/SeatClientActions.h"
#include "session/core/SyncAction.h"
#include "session/tournament/TGS_BuyIn.h"
#include "session/tournament/TGS_Registering.h"
#include "session/tournament/TGS_UnRegistering.h"
#include "session/tournament/TGS_WaitingTournament.h"
#include "session/tournament/TGS_WaitingTournamentException.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

namespace {
const std::string kBuyInQuery = "0x00A0 0:i32=0 1:i32=500";
const std::string kTourSync = TourFixture::idRequest(0x8C, TourFixture::kTourID);
}  // namespace

class TourBuyInTest : public TourFixture {};

TEST_F(TourBuyInTest, PaidBuyInShowsTheEntryAndTheBalanceAndCountsDown) {
    start(STATE_BUY_IN);
    auto& buyIn = current<TGS_BuyIn>();
    EXPECT_FALSE(buyIn.isTicketMode());
    // The entry is the sum of the record's two costs.
    EXPECT_EQ(buyIn.getEntryAmount(), 1100);
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
    // -1 means that the account has not answered yet, which keeps it apart from a balance of 0.
    EXPECT_EQ(buyIn.getBalance(), -1);
    user->answer(1, 2500);
    EXPECT_EQ(buyIn.getBalance(), 2500);
    EXPECT_EQ(buyIn.getCountdownLeft(), 30);
    takeFlags();
    clock.advance(1000);
    EXPECT_EQ(buyIn.getCountdownLeft(), 29);
    EXPECT_EQ(takeFlags(), Flags{4});
    // With the 1000 ms above this makes 30000, the whole countdown. Leaving the state then sets
    // the countdown to -1, so the 0 is never seen here.
    clock.advance(29000);  // the window closes the client with the countdown at 0
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
    EXPECT_EQ(buyIn.getCountdownLeft(), -1);
    EXPECT_EQ(user->requested.size(), 2u);  // the account once more on leaving
}

TEST_F(TourBuyInTest, TheEntryOfCostsNearTheLimitStopsAtIt) {
    // The plain sum of two such costs would overflow, which is undefined for signed numbers; the
    // state has to stop at the limit instead.
    record->setFirstCost(INT64_MAX);
    record->setSecondCost(INT64_MAX);
    start(STATE_BUY_IN);
    EXPECT_EQ(current<TGS_BuyIn>().getEntryAmount(), INT64_MAX);
}

TEST_F(TourBuyInTest, UnusableAccountsClose) {
    struct Case {
        int32_t state;
        int64_t balance;
        int32_t reason;
    };
    // Account states 0 and 2 close with reason 3. State 1 is usable, but a negative balance closes
    // with 12, and so does the state 7.
    for (const Case& c : {Case{0, 10, 3}, Case{2, 10, 3}, Case{1, -5, 12}, Case{7, 10, 12}}) {
        start(STATE_BUY_IN);
        user->answer(c.state, c.balance);
        EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED) << c.state;
        EXPECT_EQ(session->getCloseReason(), c.reason) << c.state;
    }
}

TEST_F(TourBuyInTest, AnOlderAccountAnswerChangesNothing) {
    start(STATE_BUY_IN);
    // State 0 would close the client if the answer were current, so staying in the buy-in shows
    // that the request number is compared first.
    user->answer(0, 0, user->lastRequest - 1);
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
}

TEST_F(TourBuyInTest, TicketPathQueriesAndRegistersWithTheTicket) {
    // A ticket kind other than 0 selects the ticket path, which asks the server for tickets and
    // leaves the account alone.
    record->setTicketKind(3);
    start(STATE_BUY_IN);
    auto& buyIn = current<TGS_BuyIn>();
    EXPECT_TRUE(buyIn.isTicketMode());
    EXPECT_TRUE(user->requested.empty());
    // -1 again means no answer yet; the reply brings the number in field 4.
    EXPECT_EQ(buyIn.getTickets(), -1);
    EXPECT_EQ(deliver("0x00A1 4:i32=2"), 1);
    EXPECT_EQ(buyIn.getTickets(), 2);
    EXPECT_TRUE(buyIn.registerWithTicket());
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
    EXPECT_EQ(takeRequests(), Requests{registration(L"", true)});
}

TEST_F(TourBuyInTest, EnteringTheTicketPathSendsTheQuery) {
    record->setTicketKind(1);
    session->setStateCode(STATE_BUY_IN);
    // Built by hand so that the query sent on entry can still be read.
    client = new TournamentGameClient(nullptr, session.get());
    client->syncState();
    EXPECT_EQ(takeRequests(), Requests{kBuyInQuery});
    client.reset();
}

TEST_F(TourBuyInTest, LeavingTheTicketPathIgnoresTheLateAnswer) {
    record->setTicketKind(4);
    start(STATE_BUY_IN);
    auto& buyIn = current<TGS_BuyIn>();
    // Switches to paying while the ticket query is still open. Its late answer must be ignored
    // (2), or it would bring the ticket path back.
    buyIn.beginBuyIn();
    EXPECT_FALSE(buyIn.isTicketMode());
    EXPECT_EQ(deliver("0x00A1 4:i32=2"), 2);
    EXPECT_FALSE(buyIn.registerWithTicket());
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TourBuyInTest, QueryThatCannotBeMadeGivesNoTickets) {
    record->setTicketKind(2);
    // Set before the start, since the query is made on entry.
    host.services.messages.fail = true;
    start(STATE_BUY_IN);
    // 0 and not -1: no answer can come for a query that never went out, so the state must not seem
    // to be waiting.
    EXPECT_EQ(current<TGS_BuyIn>().getTickets(), 0);
}

TEST_F(TourBuyInTest, RegisteringWithATextNeedsOnlyTheCurrentState) {
    start(STATE_BUY_IN);
    // Taken from the client by state code and kept, because the last call below is made after the
    // client has moved on to registering.
    auto& buyIn = *dynamic_cast<TGS_BuyIn*>(client->getState(STATE_BUY_IN));
    EXPECT_FALSE(buyIn.registerWithTicket());  // no ticket path
    EXPECT_TRUE(buyIn.registerWith(L"code 7"));
    EXPECT_EQ(takeRequests(), Requests{registration(L"code 7", false)});
    EXPECT_FALSE(buyIn.registerWith(L"again"));  // no longer current
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TourBuyInTest, RegisteredFromTheBuyInTakesTheEntryNumber) {
    start(STATE_BUY_IN);
    // Result 1 in field 0 means registered, and field 9 gives the entry number.
    ASSERT_EQ(deliver("0x00C7 0:u8=1 9:i16=12"), 1);
    EXPECT_EQ(session->getEntryNumber(), 12);
    EXPECT_EQ(session->getChipAmount(), 1500);  // the waiting state's starting chips
}

class TourRegisteringTest : public TourFixture {};

TEST_F(TourRegisteringTest, FromAnotherStateRegistersWithoutTextOrTicket) {
    // Puts the client straight into registering with no buy-in before it, so no text or ticket was
    // ever chosen.
    session->setStateCode(STATE_REGISTERING);
    client = new TournamentGameClient(nullptr, session.get());
    client->syncState();
    EXPECT_EQ(takeRequests(), Requests{registration(L"", false)});
    client.reset();
}

TEST_F(TourRegisteringTest, NoReplyWithinThirtySecondsGoesBackToTheBuyIn) {
    start(STATE_REGISTERING);
    clock.advance(TGS_Registering::kReplyMs - 1);
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    ASSERT_TRUE(client->getTourAction());
    EXPECT_EQ(client->getTourAction()->getType(), 301);
    // -1 marks a missing reply, while a refusal carries the server's own code, as the next test
    // shows.
    EXPECT_EQ(client->getTourAction()->getValue(), -1);
}

TEST_F(TourRegisteringTest, RefusalCarriesTheServersCode) {
    start(STATE_REGISTERING);
    deliver("0x00C7 0:u8=9");
    EXPECT_EQ(client->getTourAction()->getValue(), 9);
}

TEST_F(TourRegisteringTest, UnregisteringSendsAndTimesOutBackToWaiting) {
    start(STATE_WAITING_TOURNAMENT);
    client->setSessionState(STATE_UNREGISTERING);
    EXPECT_EQ(takeRequests(), Requests{unregistration()});
    clock.advance(TGS_UnRegistering::kReplyMs);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_TOURNAMENT);
    EXPECT_EQ(actionText(), "Timeout , autoretry =1");
}

TEST_F(TourRegisteringTest, AcceptedUnregistrationResetsTheSessionsValues) {
    start(STATE_UNREGISTERING);
    // Gives each value something other than -1, so that the reset can be seen.
    session->setEntryNumber(12);
    session->setRank(3);
    session->setStanding(2);
    session->setChipAmount(1500);
    ASSERT_EQ(deliver("0x00C7 0:u8=4"), 1);
    EXPECT_EQ(session->getEntryNumber(), -1);
    EXPECT_EQ(session->getRank(), -1);
    EXPECT_EQ(session->getStanding(), -1);
    EXPECT_EQ(session->getChipAmount(), -1);
}

class TourWaitingTest : public TourFixture {};

TEST_F(TourWaitingTest, StandingChangesRefreshTheViews) {
    start(STATE_WAITING_TOURNAMENT);
    tourState->update(0);
    EXPECT_EQ(takeFlags(), Flags{0});
}

TEST_F(TourWaitingTest, StartedByTheTournamentsFirstAction) {
    start(STATE_WAITING_TOURNAMENT);
    // The id is the tournament's own, so this action marks the start and is not a move.
    deliver("0x0089 0:u8=1 2:i32=500");
    EXPECT_TRUE(current<TGS_WaitingTournament>().isStarted());
}

class TourWaitingExceptionTest : public TourFixture {};

TEST_F(TourWaitingExceptionTest, SyncsThreeTimesThenPausesAndStartsAgain) {
    session->setStateCode(STATE_WAITING_TOURNAMENT_EXCEPTION);
    client = new TournamentGameClient(nullptr, session.get());
    client->addView(&view);
    client->syncState();
    EXPECT_EQ(takeRequests(), Requests{kTourSync});
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 1");
    // The tries are 10 s apart, so this covers those at 10 and 20 s.
    clock.advance(20000);
    EXPECT_EQ(takeRequests(), (Requests{kTourSync, kTourSync}));
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 3");
    // The third try waits until 30 s and the pause lasts until 60 s; the clock now stands at 59999
    // ms. The next request begins a new set with flag 1.
    clock.advance(10000 + 30000 - 1);  // the third's wait, then the pause
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(1);
    EXPECT_EQ(takeRequests(), Requests{kTourSync});
    EXPECT_EQ(actionText(), "Sync , synctype =2, rejoin = 1, flag = 1");
}

TEST_F(TourWaitingExceptionTest, SeriesEntrySyncsTheSeries) {
    // Without a tournament id the sync has to name the series: code 0x90 with 40 in place of 0x8C
    // with 500.
    record->setTourID(0);
    record->setSeriesID(40);
    session->setStateCode(STATE_WAITING_TOURNAMENT_EXCEPTION);
    client = new TournamentGameClient(nullptr, session.get());
    client->syncState();
    EXPECT_EQ(takeRequests(), Requests{idRequest(0x90, 40)});
    client.reset();
    takeRequests();  // the unregistration of the series entry
}

TEST_F(TourWaitingExceptionTest, EnteredFromAnotherStateOnlyWaitsForAnAnswer) {
    start(STATE_BUY_IN);
    client->setSessionState(STATE_WAITING_TOURNAMENT_EXCEPTION);
    // Twice the 60 s cycle of the test above, so a timer started on this path would have sent
    // requests by now.
    clock.advance(120000);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(current<TGS_WaitingTournamentException>().isTimerRunning());
    EXPECT_EQ(deliver("0x008D 0:u8=1", 0x20), 1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_TOURNAMENT);
}
