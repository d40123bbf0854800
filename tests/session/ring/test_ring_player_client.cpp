/*
 * Runs a ring seat's client against scripted messages and a test clock, and checks its rebuy
 * handling, its rebuy window and account balance, and the requests it sends, also when it is
 * destroyed. A test starts the client in a state, delivers messages or advances the clock, and
 * then takes the requests, flags or shown action gathered so far. Taking empties the list, so the
 * order of the takes decides which step a check covers. The routing test near the end uses the
 * game manager's own client instead of the fixture's.
 */
#include "RingFixture.h"
#include "session/core/GameManager.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/core/ResultCodes.h"
#include "session/seat/SeatClientActions.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

namespace {
// Field 3 is the session id set by startInGame and field 5 the amount asked for. The 1847 in field
// 6 comes back in field 9 of a result, which is how the client knows its own.
const char* const kInGameRebuy = "0x006E 0:i32=1 2:i32=7 3:i64=77 5:i64=300 6:i32=1847";
}  // namespace

class PlayerClientTest : public RingFixture {
protected:
    // The session id is set before the client starts, and the players are seated after. A test may
    // call this again to go on with a client in another state.
    void startInGame(int32_t code = STATE_GAMING) {
        session->setSessionID(77);
        start(code);
        seatPlayers();
    }
};

TEST_F(PlayerClientTest, MakesEveryStateOfTheRingSeat) {
    start(STATE_BUY_IN);
    for (int32_t id : kRingGameStateOrder) EXPECT_TRUE(client->hasState(id)) << id;
    EXPECT_EQ(client->getMode(), GameClient::MODE_RING_SEAT);
}

// The texts change places: field 10 becomes the first and field 0 the second.
TEST_F(PlayerClientTest, AwardNotificationIsShown) {
    start(STATE_IN_WAITING_LIST);
    EXPECT_EQ(deliver("0x0100 0:wstr=\"first\" 10:wstr=\"tenth\"", 0x333), MSG_DONE);
    auto& award = static_cast<AwardAction&>(*client->getClientAction());
    EXPECT_EQ(award.getCategory(), 15);
    EXPECT_EQ(award.firstText, L"tenth");
    EXPECT_EQ(award.secondText, L"first");
}

