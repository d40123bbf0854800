// The gaming exception (round resynchronisation, 0x31 and 0x38) and the
// session exception (0x87, 0x88 and 0x8B) with their retry periods.
#include "InPlayFixture.h"
#include "session/seat/AGS_GamingException.h"
#include "session/seat/AGS_SessionException.h"

using Strings = std::vector<std::string>;

namespace {

// The tests compare requests as whole texts, so a field added to or dropped from the request fails
// them as well.
const char* const kGameSync = "0x0031 3:i64=9001";
const char* const kSessionSync = "0x0087 0:i64=77";

// The flag counts the tries from 1, turns to 0 when the round is taken up again and to -1 when the
// state gives up. The tests expect rejoin 1 when the state was reached from the session exception.
std::string gameSync(int rejoin, int flag) {
    return "Sync , synctype =0, rejoin = " + std::to_string(rejoin) +
           ", flag = " + std::to_string(flag);
}

// The flag is 1 on entry, 0 when the server's answer is followed into another state and -1 when
// the session is given up.
std::string sessionSync(int flag) {
    return "Sync , synctype =1, rejoin = 1, flag = " + std::to_string(flag);
}

// A round in progress: the user has discarded, seat 1 must discard.
DealSpec roundInProgress() {
    // The last dealer tile moves from the hand to the discards, so hand and discards together
    // still hold the dealt tiles and 16 stay in the hand.
    std::vector<uint8_t> tiles = testing_round::dealerTiles();
    const uint8_t discarded = tiles.back();
    tiles.pop_back();
    DealSpec spec = testing_round::standardDeal();
    spec.seats[0] = testing_round::visibleSeat(0, tiles);
    spec.seats[0].discards = {discarded};
    spec.ap = 1;
    return spec;
}

}  // namespace

class InPlayGamingExceptionTest : public InPlayFixture {
public:
    // In play, then a message that is invalid there.
    void loseTrack() {
        play();
        // The result -1 marks a message that the playing state cannot accept, which is what sends
        // the client into the exception. A failed ASSERT ends just this helper, so the calling
        // test would still run on.
        ASSERT_EQ(deliver("0x0050"), -1);
        ASSERT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    }
    // Builds the same kind of message as a deal but under code 0x38. The seat is the position that
    // the message claims for the user, so a test can pass a wrong one.
    vtl::MessagePtr gameSyncFor(uint8_t seat, const DealSpec& spec = roundInProgress()) {
        return dealMessage(spec, seat, 0x38);
    }
};

TEST_F(InPlayGamingExceptionTest, ThreeRequestsTwoAndAHalfSecondsApartThenTheSessionException) {
    loseTrack();
    EXPECT_EQ(addresses(), Strings{"game-server"});
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
    EXPECT_EQ(actions.take(), Strings{gameSync(0, 1)});
    // The tries fall at 0, 2500 and 5000 ms. The third gets its full 2500 ms as well, so the state
    // gives up at 7500 ms and not at 5000.
    clock.advance(2500);
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
    clock.advance(2500);
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
    EXPECT_EQ(actions.take(), (Strings{gameSync(0, 2), gameSync(0, 3)}));
    clock.advance(2499);
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    // The old state reports -1 before the new one reports its first try, so this also fixes the
    // order of leaving and entering.
    EXPECT_EQ(actions.take(), (Strings{gameSync(0, -1), sessionSync(1)}));
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
}

TEST_F(InPlayGamingExceptionTest, LeavingPlayForTheExceptionStopsTheSeatClocks) {
    play();
    // The clock has to be running here, or finding it stopped later would prove nothing.
    ASSERT_GT(model().getPlayerStatus(0)->Timer, 0);
    // Keeps the round alive and within reach, whatever the client does with its own pointer when
    // the state changes.
    GameModelPtr round = client->getGameModel();
    ASSERT_EQ(deliver("0x0050"), -1);
    EXPECT_EQ(round->getPlayerStatus(0)->Timer, PlayerStatus::kTimerStopped);
    // 3000 ms goes past the first retry at 2500 ms, so neither the passing time nor a new try may
    // start the seat clock again.
    clock.advance(3000);
    EXPECT_EQ(round->getPlayerStatus(0)->Timer, PlayerStatus::kTimerStopped);
}

