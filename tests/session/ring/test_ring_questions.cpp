/*
 * Plays server messages, written as text, into the ring client and moves a hand-driven clock to
 * check three waits: the ready question, the go-on question and the wait for a new session. The
 * table sends one message to one state and compares the result code, the next state, the requests
 * and the log. The fixture tests follow longer exchanges, in which answers, acknowledgements and
 * timeouts share one state object. Reading the collected requests or flags also empties them, so a
 * later check sees just what came since.
 */
#include "RingFixture.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/ring/PGS_WaitingSession.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

namespace {
// The rows that end in state 64 expect this request, while those that end in 65 list none.
const char* const kRejoin = "0x0066 0:i32=2 1:i32=7 2:i64=0";
// Field 7 holds one ready byte per seat from seat 0 on, so 0100 marks seat 0 and leaves seat 1
// unmarked, and seats 2 and 3 have no byte. Field 8 is the countdown in seconds.
const char* const kQuestion = "0x006B 7:bytes=0100 8:u8=15";
}  // namespace

class QuestionProcess : public StateTable<RingFixture>,
                        public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(QuestionProcess, MessageInState) { check(GetParam()); }

// A row gives name, start state, message, session value, result, next state, requests, a piece of
// the log and an optional setup. Result 1 means processed, 0 not accepted and -1 invalid. A
// message that is not accepted leaves the state alone, whereas an invalid one moves on to 64 or
// 65. The session value matters per state: with 2, state 18 skips the message but state 33 takes
// it, and state 35 accepts 0x010 but neither 0x002 nor 0x020.
INSTANTIATE_TEST_SUITE_P(
    Ring, QuestionProcess,
    ::testing::Values(
        ProcessCase{"Ready_Question", 18, kQuestion, 0, 1, 18, {}, ""},
        ProcessCase{"Ready_QuestionOver", 18, "0x007E", 0, 1, 33, {}, ""},
        ProcessCase{"Ready_CancelBackToList", 18, "0x007B 1:wstr=\"x\" 4:u8=1", 0, 1, 16, {}, ""},
        ProcessCase{"Ready_Cancelled", 18, "0x007B 1:wstr=\"gone\" 4:u8=0", 0, 1, 4, {}, ""},
        ProcessCase{"Ready_Ack", 18, "0x0072 0:u8=1 3:wstr=\"ann\"", 0, 1, 18, {},
                    "Player Name = ann, InitChips = -1, Gender = 0, Avatar = 0 ack, msg = 0x0072",
                    RingSetup::Seated},
        ProcessCase{"Ready_AckOfStranger", 18, "0x0072 0:u8=1 3:wstr=\"zed\"", 0, 1, 18, {},
                    "CS did not tell me who acks, msg = 0x0072", RingSetup::Seated},
        ProcessCase{"Ready_NoticeInvalid", 18, "0x0083 0:u8=1", 0, -1, 64, {kRejoin},
                    "Invalid Message, code = 131"},
        ProcessCase{"Ready_OtherSessionNotAccepted", 18, "0x007E", 2, 0, 18, {},
                    "Message not accepted, skipped"},
        ProcessCase{"GoOn_Question", 35, kQuestion, 0, 1, 35, {}, ""},
        ProcessCase{"GoOn_QuestionOver", 35, "0x007E", 0, 1, 50, {}, ""},
        ProcessCase{"GoOn_SessionOver", 35, "0x0083 0:u8=4", 0, 1, 4, {}, ""},
        ProcessCase{"GoOn_NewSessionInvalid", 35, "0x0083 0:u8=1", 0, -1, 65, {}, ""},
        ProcessCase{"GoOn_CancelInvalid", 35, "0x007B 4:u8=1", 0, -1, 65, {}, ""},
        ProcessCase{"GoOn_Ack", 35, "0x0072 0:u8=3 3:wstr=\"bob\"", 0, 1, 35, {}, "Player Name = bob",
                    RingSetup::Seated},
        ProcessCase{"GoOn_NoGameNamedAccepted", 35, "0x007E", 0x010, 1, 50, {}, ""},
        ProcessCase{"GoOn_SessionBitsNotAccepted", 35, "0x007E", 0x002, 0, 35, {}, ""},
        ProcessCase{"GoOn_NoSessionNamedNotAccepted", 35, "0x007E", 0x020, 0, 35, {}, ""},
        ProcessCase{"Session_New", 33, "0x0083 0:u8=1 3:i64=55", 0, 1, 34, {}, ""},
        ProcessCase{"Session_OverInvalid", 33, "0x0083 0:u8=4", 0, -1, 64, {kRejoin}, ""},
        ProcessCase{"Session_CancelBackToList", 33, "0x007B 4:u8=1", 0, 1, 16, {}, ""},
        ProcessCase{"Session_Cancelled", 33, "0x007B 1:wstr=\"late\" 4:u8=0", 0, 1, 4, {}, ""},
        ProcessCase{"Session_OtherInvalid", 33, "0x007E", 0, -1, 64, {kRejoin}, ""},
        ProcessCase{"Session_NamedBeforeItsId", 33, "0x0083 0:u8=1 3:i64=55", 2, 1, 34, {}, ""}),
    CaseName());

