// Waiting game, game init, rest and game over of a seat: each message in each
// state, the timers, and the settlement with its confirmation.
#include <functional>

#include "InPlayFixture.h"
#include "StateCase.h"
#include "session/seat/AGS_GameInit.h"
#include "session/seat/AGS_GameOver.h"
#include "session/seat/AGS_GamingException.h"
#include "session/seat/AGS_Rest.h"
#include "session/seat/AGS_SessionException.h"
#include "session/seat/AGS_WaitingGame.h"
#include "session/core/GS_ToBeDestroyed.h"
#include "session/ring/RingGameClient.h"

using Strings = std::vector<std::string>;

namespace {

using MessageMaker = std::function<vtl::MessagePtr()>;

// Returns a maker, so the deal is built when the case runs. Both captures are copies because the
// table outlives the arguments of this call. An empty change leaves the standard deal as it is and
// must be tested for, since calling an empty std::function throws.
MessageMaker dealFor(uint8_t seat, const std::function<void(DealSpec&)>& change = {}) {
    return [seat, change] {
        DealSpec spec = testing_round::standardDeal();
        if (change) change(spec);
        return InPlayFixture::dealMessage(spec, seat);
    };
}

// The request expected whenever a case ends in the session exception, state 65. The game request
// below it belongs to the gaming exception, state 66.
const char* const kSessionSync = "0x0087 0:i64=77";
const char* const kGameSync = "0x0031 3:i64=9001";
// Names seat 1 as the winner. The tests of Game over deliver it wherever a valid settlement is
// needed.
const char* const kSettlement = "0x0037 22:u8=1 23:u8=0";

}  // namespace

// ---- one message in one state ----

using RoundCase = StateCase<>;

// The columns are name, starting state, message, a number that is not zero just for messages meant
// for another session or game, result, next state, requests sent and a line expected in the log.
// An empty last column means that no line is named.
class InPlayRoundMessageTest : public StateTable<InPlayFixture>,
                               public ::testing::WithParamInterface<RoundCase> {};

// Results in this table: 1 is handled, 2 is ignored and 0 is not accepted, the last two without a
// change of state; -1 is invalid and leads to an exception state.
TEST_P(InPlayRoundMessageTest, GivesItsResultAndState) { check(GetParam()); }

// Waiting and rest answer an invalid message by asking for the session (65), game init and game
// over by asking for the game (66). When the session ends in Game over, field 11 chooses the way
// out for a ring seat: 3 leads to state 20, 1 closes the client (4) and 0 leads to 16. A late
// action or rejection is ignored there, but a late draw is invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayRoundMessageTest,
    ::testing::Values(
        RoundCase{"Waiting_GameStarts", 34, "0x0083 0:u8=11 5:i64=9100 7:u8=2", 0, 1, 48, {}, ""},
        RoundCase{"Waiting_SessionOver", 34, "0x0083 0:u8=4", 0, 1, 4,
                  {}, "GameClient close, reason = 1"},
        RoundCase{"Waiting_OtherNotice", 34, "0x0083 0:u8=9", 0, -1, 65,
                  {kSessionSync}, "Invalid Message, code = 131"},
        RoundCase{"Waiting_SessionSync", 34, "0x008B 2:i64=78 3:i64=5", 0, 1, 34, {}, ""},
        RoundCase{"Waiting_Action", 34, "0x0036 0:u8=1 1:i16=36", 0, -1, 65, {kSessionSync}, ""},
        RoundCase{"Waiting_OtherSession", 34, "0x0083 0:u8=11", 0x200, 0, 34,
                  {}, "Message not accepted, skipped"},
        RoundCase{"Init_NotADeal", 48, "0x0036 0:u8=1 1:i16=36", 0, -1, 66, {kGameSync}, ""},
        RoundCase{"Init_SeatOutOfRange", 48, dealFor(4), 0, 2, 48,
                  {}, "Warning!!!My Position error !"},
        RoundCase{"Init_AnotherSeatsView", 48, dealFor(1), 0, 2, 48, {}, ""},
        RoundCase{"Init_NoRecordOfMySeat", 48,
                  dealFor(0, [](DealSpec& d) { d.present = {false, true, true, true}; }), 0, -1, 66,
                  {kGameSync}, "Warning!!!No hand at my position 0"},
        RoundCase{"Init_ForAnotherGame", 48, dealFor(0), 0x100, 0, 48,
                  {}, "Message not accepted, skipped"},
        RoundCase{"Rest_Over", 37, "0x0083 0:u8=9", 0, 1, 34, {}, ""},
        RoundCase{"Rest_SessionSync", 37, "0x008B", 0, -1, 65, {kSessionSync}, ""},
        RoundCase{"Over_Settlement", 50, kSettlement, 0, 1, 50, {}, "GameEndInfo builded ---> "},
        RoundCase{"Over_NoConsistentWinner", 50, "0x0037 22:u8=1 23:u8=9", 0, -1, 66,
                  {kGameSync}, "Warning!!!Invalid gameendinfo !"},
        RoundCase{"Over_Confirmed", 50, "0x0083 0:u8=12", 0, 1, 50, {}, ""},
        RoundCase{"Over_RestBegins", 50, "0x0083 0:u8=14", 0, 1, 37, {}, ""},
        RoundCase{"Over_SessionOverToRest", 50, "0x0083 0:u8=4 10:i64=640 11:u8=3", 0, 1, 20,
                  {}, ""},
        RoundCase{"Over_SessionOverLeave", 50, "0x0083 0:u8=4 10:i64=640 11:u8=1", 0, 1, 4,
                  {}, "GameClient close, reason = 1"},
        RoundCase{"Over_SessionOverToList", 50, "0x0083 0:u8=4 10:i64=640 11:u8=0", 0, 1, 16,
                  {}, ""},
        RoundCase{"Over_OtherNotice", 50, "0x0083 0:u8=7", 0, -1, 66, {kGameSync}, ""},
        RoundCase{"Over_ReadyQuestion", 50, "0x006B", 0, 1, 35, {}, ""},
        RoundCase{"Over_RebuyQuestion", 50, "0x006D", 0, 1, 36, {}, ""},
        RoundCase{"Over_LateRejection", 50, "0x003B 0:u16=1 1:i16=36", 0, 2, 50,
                  {}, "Process message ignored"},
        RoundCase{"Over_LateAction", 50, "0x0036 0:u8=1 1:i16=36", 0, 2, 50, {}, ""},
        RoundCase{"Over_LateDraw", 50, "0x0034 0:u8=1 2:u16=65534", 0, -1, 66, {kGameSync}, ""},
        RoundCase{"Over_SessionSync", 50, "0x008B 2:i64=78 3:i64=5", 0, 1, 50, {}, ""}),
    CaseName());

