/*
 * Drives an observer client through asking to observe, the game's start, play and end, and
 * closing, for ring and tournament tables. Messages are delivered as text lines and time passes on
 * a test clock, so that the waits can be checked without waiting. A test then compares the state,
 * the requests sent and the actions the views were shown. Taking requests or actions empties their
 * list, so leftovers of one step have to be taken before the next is checked. Most timeouts lead
 * back to the observe state, which first stops the old observation and then asks again.
 */
#include "ObserverFixture.h"
#include "session/observer/OGS_GameInit.h"
#include "session/observer/OGS_GameOver.h"
#include "session/observer/OGS_RequestObserve.h"
#include "session/core/SyncAction.h"

using Requests = std::vector<std::string>;
using Texts = std::vector<std::string>;

class RingObserverTest : public ObserverFixture {};

// The same fixture on a tournament observer session, for the cases where the two kinds differ.
class TourObserverTest : public ObserverFixture {
protected:
    TourObserverTest() : ObserverFixture(vtl::ActiveSession::TournamentObserver) {}
};

TEST_F(RingObserverTest, NewObserverAsksOnceAndIsGrantedTheTable) {
    start(STATE_REQUEST_OBSERVE, true);
    EXPECT_EQ(takeRequests(), Requests{observe(1)});
    EXPECT_EQ(addresses, Texts{"ring-observe"});
    // Code 0 grants the table: the client moves on to 48 and waits for a deal.
    EXPECT_EQ(deliver("0x00C9 0:u8=0"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_INIT);
    EXPECT_EQ(deliver("late deal"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    ASSERT_TRUE(client->getGameModel());
    // A late deal joins a game already under way, hence the 0; a deal from the opening gives 1 in
    // the test further down.
    EXPECT_EQ(actions.take().back(), "New Game (really new ? 0)");
    EXPECT_TRUE(takeRequests().empty());  // an observer sends no game actions
}

TEST_F(TourObserverTest, RequestsGoToTheTournamentsObservationServer) {
    start(STATE_REQUEST_OBSERVE, true);
    EXPECT_EQ(takeRequests(), Requests{observe(1)});
    EXPECT_EQ(addresses, Texts{"tour-observe"});
}

TEST_F(RingObserverTest, DealAtTheOpeningShowsTheOpening) {
    start(STATE_GAME_INIT);
    ASSERT_EQ(deliver("deal"), 1);
    EXPECT_EQ(actions.take().back(), "New Game (really new ? 1)");
}

TEST_F(RingObserverTest, StopFirstThenObserveAgainAndRefusalClosesWithEight) {
    start(STATE_REQUEST_OBSERVE);
    actions.take();
    // Code 1 asks for a stop first: the client sends the stop, tells the views that it will
    // rejoin, and stays in the same state.
    ASSERT_EQ(deliver("0x00C9 0:u8=1"), 1);
    EXPECT_EQ(takeRequests(), Requests{stop(0)});
    EXPECT_EQ(actions.take(), Texts{"Sync , synctype =1, rejoin = 1, flag = 1"});
    log.clear();
    // While a stop is pending, the reply is taken as the answer to it whatever its code, so 9
    // leads to the second observe request and not to a refusal.
    ASSERT_EQ(deliver("0x00C9 0:u8=9"), 1);  // any code answers the stop
    EXPECT_TRUE(log.contains("REP_OS_OBSERVE rep 9 for my stop apply!")) << log.text();
    EXPECT_EQ(takeRequests(), Requests{observe(2)});
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);
    // Still the first attempt: the state was never left.
    ASSERT_EQ(deliver("0x00C9 0:u8=3"), 1);
    EXPECT_EQ(session->getCloseReason(), closeReasonCode(CloseReason::ObserveRefused));
}

TEST_F(RingObserverTest, TimeoutsOfTheObserveState) {
    start(STATE_REQUEST_OBSERVE);
    // One millisecond short of the limit and then the last one, which pins the exact moment of the
    // timeout.
    clock.advance(OGS_RequestObserve::kObserveWaitMs - 1);
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);
    clock.advance(1);
    EXPECT_TRUE(log.contains("Timeout to request observe!"));
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), closeReasonCode(CloseReason::ObserveRefused));
}