class QuestionTest : public RingFixture {};

// The wait lasts exactly 5000 ms: at 4999 the state still holds, and one more millisecond leads to
// its own fallback, 64 for the ready question and 65 for the go-on question.
TEST_F(QuestionTest, EnteringTheQuestionShowsTheWaitAndExpectsTheQuestion) {
    for (auto [from, fallback] : {std::pair<int32_t, int32_t>{18, 64}, {35, 65}}) {
        SCOPED_TRACE(from);
        start(from);
        EXPECT_EQ(actionText(), "Waiting Ack");
        clock.advance(4999);
        EXPECT_EQ(client->getStateId(), from);
        clock.advance(1);
        EXPECT_EQ(client->getStateId(), fallback);
    }
}

TEST_F(QuestionTest, QuestionSetsFlagsAndCountdownAndEndsTheWait) {
    start(STATE_ARE_YOU_READY);
    ASSERT_EQ(deliver("0x006B 7:bytes=0001 8:u8=2"), 1);
    auto& ready = current<PGS_AreYouReady>();
    EXPECT_FALSE(ready.isSeatReady(0));
    EXPECT_TRUE(ready.isSeatReady(1));
    EXPECT_FALSE(ready.isSeatReady(2));  // the list is short
    EXPECT_FALSE(ready.isSeatReady(3));
    EXPECT_EQ(ready.getCountdownTotal(), 2);
    // Flags raised by entering and by the question are dropped here, so the next check counts
    // clock ticks alone.
    takeFlags();
    clock.advance(2000);
    EXPECT_EQ(ready.getCountdownLeft(), 0);
    // Two seconds of countdown raise flag 4 twice, once per tick.
    EXPECT_EQ(takeFlags(), (Flags{4, 4}));
    clock.advance(10000);  // stopped at 0; the question's wait is over
    EXPECT_TRUE(takeFlags().empty());
    EXPECT_EQ(client->getStateId(), STATE_ARE_YOU_READY);
}

// The position of a record in field 2 is the seat number, so bob, third in the list, is found on
// seat 2.
TEST_F(QuestionTest, ReadyQuestionBringsTheSessionRecord) {
    start(STATE_ARE_YOU_READY);
    deliver("0x006B 0:u32=5 2:recs=[{0:wstr=\"ann\"},{0:wstr=\"me\"},{0:wstr=\"bob\"},{0:wstr=\"cy\"}] "
            "7:bytes=00000000 8:u8=9");
    ASSERT_TRUE(client->getSessionInfo());
    EXPECT_EQ(client->findSeat(L"bob"), 2);
}

// While an answer is pending a second one returns false and sends nothing. An acknowledgement or
// 5000 ms without one opens the way again. Field 2 of the request tells the answers apart: 1 for
// ready, 2 for answerNotReady(true) and 3 for answerNotReady(false).
TEST_F(QuestionTest, OneAnswerPerAcknowledgementWait) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    auto& ready = current<PGS_AreYouReady>();
    takeFlags();
    ASSERT_TRUE(ready.answerReady());
    EXPECT_EQ(takeRequests(), Requests{"0x006C 0:i32=7 1:i64=0 2:u8=1"});
    EXPECT_EQ(takeFlags(), Flags{0});
    EXPECT_TRUE(ready.isAnswerPending());
    EXPECT_FALSE(ready.answerNotReady(true));
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(5000);  // no acknowledgement: the user may answer again
    EXPECT_FALSE(ready.isAnswerPending());
    // No question was delivered in this test, so the wait begun on entering would have led to
    // state 64 by now. Answering has ended it.
    EXPECT_EQ(client->getStateId(), STATE_ARE_YOU_READY);
    ASSERT_TRUE(ready.answerNotReady(true));
    EXPECT_EQ(takeRequests(), Requests{"0x006C 0:i32=7 1:i64=0 2:u8=2"});
    deliver("0x0072 0:u8=2 3:wstr=\"me\"");
    EXPECT_FALSE(ready.isAnswerPending());
    ASSERT_TRUE(ready.answerNotReady(false));
    EXPECT_EQ(takeRequests(), Requests{"0x006C 0:i32=7 1:i64=0 2:u8=3"});
}

