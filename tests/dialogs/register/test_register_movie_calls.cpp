// What the buy-in windows tell the registration movie for each state and
// session kind, against the movie stand-in, without windows.
#include "RegisterFixtures.h"
#include "dialogs/register/RegisterMovieCalls.h"
#include "session/tournament/TGS_BuyIn.h"

namespace {

// The ring call sends token and user id joined by a colon, the tournament call the token alone.
const std::wstring kRingLogin = L"4242424242:77";
const std::wstring kTourLogin = L"4242424242";

// With a form, the movie got the one call of that name with those arguments;
// without one, no call at all.
void expectFormCall(const vtl::FlashStandIn& movie, int mode, const wchar_t* call, const Texts& arguments) {
    if (mode == kNoForm) {
        EXPECT_TRUE(movie.getCalls().empty());
        return;
    }
    // Comparing with a list of one entry also fails when the call was made twice.
    EXPECT_EQ(argumentsOf(movie, call), std::vector<Texts>{arguments});
}

// One row: the session kind and state to set up, the form expected back and the arguments the
// movie should have received.
struct RingCase {
    const char* name;
    int32_t kind;
    int32_t state;
    bool zhantuan;
    int mode;       // kNoForm: no call
    Texts arguments;
};

std::ostream& operator<<(std::ostream& out, const RingCase& c) { return out << c.name; }

class GameTypeInfo : public RingRegisterFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(GameTypeInfo, ForTheStateAndKind) {
    const RingCase& c = GetParam();
    gameType->setGameTypeID(7);
    gameType->setDefaultBuyIn(400);
    gameType->setZhantuanFlag(c.zhantuan ? 1 : 0);
    gameType->setZhantuanId(31);
    start(c.state);
    // Replaced once the state is running, which lets a row combine the buy-in state with an
    // observer's kind.
    session->setKind(c.kind);
    // The form is both returned to the caller and encoded in the call, so the two are checked
    // separately.
    EXPECT_EQ(sendGameTypeInfo(&movie, client.get()), c.mode);
    expectFormCall(movie, c.mode, kGameTypeInfoCall, c.arguments);
}

// The second argument is the game type id 7, or 31 when the zhantuan flag is set, and the sixth is
// that flag. The third and fourth go together: 0 with 30 seconds for the buy-in, 1 with 45 for a
// rebuy. The last two repeat the default buy-in of 400.
INSTANTIATE_TEST_SUITE_P(
    Ring, GameTypeInfo,
    ::testing::Values(
        RingCase{"BuyInForm", 0, 0, false, kModeBuyIn, {kRingLogin, L"7", L"0", L"30", L"2", L"0", L"400", L"400"}},
        RingCase{"RebuyQuestion", 0, 36, false, kModeRebuy, {kRingLogin, L"7", L"1", L"45", L"2", L"0", L"400", L"400"}},
        RingCase{"RestRebuy", 0, 20, false, kModeRebuy, {kRingLogin, L"7", L"1", L"45", L"2", L"0", L"400", L"400"}},
        RingCase{"WaitingList", 0, 16, false, kModeRebuy, {kRingLogin, L"7", L"1", L"45", L"2", L"0", L"400", L"400"}},
        RingCase{"ZhantuanSendsItsId", 0, 0, true, kModeBuyIn, {kRingLogin, L"31", L"0", L"30", L"2", L"1", L"400", L"400"}},
        RingCase{"ObserverNothing", 2, 0, false, kNoForm, {}},
        RingCase{"TournamentObserverNothing", 3, 0, false, kNoForm, {}}),
    ::testing::PrintToStringParamName());

// The form depends on the state and not on the record, so the rebuy form with its 45 seconds is
// still sent while the values taken from the record become 0.
TEST_F(GameTypeInfo, WithoutAGameTypeTheDefaultIsZero) {
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    start(STATE_WAITING_REBUY);
    ASSERT_EQ(sendGameTypeInfo(&movie, client.get()), kModeRebuy);
    EXPECT_EQ(argumentsOf(movie, kGameTypeInfoCall),
              (std::vector<Texts>{{kRingLogin, L"0", L"1", L"45", L"0", L"0", L"0", L"0"}}));
}

// The user changes between two calls on the same client. The second must carry the new login, so
// the text may not be kept from the first.
TEST_F(GameTypeInfo, TheLoginIsReadAtTheMomentOfTheCall) {
    start(STATE_BUY_IN);
    sendGameTypeInfo(&movie, client.get());
    host.infos.user = new fakes::FakeUserInfo;  // token 0, user 1
    sendGameTypeInfo(&movie, client.get());
    const auto calls = argumentsOf(movie, kGameTypeInfoCall);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0][0], kRingLogin);
    EXPECT_EQ(calls[1][0], L"0:1");
}