// ---- waiting game ----

class InPlayWaitingGameTest : public InPlayFixture {};

namespace {
// Notes what the session info says when the client changes state.
class StateChangeWatcher : public vtl::View {
public:
    // Called by the client on its updates. Looking at the session info inside the call shows what
    // a view would see at the moment of the change, which a check after deliver could not tell.
    // The info is tested first because a client can be without one.
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override {
        auto* client = static_cast<GameClient*>(getModel());
        if (flags == UPDATE_STATE && client->getSessionInfo())
            seen.push_back({client->getSessionInfo()->GameID, client->getSessionInfo()->RoundNo});
    }
    // Pairs of game id and round number, one for each state change seen, so an unexpected second
    // change would show as an extra entry.
    std::vector<std::pair<int64_t, int>> seen;
};
}  // namespace

// The id and the round must be stored before the state changes, because views read them during
// that update. The id is 2^33 + 1: cut to 32 bits it would become 1, so the test also covers its
// full width.
TEST_F(InPlayWaitingGameTest, TheGameStartKeepsItsIdAndRoundBeforeTheStateChanges) {
    start(STATE_WAITING_GAME);
    StateChangeWatcher watcher;
    client->addView(&watcher);
    ASSERT_EQ(deliver("0x0083 0:u8=11 5:i64=8589934593 7:u8=3"), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_INIT);
    EXPECT_EQ(watcher.seen, (std::vector<std::pair<int64_t, int>>{{8589934593LL, 3}}));
    EXPECT_EQ(session->getGameID(), 8589934593LL);
}

// The client starts in Game over so that going to the waiting state is a real entry. A model and a
// record are planted first, to show that the entry clears them both.
TEST_F(InPlayWaitingGameTest, EntryDropsTheLastGameAndWaitsTenSeconds) {
    start(STATE_GAME_OVER);
    client->setGameModel(
        kGameID, GameModel::fromMessage(*dealMessage(testing_round::standardDeal()), client.get()));
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord()));
    client->setSessionState(STATE_WAITING_GAME);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getGameOverRecord());
    // Empties the list of requests, so that the session request found after the timeout can only
    // come from the timeout.
    takeRequests();
    clock.advance(9999);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_GAME);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
}