TEST_F(RingObserverTest, UnansweredStopObservesAgainAfterFiveSeconds) {
    start(STATE_REQUEST_OBSERVE);
    deliver("0x00C9 0:u8=1");
    takeRequests();
    // A lost answer to the stop does not end the observation: after the wait the client goes on as
    // if it had been answered.
    clock.advance(OGS_RequestObserve::kStopWaitMs);
    EXPECT_TRUE(log.contains("Timeout to stop observe!"));
    EXPECT_EQ(takeRequests(), Requests{observe(2)});
}

TEST_F(RingObserverTest, WatchdogObservesAgainAndALaterRefusalClosesWithEight) {
    start(STATE_REQUEST_OBSERVE);
    deliver("0x00C9 0:u8=0");
    ASSERT_EQ(deliver("deal"), 1);
    actions.take();
    // Turn time 15 s, response time 8 s: 35 s before the opening discard.
    clock.advance(35000);
    EXPECT_TRUE(log.contains("Timeout of OSG_Gaming, change to RequestObserve to reobserve!"));
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);
    EXPECT_EQ(actions.take(), Texts{"Sync , synctype =1, rejoin = 1, flag = 1"});
    // Coming back from play, the client stops the old observation first; the next reply answers
    // that stop, and only then is the table asked for again.
    EXPECT_EQ(takeRequests(), Requests{stop(0)});
    deliver("0x00C9 0:u8=0");
    EXPECT_EQ(takeRequests(), Requests{observe(2)});
    ASSERT_EQ(deliver("0x00C9 0:u8=2"), 1);
    // The reason differs from that of a refusal on the first attempt, because the observe state
    // has been left and entered again.
    EXPECT_EQ(session->getCloseReason(), closeReasonCode(CloseReason::ObserveRefusedAgain));
}

TEST_F(RingObserverTest, LeavingWithAStopPendingTellsTheViews) {
    start(STATE_REQUEST_OBSERVE);
    deliver("0x00C9 0:u8=1");
    actions.take();
    client->close(CloseReason::SessionOver, std::wstring());
    // The views were told to expect a rejoin; leaving now has to take that back, with rejoin 0 and
    // flag -1.
    EXPECT_EQ(actions.take(), Texts{"Sync , synctype =1, rejoin = 0, flag = -1"});
}

TEST_F(RingObserverTest, GameInitWaitsFiveSecondsUnlessTheSessionSyncCame) {
    start(STATE_GAME_INIT);
    clock.advance(OGS_GameInit::kDealWaitMs);
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);
    EXPECT_EQ(takeRequests(), Requests{stop(0)});

    start(STATE_GAME_INIT);
    // The session sync ends the wait for the deal, so even a minute later the state is the same.
    // The game id 9001 in field 3 is not kept in this state.
    ASSERT_EQ(deliver("0x008B 2:i64=3000 3:i64=9001"), 1);
    ASSERT_TRUE(client->getSessionInfo());
    EXPECT_EQ(client->getSessionInfo()->GameID, 0);
    clock.advance(60000);
    EXPECT_EQ(client->getStateId(), STATE_GAME_INIT);
}

// In play the game id of the same message is kept, whereas the state before the deal leaves it at
// 0.
TEST_F(RingObserverTest, GamingKeepsTheGameOfTheSessionSync) {
    start(STATE_GAMING);
    ASSERT_EQ(deliver("0x008B 2:i64=3000 3:i64=9001"), 1);
    EXPECT_EQ(client->getSessionInfo()->GameID, 9001);
}

// Two waits follow each other: one for the settlement and, once message 0x0037 has brought it,
// another for the next deal. Both end in observing again.
TEST_F(RingObserverTest, GameOverTimersOfARingObserver) {
    start(STATE_GAME_OVER);
    clock.advance(OGS_GameOver::kSettlementWaitMs);
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);

    start(STATE_GAME_OVER);
    ASSERT_EQ(deliver("0x0037 22:u8=1 23:u8=0"), 1);
    EXPECT_EQ(actions.take().back(), "Game Over!");
    clock.advance(OGS_GameOver::kNextDealWaitMs - 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_REQUEST_OBSERVE);
    EXPECT_FALSE(client->getGameOverRecord());  // dropped with the state
}