TEST_F(PlayerClientTest, LobbyLevelMessagesNeverReachTheStates) {
    start(STATE_GAMING);
    for (const char* text : {"0x00EF", "0x00C8", "0x012C"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(deliver(text), MSG_SKIP);
    }
    EXPECT_EQ(standIn(STATE_GAMING).processed, 0);
}

// The refused request must also send nothing. The same call succeeds in the rest state, so it is
// the state that decides and not the amount.
TEST_F(PlayerClientTest, RebuyOnlyInPlayOrRest) {
    startInGame(STATE_GAME_OVER);
    EXPECT_FALSE(client->canRebuy());
    EXPECT_FALSE(client->requestRebuy(300));
    EXPECT_TRUE(takeRequests().empty());
    startInGame(STATE_REST);
    EXPECT_TRUE(client->requestRebuy(300));
    EXPECT_EQ(takeRequests(), Requests{kInGameRebuy});
}

// While a request is pending a second one is refused and not sent. At 5000 ms the client gives up,
// clears the pending mark and shows a failed rebuy of its own making.
TEST_F(PlayerClientTest, RebuyWaitsFiveSecondsForItsResult) {
    startInGame();
    takeFlags();
    ASSERT_TRUE(client->requestRebuy(300));
    EXPECT_EQ(takeRequests(), Requests{kInGameRebuy});
    EXPECT_EQ(takeFlags(), Flags{0});
    EXPECT_FALSE(client->requestRebuy(300));
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(5000);
    EXPECT_TRUE(log.contains("Warning!!!Rebuy timeout !"));
    EXPECT_FALSE(client->isRebuyPending());
    EXPECT_EQ(actionText(), "P\x01 rebuy failed. ");
    // A late result is still shown and finds nothing pending.
    EXPECT_EQ(deliver("0x006F 6:u8=0 9:i32=1847"), MSG_DONE);
    EXPECT_EQ(actionText(), "P\x01 rebuy ok. ");
    EXPECT_EQ(standIn(STATE_GAMING).processed, 0);
}

TEST_F(PlayerClientTest, RebuyResultEndsTheWait) {
    startInGame();
    client->requestRebuy(300);
    EXPECT_EQ(deliver("0x006F 6:u8=7 9:i32=1847"), MSG_DONE);
    auto& failed = static_cast<RebuyAction&>(*client->getClientAction());
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(failed.result, 7);
    EXPECT_FALSE(client->isRebuyPending());
    // Keeping the action itself allows a check by identity: had the timer still fired, a new
    // failure would have taken its place.
    ClientActionPtr shown = client->getClientAction();
    clock.advance(5000);
    EXPECT_EQ(client->getClientAction(), shown);
    EXPECT_FALSE(log.contains("Rebuy timeout !"));
    // The first result has cleared the pending mark, so a new request is accepted, although that
    // result was a failure.
    ASSERT_TRUE(client->requestRebuy(300));
    deliver("0x006F 6:u8=0 9:i32=1847");
    EXPECT_EQ(static_cast<RebuyAction&>(*client->getClientAction()).text, L"me");
}

// The client keeps only results that carry its own 1847 in field 9. With 5, or with no field 9,
// the state gets the message. With session bits set, neither the result nor the question reaches
// the client's handling or the state, so the count stays at 2.
TEST_F(PlayerClientTest, RebuyResultsForAStateOrAnotherSession) {
    startInGame();
    EXPECT_EQ(deliver("0x006F 6:u8=0 9:i32=5"), MSG_DONE);  // the state took it
    EXPECT_EQ(standIn(STATE_GAMING).processed, 1);
    EXPECT_EQ(deliver("0x006F 6:u8=0"), MSG_DONE);
    EXPECT_EQ(standIn(STATE_GAMING).processed, 2);
    for (int bits : {0x002, 0x020, 0x200}) {
        EXPECT_EQ(client->handleMessage(*message("0x006F 6:u8=0 9:i32=1847"), bits), MSG_SKIP);
        EXPECT_EQ(client->handleMessage(*message("0x006D 6:wstr=\"x\""), bits), MSG_SKIP);
    }
    EXPECT_EQ(standIn(STATE_GAMING).processed, 2);
}

// The server's question replaces the wait for a result and stops the window's countdown, but
// leaves the window open. Advancing 60 seconds passes both the 5 second and the 45 second limit,
// so either timer would show itself if it still ran.
TEST_F(PlayerClientTest, RebuyQuestionInPlayEndsTheWaitAndTheWindowTimer) {
    startInGame();
    client->openRebuyWindow();
    client->requestRebuy(300);
    EXPECT_EQ(deliver("0x006D 6:wstr=\"short of chips\""), MSG_DONE);
    auto& shown = static_cast<RebuyAction&>(*client->getClientAction());
    EXPECT_EQ(shown.text, L"short of chips");
    EXPECT_FALSE(shown.failed);
    EXPECT_FALSE(client->isRebuyPending());
    EXPECT_TRUE(client->isRebuyWindowOpen());
    EXPECT_FALSE(client->isRebuyWindowTimerRunning());
    clock.advance(60000);
    EXPECT_TRUE(client->isRebuyWindowOpen());
    EXPECT_FALSE(log.contains("Rebuy timeout !"));
}

// In these states the question must not move the client to another state; in game over it is also
// counted as processed by the state.
TEST_F(PlayerClientTest, RebuyQuestionGoesToTheRebuyAndGameOverStates) {
    for (int32_t code : {STATE_WAITING_REBUY, STATE_GAME_OVER}) {
        SCOPED_TRACE(code);
        startInGame(code);
        EXPECT_EQ(deliver("0x006D 3:bytes=00000000 15:u8=10"), MSG_DONE);
        EXPECT_EQ(client->getStateId(), code);
        if (code == STATE_GAME_OVER) {
            EXPECT_EQ(standIn(code).processed, 1);
        }
    }
}

// 30000 and 14999 make 44999, with the window still open; one more millisecond closes it. Had the
// second opening restarted the timer, the window would have lasted until 75000.
TEST_F(PlayerClientTest, RebuyWindowRunsFortyFiveSecondsFromItsOpening) {
    startInGame();
    takeFlags();
    client->openRebuyWindow();
    EXPECT_TRUE(client->isRebuyWindowOpen());
    EXPECT_EQ(takeFlags(), Flags{0});
    clock.advance(30000);
    client->openRebuyWindow();  // not restarted
    clock.advance(14999);
    EXPECT_TRUE(client->isRebuyWindowOpen());
    clock.advance(1);
    EXPECT_FALSE(client->isRebuyWindowOpen());
    EXPECT_FALSE(client->isRebuyWindowTimerRunning());
    // The timer that ended the window is gone; a new window gets a new one.
    client->openRebuyWindow();
    EXPECT_TRUE(client->isRebuyWindowTimerRunning());
    clock.advance(45000);
    EXPECT_FALSE(client->isRebuyWindowOpen());
}

// A rebuy is possible in the rest state, so the window survives the first change. Game over allows
// none, so the window closes and its timer stops with it.
TEST_F(PlayerClientTest, RebuyWindowClosesWhenRebuyEndsWithTheState) {
    startInGame();
    client->openRebuyWindow();
    client->changeState(STATE_REST);
    EXPECT_TRUE(client->isRebuyWindowOpen());
    client->changeState(STATE_GAME_OVER);
    EXPECT_FALSE(client->isRebuyWindowOpen());
    EXPECT_FALSE(client->isRebuyWindowTimerRunning());
}

// A balance of -1 means not known. Only the answer to the latest request counts, so the one
// numbered one lower is ignored. Closing the window forgets the balance and stops listening. The
// first argument is the account state: 1 gives a balance, 2 is logged as an error and leaves it
// unknown.
TEST_F(PlayerClientTest, BalanceIsKnownFromTheAnswerToTheLastRefresh) {
    startInGame();
    client->openRebuyWindow();
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
    user->answer(1, 700, user->lastRequest - 1);  // an older answer
    EXPECT_EQ(client->getAccountBalance(), -1);
    user->answer(1, 700);
    EXPECT_EQ(client->getAccountBalance(), 700);
    client->closeRebuyWindow();
    EXPECT_EQ(client->getAccountBalance(), -1);
    user->answer(1, 800);  // no longer watched
    EXPECT_EQ(client->getAccountBalance(), -1);
    client->refreshAccount();
    user->answer(2, 800);
    EXPECT_EQ(client->getAccountBalance(), -1);
    EXPECT_TRUE(log.contains("Error! not possible in rebuy for account state = !2"));
}

// Without the record no request goes out, so an answer that arrives anyway belongs to nothing and
// the balance stays at -1.
TEST_F(PlayerClientTest, RefreshWithoutGameTypeRecordAsksNothing) {
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    startInGame();
    client->openRebuyWindow();
    EXPECT_TRUE(user->requested.empty());
    EXPECT_TRUE(log.contains("Warning!!!no game type record for account refresh"));
    user->answer(1, 5);
    EXPECT_EQ(client->getAccountBalance(), -1);
}

struct LeaveCase {
    const char* name;
    int32_t code;
    bool restFlag;
    const char* before;  // a message delivered first; "" for none
    std::vector<std::string> requests;
};

// Found by the test framework when it prints a parameter, so a failing case shows its name and not
// its raw bytes.
inline void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeaveOnDestruction : public RingFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveOnDestruction, RequestsSent) {
    const LeaveCase& c = GetParam();
    gameType->setRestFlag(c.restFlag ? 1 : 0);
    start(c.code);
    if (*c.before) deliver(c.before);
    // Clears what the start and the first message sent, so the comparison covers only the
    // destruction.
    takeRequests();
    // A client deletes the views it still holds, and this one is a member of the fixture, so it
    // has to be taken off first.
    client->removeView(&view);
    client.reset();
    EXPECT_EQ(takeRequests(), c.requests);
}