TEST_F(InPlayGamingExceptionTest, AGameSyncResumesTheRoundWithoutAnOpening) {
    loseTrack();
    // Brings on the second try, so the answer arrives in the middle of the tries; the actions so
    // far are then thrown away.
    clock.advance(2500);
    actions.take();
    ASSERT_EQ(deliver(gameSyncFor(0)), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    // The new round is announced before the sync reports its end, and as not really new (0),
    // unlike a round that begins with a deal.
    EXPECT_EQ(actions.take(), (Strings{"New Game (really new ? 0)", gameSync(0, 0)}));
    EXPECT_FALSE(gaming().isInGameInit());
    EXPECT_EQ(model().getHand(0)->getFree(), 16);
    // The state must point into the new model's hand; a pointer kept from the round before the
    // exception would show old tiles.
    EXPECT_EQ(gaming().getMyHand(), model().getHand(0));
    takeRequests();
    // Two whole retry periods, enough to show that the retry timer ended with the exception.
    clock.advance(5000);
    EXPECT_TRUE(takeRequests().empty());  // no more requests
    // Past the opening the watchdog runs the longest time limit plus 10 s.
    clock.advance(19999);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    // 5000 + 19999 + 1 makes 25000 ms since the sync, so the longest time limit here is 15 s.
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
}

TEST_F(InPlayGamingExceptionTest, AGameSyncWithAWrongSeatIsAppliedAllTheSame) {
    loseTrack();
    // Seat 5 lies outside the four seats 0 to 3. The client logs the mismatch, keeps its own seat
    // and still takes the round.
    ASSERT_EQ(deliver(gameSyncFor(5)), 1);
    EXPECT_TRUE(log.contains("Warning!!!My Position error !"));
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    EXPECT_EQ(client->getMySeat(), 0);
}

TEST_F(InPlayGamingExceptionTest, AGameSyncWithoutMyHandIsIgnoredAndTheTriesGoOn) {
    loseTrack();
    takeRequests();
    const GameModelPtr before = client->getGameModel();
    DealSpec spec = roundInProgress();
    // Leaves out the hand of seat 0, the user's own. The message then counts as not taken (2), and
    // the old model must stay in place.
    spec.present = {false, true, true, true};
    EXPECT_EQ(deliver(gameSyncFor(0, spec)), 2);
    EXPECT_TRUE(log.contains("Warning!!!No hand at my position 0"));
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    EXPECT_EQ(client->getGameModel(), before);
    // The ignored message must not restart or stop the retry timer: the second request still comes
    // 2500 ms after the first.
    clock.advance(2500);
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
}

TEST_F(InPlayGamingExceptionTest, GameMessagesCannotMoveIt) {
    loseTrack();
    // A result of 2 means the state left the message alone; -1 would mean that it was found
    // invalid, as in play.
    for (const char* text : {"0x0036 0:u8=1 1:i16=36", "0x0037 22:u8=1 23:u8=0", "0x0033"})
        EXPECT_EQ(deliver(text), 2) << text;
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
}

TEST_F(InPlayGamingExceptionTest, ComingFromTheSessionExceptionItFirstWaitsFiveSeconds) {
    start(STATE_SESSION_EXCEPTION);
    takeRequests();
    actions.take();
    // Field 13 is the state that the server reports; 3 stands for a round in progress and leads to
    // the round exception.
    ASSERT_EQ(deliver("0x008B 2:i64=77 3:i64=9001 13:u8=3"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    // The first try is announced at once, although its request is held back for five seconds.
    EXPECT_EQ(actions.take(), (Strings{sessionSync(0), gameSync(1, 1)}));
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(4999);
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(1);
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
    ASSERT_EQ(deliver(gameSyncFor(0)), 1);
    // The request sent at 5000 ms reports flag 1 again, now with rejoin 0, so the wait has not
    // used up a try. The closing report has rejoin 1 once more.
    EXPECT_EQ(actions.take(),
              (Strings{gameSync(0, 1), "New Game (really new ? 0)", gameSync(1, 0)}));
}

TEST_F(InPlayGamingExceptionTest, ARequestThatCannotBeMadeStillCountsItsTry) {
    play();
    // Must be set before the exception is entered, because the first request is made on entry.
    host.services.messages.fail = true;
    ASSERT_EQ(deliver("0x0050"), -1);
    EXPECT_TRUE(takeRequests().empty());
    host.services.messages.fail = false;
    clock.advance(2500);
    EXPECT_EQ(takeRequests(), Strings{kGameSync});
    // The failed request was try 1 and the one at 2500 ms is try 2, so a message service that
    // keeps failing cannot make the tries endless.
    EXPECT_EQ(static_cast<AGS_GamingException*>(client->getCurrentState())->getTries(), 2);
}

// ---- the session exception ----

class InPlaySessionExceptionTest : public InPlayFixture {
public:
    // The default gives a ring seat; the tournament tests below reuse the class with another kind.
    explicit InPlaySessionExceptionTest(int32_t kind = vtl::ActiveSession::RingSeat)
        : InPlayFixture(kind) {}
    // Drops the actions made on entry so that a test sees its own. The request sent on entry stays
    // in the queue for tests that check it.
    void enter() {
        start(STATE_SESSION_EXCEPTION);
        actions.take();
    }
};

TEST_F(InPlaySessionExceptionTest, EntryDropsTheRoundAndAsksEveryFiveSeconds) {
    // Starts in another state so that a round and a result record can be set first; their removal
    // is then the work of entering the exception.
    start(STATE_GAME_OVER);
    client->setGameModel(
        kGameID, GameModel::fromMessage(*dealMessage(testing_round::standardDeal()), client.get()));
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord()));
    client->setSessionState(STATE_SESSION_EXCEPTION);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getGameOverRecord());
    EXPECT_EQ(addresses(), Strings{"ring-server"});
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
    // Goes through three more periods without a change of state, while a tournament seat already
    // gives up at the end of the first.
    for (int i = 0; i < 3; ++i) {
        clock.advance(4999);
        EXPECT_TRUE(takeRequests().empty());
        clock.advance(1);
        EXPECT_EQ(takeRequests(), Strings{kSessionSync});
    }
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
}