TEST_F(TourObserverTest, TournamentObserverWaitsForTheNextDealWithoutALimit) {
    start(STATE_GAME_OVER);
    ASSERT_EQ(deliver("0x0037 22:u8=1 23:u8=0"), 1);
    // Ten minutes, after which a ring observer would long have gone back to the observe state.
    clock.advance(10 * 60000);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

TEST_F(RingObserverTest, GameEndAnnouncedThenSettledAndSessionSyncBetweenGames) {
    start(STATE_GAME_OVER);
    // Code 2 announces the end. The settlement that follows completes the record but leaves its
    // kind as Announced.
    deliver("0x001E 0:u8=2");
    ASSERT_EQ(deliver("0x0037 22:u8=1 23:u8=0"), 1);
    ASSERT_TRUE(client->getGameOverRecord());
    EXPECT_EQ(client->getGameOverRecord()->endKind, GameOverRecord::Announced);
    // The sync between games clears what belongs to the finished one: the record goes and the game
    // id is 0 despite the 9001 in the message.
    ASSERT_EQ(deliver("0x008B 3:i64=9001 13:u8=1"), 1);
    EXPECT_FALSE(client->getGameOverRecord());
    EXPECT_EQ(client->getSessionInfo()->GameID, 0);
}

TEST_F(RingObserverTest, UnsettledEndStopsTheTimer) {
    start(STATE_GAME_OVER);
    // Code 1 says that no settlement will follow, so the wait for one has to stop or the client
    // would go back to observing.
    ASSERT_EQ(deliver("0x001E 0:u8=1"), 1);
    ASSERT_TRUE(client->getGameOverRecord());
    EXPECT_EQ(client->getGameOverRecord()->endKind, GameOverRecord::NoSettlement);
    clock.advance(10 * 60000);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

// The session's end in play: both kinds end in the observers' own last state,
// and the client's state never differs from the session's code.
TEST_F(TourObserverTest, SessionOverInPlayClosesInTheObserversOwnLastState) {
    start(STATE_GAME_INIT);
    ASSERT_EQ(deliver("deal"), 1);
    actions.take();
    // The message's code 4 is not the close reason: the session closes with reason 1, and the game
    // model and session info are dropped on the way.
    ASSERT_EQ(deliver("0x0083 0:u8=4"), 1);
    EXPECT_EQ(session->getStateCode(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 1);
    EXPECT_EQ(actions.take(), Texts{"Game Over!"});
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getSessionInfo());
}

TEST_F(RingObserverTest, RemovingTheLastViewReleasesTheSessionAtOnce) {
    start(STATE_GAMING);
    client->removeView(&actions);
    EXPECT_EQ(host.user().released, std::vector<vtl::ActiveSession*>{session.get()});
}

TEST_F(RingObserverTest, StopIsSentOncePerObservation) {
    start(STATE_GAMING);
    client->stopObserving();
    EXPECT_EQ(takeRequests(), Requests{stop(1)});
    // Destroying the client normally sends a stop too; the earlier one is remembered, so no second
    // request goes out.
    drop();  // the destructor would stop again
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RingObserverTest, DestroyedObserverStopsOutsideTheObserveStateOnly) {
    start(STATE_GAME_INIT);
    drop();
    EXPECT_EQ(takeRequests(), Requests{stop(1)});
    // In the observe state no table is being watched yet, so the destructor has nothing to stop.
    start(STATE_REQUEST_OBSERVE);
    drop();
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RingObserverTest, ObserveAgainAfterAStopMayStopAgain) {
    start(STATE_GAMING);
    client->stopObserving();
    client->setSessionState(STATE_REQUEST_OBSERVE);  // stop, then observe again
    // The first reply answers the stop sent on entering the state, the second grants the new
    // request. That grant starts a new observation, so the stop below is sent again.
    deliver("0x00C9 0:u8=0");
    deliver("0x00C9 0:u8=0");  // granted; now in 48
    takeRequests();
    client->stopObserving();
    EXPECT_EQ(takeRequests(), Requests{stop(1)});
}

TEST_F(RingObserverTest, RequestsThatCannotBeMadeAreNotSentButTheWaitRuns) {
    // Set before the start, so that the first observe request already fails. The timer runs all
    // the same, and without it the client would stay in this state with no reply to wait for.
    host.services.messages.fail = true;
    start(STATE_REQUEST_OBSERVE);
    EXPECT_TRUE(log.contains("cannot create observe request"));
    clock.advance(OGS_RequestObserve::kObserveWaitMs);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
}
