/*
 * Follows a user of the ring client from the buy-in through the join request to the waiting list,
 * and into the exception state that tries to join again. Messages are given as text and the clock
 * is stepped by hand, so replies can be made to come in time, late or not at all. The table checks
 * one message per state; the fixture tests check the amounts handed between states, the
 * countdowns, the account answers and the notices to the views. Requests and flags are emptied
 * when read, which is why some tests read them just to discard them.
 */
#include "RingFixture.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_JoinWaitingList.h"
#include "session/ring/PGS_WaitingListException.h"
#include "session/seat/SeatClientActions.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

namespace {
// Field 0 is 2 here, where a first join sends 1, and the amount in field 2 is 0.
const char* const kRejoin = "0x0066 0:i32=2 1:i32=7 2:i64=0";
}  // namespace

class WaitingListProcess : public StateTable<RingFixture>,
                           public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(WaitingListProcess, MessageInState) { check(GetParam()); }

// Join results 0 and 3 both count as accepted, in the buy-in and in the exception state. A refusal
// leads back to the buy-in from states 0 and 1 but closes the client from 64. After a rejoin,
// field 4 of 1 or 2 leads to the resting state 20, and without it the user is back on the list. On
// the list, of the leave replies tried, 3 alone keeps the user there; even the unknown 7 leaves.
// Result 2 stands for a message that is ignored without a change of state.
INSTANTIATE_TEST_SUITE_P(
    Ring, WaitingListProcess,
    ::testing::Values(
        ProcessCase{"BuyIn_JoinAccepted", 0, "0x0067 1:u8=0 3:i64=800", 0, 1, 16, {}, ""},
        ProcessCase{"BuyIn_JoinResultThreeAccepted", 0, "0x0067 1:u8=3 3:i64=800", 0, 1, 16, {}, ""},
        ProcessCase{"BuyIn_JoinRefused", 0, "0x0067 1:u8=1", 0, 1, 0, {}, ""},
        ProcessCase{"BuyIn_OtherIgnored", 0, "0x007E", 0, 2, 0, {}, "Process message ignored 0x007E"},
        ProcessCase{"BuyIn_OtherSessionNotAccepted", 0, "0x0067 1:u8=0", 2, 0, 0, {},
                    "Message not accepted, skipped"},
        ProcessCase{"Join_Accepted", 1, "0x0067 1:u8=0 3:i64=800", 0, 1, 16, {}, ""},
        ProcessCase{"Join_Refused", 1, "0x0067 1:u8=1", 0, 1, 0, {}, ""},
        ProcessCase{"Join_OtherInvalidButCodeStays", 1, "0x007E", 0, -1, 1, {},
                    "Invalid Message, code = 126"},
        ProcessCase{"List_ReadyQuestionGoesOn", 16, "0x006B 7:bytes=00000000 8:u8=10", 0, 1, 18, {}, ""},
        ProcessCase{"List_Left", 16, "0x0069 1:u8=0", 0, 1, 4, {}, ""},
        ProcessCase{"List_MayNotLeave", 16, "0x0069 1:u8=3", 0, 1, 16, {},
                    "Warning!!!You can not leave the waitinglist!"},
        ProcessCase{"List_NoList", 16, "0x0069 1:u8=1", 0, 1, 4, {},
                    "Warning!!!The waitinglist does not exits!"},
        ProcessCase{"List_NotOnList", 16, "0x0069 1:u8=2", 0, 1, 4, {},
                    "Warning!!!You are not in the waitinglist!"},
        ProcessCase{"List_UnknownLeaveReplyLeaves", 16, "0x0069 1:u8=7", 0, 1, 4, {}, ""},
        ProcessCase{"List_NewSessionGoesOn", 16, "0x0083 0:u8=1 3:i64=55", 0, 1, 34, {}, ""},
        ProcessCase{"List_OtherNoticeInvalid", 16, "0x0083 0:u8=4", 0, -1, 64, {kRejoin},
                    "Invalid Message, code = 131"},
        ProcessCase{"List_QuestionOver", 16, "0x007E", 0, 1, 33, {}, ""},
        ProcessCase{"List_RepeatedJoinReplyInvalid", 16, "0x0067 1:u8=0 3:i64=5", 0, -1, 64,
                    {kRejoin}, "Invalid Message, code = 103"},
        ProcessCase{"List_SessionNamedBeforeItsId", 16, "0x007E", 2, 1, 33, {}, ""},
        ProcessCase{"List_OtherSessionNotAccepted", 16, "0x007E", 0x200, 0, 16, {},
                    "Message not accepted, skipped"},
        ProcessCase{"Exception_Rejoined", 64, "0x0067 1:u8=0 3:i64=900", 0, 1, 16, {}, ""},
        ProcessCase{"Exception_RejoinedResting", 64, "0x0067 1:u8=0 3:i64=900 4:u8=2", 0, 1, 20, {}, ""},
        ProcessCase{"Exception_RejoinedRestingOne", 64, "0x0067 1:u8=3 4:u8=1", 0, 1, 20, {}, ""},
        ProcessCase{"Exception_Refused", 64, "0x0067 1:u8=1", 0, 1, 4, {}, ""},
        ProcessCase{"Exception_OtherIgnored", 64, "0x007E", 0, 2, 64, {}, ""}),
    CaseName());