// The sync replaces the session id with 78 but brings no game, so the game id must read 0 in the
// info and in the session alike.
TEST_F(InPlayWaitingGameTest, ASessionSyncNamesNoGame) {
    start(STATE_WAITING_GAME);
    ASSERT_EQ(deliver("0x008B 2:i64=78 3:i64=5 19:wstr=\"gs2\""), 1);
    EXPECT_EQ(client->getSessionInfo()->GameID, 0);
    EXPECT_EQ(client->getSessionInfo()->SessionID, 78);
    EXPECT_EQ(session->getGameID(), 0);
}

// ---- game init ----

class InPlayGameInitTest : public InPlayFixture {};

// The index is set to 3 beforehand, yet the client sits at seat 0 after the deal and plays hand 0:
// the seat does not follow the earlier index. The dealer's clock already stands at 25 when the
// deal has been handled.
TEST_F(InPlayGameInitTest, TheDealBuildsTheRoundAndOpensTheOpening) {
    start(STATE_GAME_INIT);
    client->getSessionInfo()->setMyIndex(3);
    actions.take();
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    EXPECT_EQ(actions.take(), Strings{"New Game (really new ? 1)"});
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
    EXPECT_EQ(client->getMySeat(), 0);
    EXPECT_EQ(session->getGameID(), kGameID);
    EXPECT_EQ(model().getPlayerStatus(0)->Timer, 25);  // the dealer's clock runs
    EXPECT_TRUE(gaming().isInGameInit());
    EXPECT_EQ(gaming().getMyHand(), model().getHand(0));
}

// The state is entered through the game start notice, which sets its five second limit going.
// Running out of time asks for the session, whereas a wrong message in this state asks for the
// game, as the table shows.
TEST_F(InPlayGameInitTest, WithoutADealTheSessionIsAskedForAfterFiveSeconds) {
    start(STATE_WAITING_GAME);
    ASSERT_EQ(deliver("0x0083 0:u8=11 5:i64=9001 7:u8=1"), 1);
    takeRequests();
    clock.advance(4999);
    EXPECT_EQ(client->getStateId(), STATE_GAME_INIT);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    EXPECT_EQ(takeRequests(), Strings{kSessionSync});
}

// ---- rest ----

class InPlayRestTest : public InPlayFixture {};

// The record stays available for the whole rest, which no timer ends; code 9 does, and by then the
// record must be gone.
TEST_F(InPlayRestTest, LeavingTheRestDropsTheRecord) {
    start(STATE_REST);
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord()));
    clock.advance(60000);  // a rest has no limit
    EXPECT_EQ(client->getStateId(), STATE_REST);
    ASSERT_EQ(deliver("0x0083 0:u8=9"), 1);
    EXPECT_FALSE(client->getGameOverRecord());
}

// ---- game over ----

class InPlayGameOverTest : public InPlayFixture {
public:
    // The round ended in play: Game over entered from Gaming.
    void endRound(const char* notice = "0x001E 0:u8=2") {
        play();
        // Kept here because the settlement makes the client drop its model, while the tests still
        // compare the record with the round.
        round = client->getGameModel();
        // GoogleTest allows a fatal assertion in a void function only, and a failure leaves just
        // this helper, not the test that called it.
        ASSERT_EQ(deliver(notice), 1);
        ASSERT_EQ(client->getStateId(), STATE_GAME_OVER);
        // Clears what entering the state produced, so that the tests list only the actions and log
        // lines that come after it.
        actions.take();
        log.clear();
    }
    // Fetches the state by its id rather than as the current one, so it can be inspected whichever
    // state the client is in.
    AGS_GameOver& over() { return *static_cast<AGS_GameOver*>(client->getState(STATE_GAME_OVER)); }

    GameModelPtr round;
};

// The stage 2 notice comes first and the settlement second, and that order decides the end kind.
// The record is built from the round, whose seat rotation it takes over, and the model is dropped
// once that is done.
TEST_F(InPlayGameOverTest, ASettlementAnnouncedByStageTwoIsOfEndKindTwo) {
    endRound();
    ASSERT_EQ(deliver(kSettlement), 1);
    const GameOverRecordPtr record = client->getGameOverRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->endKind, GameOverRecord::Announced);
    EXPECT_EQ(record->confirmed, 0);
    EXPECT_EQ(record->getSeatRotation(), round->getSeatRotation());
    ASSERT_TRUE(record->sessionInfo);
    // The client gives up its session info when the session ends, so the record needs a separate
    // object that still holds the ids.
    EXPECT_NE(record->sessionInfo, client->getSessionInfo());  // its own copy
    EXPECT_EQ(record->sessionInfo->SessionID, kSessionID);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_EQ(actions.take(), Strings{"Game Over!"});
}