TEST_F(QuestionTest, MyAcknowledgementEndsTheWaitAndMarksMySeat) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    auto& ready = current<PGS_AreYouReady>();
    ready.answerReady();
    deliver("0x0072 0:u8=1 3:wstr=\"me\"");
    EXPECT_FALSE(ready.isAnswerPending());
    EXPECT_TRUE(ready.isReady());
    // The byte after P is the raw seat number, here 1 for the user's own seat.
    EXPECT_EQ(actionText(), "P\x01 is ready. ");
    clock.advance(5000);  // neither wait is left
    EXPECT_EQ(client->getStateId(), STATE_ARE_YOU_READY);
}

// A refusal ends the pending answer and changes the text shown, but the ready flag that the
// question set for seat 1 stays as it was.
TEST_F(QuestionTest, NotReadyAcknowledgementKeepsTheFlag) {
    start(STATE_ARE_YOU_READY);
    deliver("0x006B 7:bytes=00010000 8:u8=9");
    // The order matters: seated before the question, the players would be replaced by its empty
    // record and "me" would have no seat.
    seatPlayers();  // in place of the question's empty record
    auto& ready = current<PGS_AreYouReady>();
    ready.answerNotReady(true);
    deliver("0x0072 0:u8=2 3:wstr=\"me\"");
    EXPECT_EQ(actionText(), "P\x01 refused. ");
    EXPECT_FALSE(ready.isAnswerPending());
    EXPECT_TRUE(ready.isReady());
}

// Answer 3 marks the seat just as answer 1 does; of the three codes, 2 alone leaves the flag
// untouched.
TEST_F(QuestionTest, LeaveAnswerOfAnotherMarksThatSeat) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    deliver("0x0072 0:u8=3 3:wstr=\"cy\"");
    EXPECT_TRUE(current<PGS_AreYouReady>().isSeatReady(3));
    EXPECT_EQ(actionText(), "P\x03 is ready. ");
}

// A name that is on no seat gives the action the origin 0xFF and marks nobody.
TEST_F(QuestionTest, AcknowledgementOfAStrangerCarriesNoSeat) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    deliver("0x0072 0:u8=1 3:wstr=\"zed\"");
    auto& ready = current<PGS_AreYouReady>();
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(ready.isSeatReady(seat));
    EXPECT_EQ(client->getClientAction()->getOrigin(), 0xFF);
    deliver("0x0072 0:u8=2 3:wstr=\"zed\"");  // a refusal without a seat shows nothing
    EXPECT_EQ(client->getClientAction()->getOrigin(), 0xFF);
    // The text is still that of the first acknowledgement, which shows that the refusal did not
    // replace it.
    EXPECT_EQ(actionText(), "P\xFF is ready. ");
}

// Field 1 carries the session number set beforehand, 77, where the ready answers above send 0. The
// clock step runs out the first answer's wait before the second answer is tried.
TEST_F(QuestionTest, GoOnAnswersCarryTheSession) {
    session->setSessionID(77);
    start(STATE_WAITING_GOON_ACK);
    auto& goOn = current<PGS_WaitingGoonAck>();
    ASSERT_TRUE(goOn.answerGoOn());
    EXPECT_EQ(takeRequests(), Requests{"0x006C 0:i32=7 1:i64=77 2:u8=1"});
    clock.advance(5000);
    ASSERT_TRUE(goOn.answerRefuse());
    EXPECT_EQ(takeRequests(), Requests{"0x006C 0:i32=7 1:i64=77 2:u8=3"});
}