class WaitingListTest : public RingFixture {};

// Three states can receive the join reply, and the amount in field 3 has to reach the session from
// each of them.
TEST_F(WaitingListTest, EveryAcceptedJoinReplyStoresTheChips) {
    for (int32_t from : {STATE_BUY_IN, STATE_JOIN_WAITING_LIST, STATE_WAITING_LIST_EXCEPTION}) {
        SCOPED_TRACE(from);
        start(from);
        EXPECT_EQ(deliver("0x0067 1:u8=0 3:i64=812"), 1);
        EXPECT_EQ(session->getChipAmount(), 812);
    }
}

// The join waits 10000 ms and then falls back to the buy-in with the amount kept. A reply that
// comes after that is still processed there, so the user is seated with 650 chips and no second
// request goes out.
TEST_F(WaitingListTest, LateJoinReplyAfterTheTimeoutSeatsTheUserWithTheChips) {
    start(STATE_BUY_IN);
    ASSERT_TRUE(current<PGS_BuyIn>().buyIn(650));
    EXPECT_EQ(takeRequests(), Requests{"0x0066 0:i32=1 1:i32=7 2:i64=650"});
    clock.advance(10000);
    ASSERT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_EQ(current<PGS_BuyIn>().getAmount(), 650);  // handed back, offered again
    EXPECT_EQ(deliver("0x0067 1:u8=0 3:i64=650"), 1);
    EXPECT_EQ(client->getStateId(), STATE_IN_WAITING_LIST);
    EXPECT_EQ(session->getChipAmount(), 650);
    EXPECT_TRUE(takeRequests().empty());
}

// The reply leads back to the buy-in, which gets the amount of 650 to offer again and the result
// code 5 to show.
TEST_F(WaitingListTest, RefusedJoinHandsAmountAndResultBack) {
    start(STATE_BUY_IN);
    current<PGS_BuyIn>().buyIn(650);
    EXPECT_EQ(deliver("0x0067 1:u8=5"), 1);
    auto& buyIn = current<PGS_BuyIn>();
    EXPECT_EQ(buyIn.getAmount(), 650);
    EXPECT_EQ(buyIn.getJoinResult(), 5);
    EXPECT_EQ(session->getChipAmount(), -1);  // nothing stored for a refusal
}

// Entered directly and without a buy-in before it, the state sends the join with an amount of 0.
TEST_F(WaitingListTest, RequestsGoToTheRingGameServer) {
    start(STATE_JOIN_WAITING_LIST);
    EXPECT_EQ(addresses(), std::vector<std::string>{"ring-server"});
    EXPECT_EQ(takeRequests(), Requests{"0x0066 0:i32=1 1:i32=7 2:i64=0"});
}