// The same settlement as in the test before, but with no stage notice ahead of it, gives the other
// end kind.
TEST_F(InPlayGameOverTest, ASettlementAloneIsOfEndKindZero) {
    start(STATE_GAME_OVER);
    ASSERT_EQ(deliver(kSettlement), 1);
    EXPECT_EQ(client->getGameOverRecord()->endKind, GameOverRecord::Settled);
}

// Stage 1 promises no settlement, so the record is made at once and no timer runs. After stage 2
// the same silence would end in the session exception within 5 s.
TEST_F(InPlayGameOverTest, StageOneEndsWithoutSettlementAndWithoutALimit) {
    endRound("0x001E 0:u8=1");  // Gaming hands stage 1 on to Game over
    const GameOverRecordPtr record = client->getGameOverRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->endKind, GameOverRecord::NoSettlement);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(over().isTimerRunning());
    clock.advance(120000);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

// Code 13 answers the result without confirming it: confirm is 0 but responding is 1. As an answer
// was given, leaving for the ready question tells the views nothing more.
TEST_F(InPlayGameOverTest, AnAnsweredResultThenTheReadyQuestion) {
    endRound();
    ASSERT_EQ(deliver(kSettlement), 1);
    ASSERT_EQ(deliver("0x0083 0:u8=13"), 1);
    ASSERT_EQ(deliver("0x006B"), 1);
    EXPECT_EQ(actions.take(),
              (Strings{"Game Over!", "Game Over Confirm, confirm = 0, responding = 1"}));
    EXPECT_EQ(client->getStateId(), STATE_WAITING_GOON_ACK);
    EXPECT_FALSE(log.contains("CS did not respond"));
}

// Without an answer, leaving the state itself sends the confirm action, with responding 0, so that
// views waiting for the outcome still get one.
TEST_F(InPlayGameOverTest, LeavingWithoutAnAnswerTellsTheViews) {
    endRound();
    ASSERT_EQ(deliver(kSettlement), 1);
    ASSERT_EQ(deliver("0x006B"), 1);
    EXPECT_TRUE(log.contains("Warning!!! CS did not respond for the game result !"));
    EXPECT_EQ(actions.take(),
              (Strings{"Game Over!", "Game Over Confirm, confirm = 0, responding = 0"}));
}

// Code 12 sets confirmed on the record and replaces the 15 s wait for an answer by a 30 s wait for
// the next step.
TEST_F(InPlayGameOverTest, AConfirmedResultThenThirtySecondsWithoutANextStep) {
    endRound();
    ASSERT_EQ(deliver(kSettlement), 1);
    ASSERT_EQ(deliver("0x0083 0:u8=12"), 1);
    EXPECT_EQ(client->getGameOverRecord()->confirmed, 1);
    EXPECT_EQ(actions.take(),
              (Strings{"Game Over!", "Game Over Confirm, confirm = 1, responding = 1"}));
    clock.advance(29999);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    clock.advance(1);
    EXPECT_TRUE(log.contains("Warning!!! Too long in game over state !"));
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
}

namespace {
// The wait counts from the message, or from the entry into the state when there is none. An empty
// line means that the log is not checked.
struct GameOverTimerCase {
    const char* name;
    const char* message;  // after entering from Gaming; "" for none
    int waitMs;
    const char* line;
};

void PrintTo(const GameOverTimerCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayGameOverTimerTest : public InPlayGameOverTest,
                                public ::testing::WithParamInterface<GameOverTimerCase> {};

TEST_P(InPlayGameOverTimerTest, EndsInTheSessionException) {
    const GameOverTimerCase& c = GetParam();
    endRound();
    // Looks at the first character, so an empty string stands for no message. The pointer itself
    // must not be null.
    if (*c.message) {
        ASSERT_EQ(deliver(c.message), 1);
    }
    clock.advance(c.waitMs - 1);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_SESSION_EXCEPTION);
    if (*c.line) {
        EXPECT_TRUE(log.contains(c.line));
    }
}

// The three limits of Game over: 5 s for the settlement, 15 s for the answer to it and 30 s for
// the next step. In the last case code 13 comes without any settlement and still moves the state
// on to the longest limit.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayGameOverTimerTest,
    ::testing::Values(GameOverTimerCase{"NoSettlement", "", 5000, ""},
                      GameOverTimerCase{"NoAnswer", kSettlement, 15000,
                                        "Warning!!! CS Failed to confirm the game result !"},
                      GameOverTimerCase{"NoNextStep", "0x0083 0:u8=13", 30000,
                                        "Warning!!! Too long in game over state !"}),
    [](const ::testing::TestParamInfo<GameOverTimerCase>& info) { return info.param.name; });