// Whether the question ends normally, with the session or through another message, the client's
// record is emptied and the same object is found last in the history.
TEST_F(QuestionTest, GoOnDropsTheGameOverRecordWhicheverWayItEnds) {
    for (const char* way : {"0x007E", "0x0083 0:u8=4", "0x0099"}) {
        SCOPED_TRACE(way);
        start(STATE_WAITING_GOON_ACK);
        // A new record per pass keeps the history check from matching one that an earlier pass
        // left behind.
        GameOverRecordPtr record(new GameOverRecord);
        client->setGameOverRecord(record);
        deliver(way);
        EXPECT_NE(client->getStateId(), STATE_WAITING_GOON_ACK);
        EXPECT_FALSE(client->getGameOverRecord());
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // stored.
        ASSERT_FALSE(client->getRecordHistory().empty());
        EXPECT_EQ(client->getRecordHistory().back(), record);
    }
}

// The ready question uses text 435 and the session wait text 436. %1 takes the reason from field 1
// and %2 the game type's name, so "%1 at %2" becomes "gone at Quick 4".
TEST_F(QuestionTest, CancellationTextsNameTheReasonAndTheGameType) {
    ModuleTexts texts;
    texts.mahjong->texts = {{435, L"%1 at %2"}, {436, L"%1!"}};
    start(STATE_ARE_YOU_READY);
    deliver("0x007B 1:wstr=\"gone\" 4:u8=0");
    EXPECT_EQ(session->getCloseReason(), 2);
    EXPECT_EQ(session->getCloseText(), L"gone at Quick 4");
    start(STATE_WAITING_SESSION);
    deliver("0x007B 1:wstr=\"late\" 4:u8=0");
    EXPECT_EQ(session->getCloseText(), L"late!");
}

// Without the record %2 is replaced by nothing, which leaves the trailing blank in "gone at ", and
// a warning is logged. The client still gets a close text.
TEST_F(QuestionTest, CancellationTextWithoutGameTypeRecord) {
    ModuleTexts texts;
    texts.mahjong->texts = {{435, L"%1 at %2"}};
    start(STATE_ARE_YOU_READY);
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    deliver("0x007B 1:wstr=\"gone\" 4:u8=0");
    EXPECT_EQ(session->getCloseText(), L"gone at ");
    EXPECT_TRUE(log.contains("Warning!!!no game type record for cancellation text"));
}

// The same message has two outcomes for the record: coming from the ready question it is dropped,
// coming from the session wait it is kept.
TEST_F(QuestionTest, CancellationBackToTheListDropsOrKeepsTheSessionRecord) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    deliver("0x007B 4:u8=1");
    EXPECT_FALSE(client->getSessionInfo());
    start(STATE_WAITING_SESSION);
    seatPlayers();
    deliver("0x007B 4:u8=1");
    EXPECT_TRUE(client->getSessionInfo());
}

// The game model and the game over record are set while still on the list, so the move to the
// session wait has something to drop. The wait is twice that of the questions, 10000 ms.
TEST_F(QuestionTest, WaitingSessionDropsTheLastGameAndWaitsTenSeconds) {
    start(STATE_IN_WAITING_LIST);
    client->setGameModel(5, SafePtr<GameModel>(new GameModel(client.get())));
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord));
    deliver("0x007E");
    ASSERT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_FALSE(client->getGameOverRecord());
    clock.advance(9999);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_LIST_EXCEPTION);
}

// The notice writes its number into the existing record instead of making a new one, so the seats
// known from the question survive. 5000000000 does not fit in 32 bits and would show a number cut
// short on the way.
TEST_F(QuestionTest, NewSessionKeepsTheRecordOfTheQuestion) {
    start(STATE_WAITING_SESSION);
    seatPlayers();
    SessionInfoPtr before = client->getSessionInfo();
    takeFlags();
    deliver("0x0083 0:u8=1 3:i64=5000000000");
    EXPECT_EQ(client->getSessionInfo(), before);
    EXPECT_EQ(before->SessionID, 5000000000);
    EXPECT_EQ(session->getSessionID(), 5000000000);
    EXPECT_EQ(client->getMySeat(), 1);
    EXPECT_EQ(takeFlags().front(), 8u);
}

// With no record to keep, an empty one is made to hold the session number. It has no players, so
// the user's seat is -1.
TEST_F(QuestionTest, NewSessionWithoutRecordMakesAnEmptyOne) {
    start(STATE_WAITING_SESSION);
    deliver("0x0083 0:u8=1 3:i64=55");
    ASSERT_TRUE(client->getSessionInfo());
    EXPECT_EQ(client->getMySeat(), -1);
    EXPECT_EQ(client->getSessionInfo()->SessionID, 55);
    EXPECT_EQ(session->getSessionID(), 55);
}