// A leave request goes out only from the waiting list, 16, and the rest, 20, only with the rest
// flag set, and only if no leave answer came before. The states 18 and 49 send nothing even with
// the flag.
INSTANTIATE_TEST_SUITE_P(
    Ring, LeaveOnDestruction,
    ::testing::Values(LeaveCase{"WaitingList", 16, true, "", {"0x0068 0:i32=7"}},
                      LeaveCase{"WaitingListWithoutRest", 16, false, "", {}},
                      LeaveCase{"WaitingListLeftAlready", 16, true, "0x0069 1:u8=0", {}},
                      LeaveCase{"Rest", 20, true, "", {"0x00AA 0:i32=7 4:i32=2"}},
                      LeaveCase{"RestWithoutRest", 20, false, "", {}},
                      LeaveCase{"RestLeftAlready", 20, true, "0x00AB 4:u8=2", {}},
                      LeaveCase{"ReadyQuestion", 18, true, "", {}},
                      LeaveCase{"Playing", 49, true, "", {}}),
    CaseName());

// The session's state code is set before the manager sees the session, so its client starts in the
// waiting list. The notice carries game type 7, the one in this session's requests, and moves that
// client on to waiting for a session.
TEST_F(PlayerClientTest, TheManagerMakesRingSeatsAndRoutesToThem) {
    start(STATE_BUY_IN);  // the fixture's own client is not the manager's
    session->setStateCode(STATE_IN_WAITING_LIST);
    GameManager::instance();
    host.user().setSessions({session});
    vtl::runPending();
    auto* made = dynamic_cast<RingGameClient*>(GameManager::instance()->findClient(session.get()));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<PGS_InWaitingList*>(made->getCurrentState()), nullptr);
    auto notice = message("0x007E gt=7");
    EXPECT_EQ(GameManager::instance()->routeMessage(*notice), MSG_DONE);
    EXPECT_EQ(made->getStateId(), STATE_WAITING_SESSION);
    GameManager::destroy();
}

// The session still has its ring game record, so this shows that the tournament's address comes
// first.
TEST_F(PlayerClientTest, RequestsGoToTheTournamentServerWhenThereIsOne) {
    SafePtr<vtl::TournamentRecord> tournament(new vtl::TournamentRecord);
    tournament->setServerAddress(L"tour-server");
    tournament->setGameTypeRecord(gameType);
    session->setTournamentRecord(tournament);
    start(STATE_IN_WAITING_LIST);
    ASSERT_TRUE(current<PGS_InWaitingList>().leave());
    EXPECT_EQ(addresses(), std::vector<std::string>{"tour-server"});
}

// With neither record there is no address to send to. The call reports the failure and must not
// leave the request marked as pending, since no answer would ever clear it.
TEST_F(PlayerClientTest, RequestsWithoutAnyServerRecordAreNotSent) {
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    start(STATE_RING_GAME_REST);
    EXPECT_FALSE(current<PGS_RingGameRest>().continuePlaying());
    EXPECT_FALSE(current<PGS_RingGameRest>().isRequestPending());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(log.contains("Warning!!!no server for request 0xAA of session Not valid "));
}