// The limit for the settlement is set when the state is entered from play. A client that starts
// out in Game over has no such limit, so a minute changes nothing.
TEST_F(InPlayGameOverTest, StartedInGameOverItWaitsWithoutALimit) {
    start(STATE_GAME_OVER);
    clock.advance(60000);
    EXPECT_EQ(client->getStateId(), STATE_GAME_OVER);
}

// The chips, 640 from field 10, have to be stored in the session, because the client's session
// info is dropped by the same message.
TEST_F(InPlayGameOverTest, TheSessionOverOfARingSeatKeepsItsChips) {
    start(STATE_GAME_OVER);
    ASSERT_EQ(deliver("0x0083 0:u8=4 10:i64=640 11:u8=0"), 1);
    EXPECT_EQ(session->getChipAmount(), 640);
    EXPECT_FALSE(client->getSessionInfo());
}

class InPlayTournamentGameOverTest : public InPlayFixture {
public:
    // The same fixture for a tournament seat, for which the end of a session is not the end of the
    // client.
    InPlayTournamentGameOverTest() : InPlayFixture(vtl::ActiveSession::TournamentSeat) {}
};

// Field 11 is 1 here, the value that closes the client of a ring seat. A tournament seat waits for
// the next session instead, with the old info and record cleared.
TEST_F(InPlayTournamentGameOverTest, TheSessionOverWaitsForTheNextSession) {
    start(STATE_GAME_OVER);
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord()));
    ASSERT_EQ(deliver("0x0083 0:u8=4 10:i64=640 11:u8=1"), 1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    EXPECT_FALSE(client->getSessionInfo());
    EXPECT_FALSE(client->getGameOverRecord());
}

// The session ends while a round is still being played. The round is closed as one without
// settlement and the views are told once, before the client waits for the next session.
TEST_F(InPlayTournamentGameOverTest, InPlayTheSessionOverEndsTheRoundWithoutSettlement) {
    play();
    ASSERT_EQ(deliver("0x0083 0:u8=4"), 1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    EXPECT_EQ(actions.take(), Strings{"Game Over!"});
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getSessionInfo());
    // The record went to the history after the views were told.
    ASSERT_FALSE(client->getRecordHistory().empty());
    // The client no longer holds the record by now, so its end kind is read from the last entry of
    // the history.
    EXPECT_EQ(client->getRecordHistory().back()->endKind, GameOverRecord::NoSettlement);
}

// ---- the states a ring seat's client makes ----

TEST(InPlayRegistration, ARingSeatPlaysWithTheRealStates) {
    // Declared first and so destroyed last: the host outlives the session and the client that are
    // made after it.
    fakes::FakeHost host;
    SafePtr<vtl::ActiveSession> session =
        fakes::makeSession(vtl::ActiveSession::RingSeat, STATE_WAITING_GAME);
    SafePtr<RingGameClient> client(new RingGameClient(nullptr, session.get()));
    // A dynamic_cast yields null when the client made some other class for this id, so these
    // checks catch a placeholder where a real state belongs. A static_cast would accept it.
    EXPECT_NE(dynamic_cast<AGS_WaitingGame*>(client->getState(STATE_WAITING_GAME)), nullptr);
    EXPECT_NE(dynamic_cast<AGS_GameInit*>(client->getState(STATE_GAME_INIT)), nullptr);
    EXPECT_NE(dynamic_cast<AGS_Gaming*>(client->getState(STATE_GAMING)), nullptr);
    EXPECT_NE(dynamic_cast<AGS_GameOver*>(client->getState(STATE_GAME_OVER)), nullptr);
    EXPECT_NE(dynamic_cast<AGS_Rest*>(client->getState(STATE_REST)), nullptr);
    EXPECT_NE(dynamic_cast<AGS_SessionException*>(client->getState(STATE_SESSION_EXCEPTION)),
              nullptr);
    EXPECT_NE(dynamic_cast<AGS_GamingException*>(client->getState(STATE_GAMING_EXCEPTION)),
              nullptr);
    EXPECT_NE(dynamic_cast<GS_ToBeDestroyed*>(client->getState(STATE_TO_BE_DESTROYED)), nullptr);
    // Covers the ids that are not checked by class above. The id is streamed so that a failure
    // names the missing state.
    for (int32_t id : kRingGameStateOrder) EXPECT_TRUE(client->hasState(id)) << id;
}