// The two null cases differ: without a movie the form is still returned, without a client there is
// no form at all.
TEST_F(GameTypeInfo, WithoutAMovieOnlyTheFormIsChosen) {
    start(STATE_BUY_IN);
    EXPECT_EQ(sendGameTypeInfo(nullptr, client.get()), kModeBuyIn);
    EXPECT_EQ(sendGameTypeInfo(&movie, nullptr), kNoForm);
    EXPECT_TRUE(movie.getCalls().empty());
}

// The running state is a buy-in, yet the expected arguments are those of the rebuy form, 1 and 45.
// The game type is reached through the tournament record.
TEST_F(GameTypeInfo, ATournamentSeatGetsTheRebuyFormOfItsGameType) {
    SafePtr<vtl::TournamentRecord> tournament(new vtl::TournamentRecord);
    tournament->setGameTypeRecord(gameType);
    session->setTournamentRecord(tournament);
    start(STATE_BUY_IN);
    session->setKind(vtl::ActiveSession::TournamentSeat);
    EXPECT_EQ(sendGameTypeInfo(&movie, client.get()), kModeRebuy);
    EXPECT_EQ(argumentsOf(movie, kGameTypeInfoCall),
              (std::vector<Texts>{{kRingLogin, L"7", L"1", L"45", L"2", L"0", L"400", L"400"}}));
}

// One row: the state and record fields to set up, the form expected back and the arguments of the
// call.
struct TourCase {
    const char* name;
    int32_t state;
    uint8_t type, ticket, rebuyKind;
    bool withGameType;
    bool rebuyWindow;
    int mode;
    Texts arguments;
};

std::ostream& operator<<(std::ostream& out, const TourCase& c) { return out << c.name; }

class TourTypeInfo : public TourRegisterFixture, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourTypeInfo, ForTheStateAndRecord) {
    const TourCase& c = GetParam();
    record->setSeriesID(3);
    record->setType(c.type);
    record->setTicketKind(c.ticket);
    record->setRebuyKind(c.rebuyKind);
    // Differs from the account 5 of the registration rows, so the sixth argument shows which of
    // the two accounts was used.
    record->setRebuyAccount(6);
    // Without a game type the two costs at the end of the call are sent as 0 and the rest is
    // unchanged.
    if (!c.withGameType) record->setGameTypeRecord(SafePtr<vtl::GameTypeRecord>());
    start(c.state);
    if (c.rebuyWindow) client->openRebuyWindow();
    EXPECT_EQ(sendTourTypeInfo(&movie, client.get()), c.mode);
    expectFormCall(movie, c.mode, kTourTypeInfoCall, c.arguments);
}