// The buy-in object exists while another state is current, so its method has to refuse by itself:
// it returns false, sends nothing and leaves the state alone.
TEST_F(WaitingListTest, BuyInOnlyWhileCurrent) {
    start(STATE_IN_WAITING_LIST);
    auto& buyIn = stateOf<PGS_BuyIn>(STATE_BUY_IN);
    EXPECT_FALSE(buyIn.buyIn(100));
    EXPECT_EQ(client->getStateId(), STATE_IN_WAITING_LIST);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(WaitingListTest, BuyInOffersTheDefaultAmountFirst) {
    start(STATE_BUY_IN);
    EXPECT_EQ(current<PGS_BuyIn>().getAmount(), 400);
    EXPECT_EQ(current<PGS_BuyIn>().getCountdownTotal(), 30);
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
}

// The record is removed before the start because entering reads the default amount from it.
// Without it the amount is -1 and the account is not asked for.
TEST_F(WaitingListTest, BuyInWithoutGameTypeRecordLogsAndOffersNothing) {
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    start(STATE_BUY_IN);
    EXPECT_EQ(current<PGS_BuyIn>().getAmount(), -1);
    EXPECT_TRUE(log.contains("Warning!!!no game type record for default buy-in"));
    EXPECT_TRUE(user->requested.empty());
    // The call succeeds even though no request can be sent, as the log below shows. The change to
    // the join state happens all the same, and its timeout brings the user back.
    EXPECT_TRUE(current<PGS_BuyIn>().buyIn(10));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(log.contains("Warning!!!no server for request 0x66"));
    clock.advance(10000);  // the join's wait still leads back
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
}

// The steps add up to 1000 + 28000 + 999 + 1 = 30000 ms. One second is left at 29000, the state
// still holds at 29999, and the last millisecond closes the client with reason 16.
TEST_F(WaitingListTest, BuyInCountsDownAndClosesAfterThirtySeconds) {
    start(STATE_BUY_IN);
    takeFlags();
    clock.advance(1000);
    EXPECT_EQ(current<PGS_BuyIn>().getCountdownLeft(), 29);
    EXPECT_EQ(takeFlags(), Flags{4});
    clock.advance(28000);
    EXPECT_EQ(current<PGS_BuyIn>().getCountdownLeft(), 1);
    clock.advance(999);
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    clock.advance(1);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
    // The state has been left, so its countdown reads -1 and not 0.
    EXPECT_EQ(stateOf<PGS_BuyIn>(STATE_BUY_IN).getCountdownLeft(), -1);
}

// Cancelling closes with reason 16, the same as letting the countdown run out.
TEST_F(WaitingListTest, CancelClosesTheClient) {
    start(STATE_BUY_IN);
    current<PGS_BuyIn>().cancel();
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

// One answer of the account and what the buy-in makes of it. A row fills either closeReason or
// shown with a value that is checked, depending on whether nextState is the buy-in.
struct AccountCase {
    const char* name;
    int32_t accountState;
    int64_t balance;
    int32_t nextState;
    int32_t closeReason;  // when closed
    int64_t shown;        // the balance the state shows when it stays
};

// GoogleTest finds this overload through the argument's type and prints the row's name in place of
// its raw bytes.
inline void PrintTo(const AccountCase& c, std::ostream* out) { *out << c.name; }

class BuyInAccount : public RingFixture, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(BuyInAccount, AnswerOfTheHost) {
    const AccountCase& c = GetParam();
    start(STATE_BUY_IN);
    takeFlags();
    user->answer(c.accountState, c.balance);
    EXPECT_EQ(client->getStateId(), c.nextState);
    if (c.nextState == STATE_BUY_IN) {
        EXPECT_EQ(current<PGS_BuyIn>().getBalance(), c.shown);
        EXPECT_EQ(takeFlags(), Flags{0});
    } else {
        EXPECT_EQ(session->getCloseReason(), c.closeReason);
    }
}

// Only account state 1 is usable, and a balance of 0 is still accepted. A negative balance closes
// with reason 12, as does state 5, while states 0 and 2 close with reason 3.
INSTANTIATE_TEST_SUITE_P(
    Ring, BuyInAccount,
    ::testing::Values(AccountCase{"Usable", 1, 1500, 0, 0, 1500},
                      AccountCase{"UsableEmpty", 1, 0, 0, 0, 0},
                      AccountCase{"Negative", 1, -3, 4, 12, 0},
                      AccountCase{"StateZero", 0, 50, 4, 3, 0},
                      AccountCase{"StateTwo", 2, 50, 4, 3, 0},
                      AccountCase{"OtherState", 5, 50, 4, 12, 0}),
    CaseName());

// An answer counts only if it bears the number of the latest request. Account state 0 would close
// the client, so staying in the buy-in with the balance at -1 shows that the older answer was
// passed over.
TEST_F(WaitingListTest, BuyInWaitsForTheAnswerOfItsOwnRefresh) {
    start(STATE_BUY_IN);
    user->answer(0, 0, user->lastRequest - 1);  // an older answer
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_EQ(current<PGS_BuyIn>().getBalance(), -1);
}

// The figure comes from the lobby's record for this game type, which is in place before the state
// is entered. Calling update on the record is what raises the flag for the views.
TEST_F(WaitingListTest, BuyInShowsTheLobbyWaitingFigure) {
    SafePtr<vtl::GameTypeRecord> lobbyRecord(new vtl::GameTypeRecord);
    lobbyRecord->setWaitingFigure(12);
    host.infos.lobby.gameTypes[kGameType] = lobbyRecord;
    start(STATE_BUY_IN);
    EXPECT_EQ(current<PGS_BuyIn>().getWaitingFigure(), 12);
    takeFlags();
    lobbyRecord->setWaitingFigure(9);
    lobbyRecord->update(0);
    EXPECT_EQ(current<PGS_BuyIn>().getWaitingFigure(), 9);
    EXPECT_EQ(takeFlags(), Flags{0});
    // Buying in leaves the state, and with it the watch on the lobby record has to end. Otherwise
    // the update below would still raise a flag.
    current<PGS_BuyIn>().buyIn(10);
    takeFlags();
    lobbyRecord->update(0);  // the view left with the state
    EXPECT_TRUE(takeFlags().empty());
}

// A leave request blocks another one until its reply or for 5000 ms. The timeout tells the views
// but sends nothing itself: the single request counted at the end is that of the second call.
TEST_F(WaitingListTest, LeaveWaitsFiveSecondsForItsReply) {
    start(STATE_IN_WAITING_LIST);
    auto& waiting = current<PGS_InWaitingList>();
    takeFlags();
    ASSERT_TRUE(waiting.leave());
    EXPECT_EQ(takeRequests(), Requests{"0x0068 0:i32=7"});
    EXPECT_EQ(takeFlags(), Flags{0});
    EXPECT_TRUE(waiting.isLeavePending());
    EXPECT_FALSE(waiting.leave());
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(5000);
    EXPECT_FALSE(waiting.isLeavePending());
    EXPECT_EQ(actionText(), "Timeout , autoretry =1");
    EXPECT_TRUE(waiting.leave());
    EXPECT_EQ(takeRequests().size(), 1u);
}

// If the message cannot be created, leave returns false and sets no pending mark, so the state
// does not wait for a reply to something never sent.
TEST_F(WaitingListTest, LeaveThatCannotBeBuiltIsNotPending) {
    start(STATE_IN_WAITING_LIST);
    host.services.messages.fail = true;
    EXPECT_FALSE(current<PGS_InWaitingList>().leave());
    EXPECT_FALSE(current<PGS_InWaitingList>().isLeavePending());
    EXPECT_TRUE(log.contains("Warning!!!cannot create request 0x68"));
}

// Each second waited raises flag 4, and a change of the lobby record raises flag 0.
TEST_F(WaitingListTest, WaitingListCountsSecondsAndFollowsTheLobbyRecord) {
    SafePtr<vtl::GameTypeRecord> lobbyRecord(new vtl::GameTypeRecord);
    host.infos.lobby.gameTypes[kGameType] = lobbyRecord;
    start(STATE_IN_WAITING_LIST);
    takeFlags();
    clock.advance(3000);
    EXPECT_EQ(current<PGS_InWaitingList>().getSecondsWaited(), 3);
    EXPECT_EQ(takeFlags(), (Flags{4, 4, 4}));
    lobbyRecord->update(0);
    EXPECT_EQ(takeFlags(), Flags{0});
}

// Entering sends the first rejoin, and the timeouts at 5 and 10 seconds send the second and third.
// The timeout at 15 seconds gives up: it closes with reason 16, asks the host once for a sync and
// sends no fourth request. The session record is already gone on entering.
TEST_F(WaitingListTest, ExceptionRejoinsThreeTimesThenGivesUp) {
    start(STATE_IN_WAITING_LIST);
    client->setSessionInfo(SafePtr<SessionInfo>(new SessionInfo));
    deliver("0x0083 0:u8=9");  // invalid on the list
    ASSERT_EQ(client->getStateId(), STATE_WAITING_LIST_EXCEPTION);
    EXPECT_FALSE(client->getSessionInfo());
    EXPECT_EQ(takeRequests(), Requests{kRejoin});
    clock.advance(5000);
    clock.advance(5000);
    EXPECT_EQ(takeRequests(), (Requests{kRejoin, kRejoin}));
    EXPECT_EQ(stateOf<PGS_WaitingListException>(64).getTries(), 3);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_LIST_EXCEPTION);
    EXPECT_EQ(user->syncCount, 0);
    clock.advance(5000);
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
    EXPECT_EQ(user->syncCount, 1);
    EXPECT_TRUE(takeRequests().empty());
}

// A refusal gives up at once and causes the one sync itself.
TEST_F(WaitingListTest, RefusedRejoinRefreshesTheSessionList) {
    start(STATE_WAITING_LIST_EXCEPTION);
    // Discards the rejoin sent on entering, so the check at the end sees later requests alone.
    takeRequests();
    deliver("0x0067 1:u8=4");
    EXPECT_EQ(user->syncCount, 1);
    // 20 seconds is longer than the three tries take together, so a wait still running would show
    // up as another request or a second sync.
    clock.advance(20000);  // the wait of the state left does nothing
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(user->syncCount, 1);
}