namespace {
struct SessionSyncCase {
    const char* name;
    const char* message;
    // What deliver returns: 1 when the message was taken, 2 when it was ignored.
    int result;
    int32_t next;
    const char* leaveAction;  // the last client action; "" when the next state makes its own
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as the struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const SessionSyncCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlaySessionSyncTest : public InPlaySessionExceptionTest,
                              public ::testing::WithParamInterface<SessionSyncCase> {};

TEST_P(InPlaySessionSyncTest, FollowsTheServer) {
    const SessionSyncCase& c = GetParam();
    enter();
    EXPECT_EQ(deliver(c.message), c.result);
    EXPECT_EQ(client->getStateId(), c.next);
    // The session keeps its own copy of the state code, which must follow the client's.
    EXPECT_EQ(session->getStateCode(), c.next);
    // An empty text skips the check, as the last action then belongs to the next state or the row
    // has none to compare.
    if (*c.leaveAction) {
        EXPECT_EQ(actionText(), c.leaveAction);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlaySessionSyncTest,
    ::testing::Values(SessionSyncCase{"WaitingGame1", "0x008B 13:u8=1", 1, 34,
                                      "Sync , synctype =1, rejoin = 1, flag = 0"},
                      SessionSyncCase{"WaitingGame2", "0x008B 13:u8=2", 1, 34, ""},
                      SessionSyncCase{"Round", "0x008B 13:u8=3", 1, 66, ""},
                      SessionSyncCase{"GameOver", "0x008B 13:u8=4", 1, 50,
                                      "Sync , synctype =1, rejoin = 1, flag = 0"},
                      SessionSyncCase{"Rebuy", "0x008B 13:u8=5", 1, 36, ""},
                      SessionSyncCase{"GoOn", "0x008B 13:u8=6", 1, 35, ""},
                      SessionSyncCase{"Rest", "0x008B 13:u8=10", 1, 37, ""},
                      SessionSyncCase{"UnknownStateCloses", "0x008B 13:u8=7", 1, 4,
                                      "Sync , synctype =1, rejoin = 1, flag = -1"},
                      SessionSyncCase{"GoneWhateverTheState", "0x008B 0:u8=2 13:u8=3", 1, 4,
                                      "Sync , synctype =1, rejoin = 1, flag = -1"},
                      SessionSyncCase{"AnswerGivesUp", "0x0088 0:u8=1", 1, 4, ""},
                      SessionSyncCase{"AnswerKeeps", "0x0088 0:u8=0", 1, 65, ""},
                      SessionSyncCase{"OtherIgnored", "0x0036 0:u8=1 1:i16=36", 2, 65, ""}),
    [](const ::testing::TestParamInfo<SessionSyncCase>& info) { return info.param.name; });

TEST_F(InPlaySessionExceptionTest, GivingUpARingSessionClosesItWithReason13) {
    enter();
    ASSERT_EQ(deliver("0x0088 0:u8=1"), 1);
    EXPECT_EQ(session->getCloseReason(), 13);
}

TEST_F(InPlaySessionExceptionTest, GameOverReachedBySyncWaitsFiveSecondsForItsSettlement) {
    enter();
    ASSERT_EQ(deliver("0x008B 2:i64=77 13:u8=4"), 1);
    takeRequests();
    // No settlement arrives, so after 5000 ms the client falls back to the session exception and
    // asks the server afresh.
    clock.advance(5000);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
}

TEST_F(InPlaySessionExceptionTest, TheSessionSyncReplacesTheSessionInfo) {
    enter();
    // The session had id 77, so 78 shows that both the client's information and the session's own
    // id were replaced.
    ASSERT_EQ(deliver("0x008B 2:i64=78 3:i64=5 13:u8=1"), 1);
    EXPECT_EQ(client->getSessionInfo()->SessionID, 78);
    EXPECT_EQ(session->getSessionID(), 78);
}

TEST_F(InPlaySessionExceptionTest, ARoundResyncThatFailsAsksForTheSessionAgain) {
    enter();
    ASSERT_EQ(deliver("0x008B 2:i64=77 3:i64=9001 13:u8=3"), 1);
    takeRequests();
    // The first request waits until 5000 ms, the others go out at 7500 and 10000, and the state
    // gives up at 12500. The session request follows at that same moment.
    clock.advance(5000 + 3 * 2500);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    EXPECT_EQ(takeRequests(), (Strings{kGameSync, kGameSync, kGameSync, kSessionSync}));
}

class InPlayTournamentSessionExceptionTest : public InPlaySessionExceptionTest {
public:
    InPlayTournamentSessionExceptionTest()
        : InPlaySessionExceptionTest(vtl::ActiveSession::TournamentSeat) {}
};

TEST_F(InPlayTournamentSessionExceptionTest, GivesUpAfterTheFirstFiveSeconds) {
    enter();
    EXPECT_EQ(addresses(), Strings{"tour-server"});
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
    clock.advance(5000);
    EXPECT_EQ(client->getStateId(), STATE_TOURNAMENT_EXCEPTION);
    // The wait ends in a change of state and not in a second request, unlike at a ring seat.
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(actions.take(), Strings{sessionSync(-1)});
}

TEST_F(InPlayTournamentSessionExceptionTest, AnUnknownStateWaitsForTheNextSession) {
    enter();
    // The id 78 in the message is not kept: both ids are 0 afterwards. At a ring seat an unknown
    // state closes the session instead.
    ASSERT_EQ(deliver("0x008B 2:i64=78 13:u8=8"), 1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    EXPECT_EQ(client->getSessionInfo()->SessionID, 0);
    EXPECT_EQ(session->getSessionID(), 0);
}

TEST_F(InPlayTournamentSessionExceptionTest, TheServerGivingUpLeadsToTheTournamentException) {
    enter();
    // The same answer closes a ring session with reason 13; here the client stays open in another
    // state.
    ASSERT_EQ(deliver("0x0088 0:u8=1"), 1);
    EXPECT_EQ(client->getStateId(), STATE_TOURNAMENT_EXCEPTION);
}