// The fourth argument is 0 for a registration, 10 when the type is 5, and 1 for a rebuy even if
// the type is 5. The seventh marks tickets: a registration takes it from the ticket kind, where 3
// gives 1 and 5 gives 0, and a rebuy from the rebuy kind, where 2 gives 1 while 0 and 1 give 0.
// State 49 has a form only while the rebuy window is open.
INSTANTIATE_TEST_SUITE_P(
    Tournament, TourTypeInfo,
    ::testing::Values(
        TourCase{"Registration", 0, 0, 0, 0, true, false, kModeRegistration,
                 {kTourLogin, L"3", L"500", L"0", L"30", L"5", L"0", L"1000", L"100"}},
        TourCase{"TenSeatType", 0, 5, 0, 0, true, false, kModeRegistration,
                 {kTourLogin, L"3", L"500", L"10", L"30", L"5", L"0", L"1000", L"100"}},
        TourCase{"TicketThree", 0, 0, 3, 0, true, false, kModeRegistration,
                 {kTourLogin, L"3", L"500", L"0", L"30", L"5", L"1", L"1000", L"100"}},
        TourCase{"TicketFiveIsNoTicket", 0, 0, 5, 0, true, false, kModeRegistration,
                 {kTourLogin, L"3", L"500", L"0", L"30", L"5", L"0", L"1000", L"100"}},
        TourCase{"NoGameTypeNoCosts", 0, 0, 0, 0, false, false, kModeRegistration,
                 {kTourLogin, L"3", L"500", L"0", L"30", L"5", L"0", L"0", L"0"}},
        TourCase{"RebuyQuestion", 36, 5, 0, 2, true, false, kModeRebuy,
                 {kTourLogin, L"3", L"500", L"1", L"45", L"6", L"1", L"1000", L"100"}},
        TourCase{"RebuyQuestionPlainKind", 36, 0, 0, 1, true, false, kModeRebuy,
                 {kTourLogin, L"3", L"500", L"1", L"45", L"6", L"0", L"1000", L"100"}},
        TourCase{"RebuyWindowInPlay", 49, 0, 0, 0, true, true, kModeRebuy,
                 {kTourLogin, L"3", L"500", L"1", L"45", L"6", L"0", L"1000", L"100"}},
        TourCase{"InPlayWithoutTheWindow", 49, 0, 0, 0, true, false, kNoForm, {}},
        TourCase{"Waiting", 17, 0, 0, 0, true, false, kNoForm, {}}),
    ::testing::PrintToStringParamName());

TEST_F(TourTypeInfo, ACountdownOfItsOwnLength) {
    start(STATE_BUY_IN);
    // Pins the length kept by the state first, so the "30" found at index 4 can be compared with
    // it.
    ASSERT_EQ(current<TGS_BuyIn>().getCountdownTotal(), 30);
    sendTourTypeInfo(&movie, client.get());
    ASSERT_EQ(movie.getCalls().size(), 1u);
    EXPECT_EQ(movie.getCalls()[0].arguments.at(4), L"30");
}

// The seat kind is restored before the record is removed, so each of the two conditions is refused
// on its own.
TEST_F(TourTypeInfo, OnlyATournamentSeatWithARecord) {
    start(STATE_BUY_IN);
    session->setKind(vtl::ActiveSession::TournamentObserver);
    EXPECT_EQ(sendTourTypeInfo(&movie, client.get()), kNoForm);
    session->setKind(vtl::ActiveSession::TournamentSeat);
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    EXPECT_EQ(sendTourTypeInfo(&movie, client.get()), kNoForm);
    EXPECT_TRUE(movie.getCalls().empty());
}

// One row: session kind, state and the id of the title text expected for them.
struct TitleCase {
    int32_t kind, state;
    int text;
};

class RegisterTitle : public RingRegisterFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(RegisterTitle, ByStateAndKind) {
    start(GetParam().state);
    session->setKind(GetParam().kind);
    EXPECT_EQ(registerTitleTextId(*client), GetParam().text);
}

// For kind 0 the state decides: 0 and 1 give 401, 16 and 36 give 402. In state 0, kinds 1 and 3
// give 400, while kind 2 shares 401 with kind 0.
INSTANTIATE_TEST_SUITE_P(Kinds, RegisterTitle,
                         ::testing::Values(TitleCase{0, 0, 401}, TitleCase{0, 1, 401}, TitleCase{0, 16, 402},
                                           TitleCase{0, 36, 402}, TitleCase{1, 0, 400}, TitleCase{3, 0, 400},
                                           TitleCase{2, 0, 401}));

}  // namespace
