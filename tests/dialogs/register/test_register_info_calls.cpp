// What the generic registration panel would tell its movie, call by call.
#include <algorithm>
#include <functional>

#include "RegisterFixtures.h"
#include "dialogs/register/RegisterInfoCalls.h"
#include "dialogs/register/RegisterMovieCalls.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/tournament/TGS_BuyIn.h"

namespace {

using Calls = std::vector<std::wstring>;

// "name(first,second)" for each call.
Calls textsOf(const RegisterInfo& info) {
    // Flattens the calls to text so that one comparison covers names, arguments and order. An
    // empty last argument leaves a trailing comma: setMoneyInfo with 400, 400 and an empty text
    // becomes "setMoneyInfo(400,400,)".
    Calls texts;
    for (const vtl::FlashCall& call : info.calls) {
        std::wstring text = call.name + L"(";
        for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? L"," : L"") + call.arguments[i];
        texts.push_back(text + L")");
    }
    return texts;
}

std::wstring decimal(int64_t value) { return std::to_wstring(value); }

class RingInfo : public RingRegisterFixture {};

TEST_F(RingInfo, BuyInInTheMoneyAccount) {
    start(STATE_BUY_IN);
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_EQ(textsOf(info), (Calls{L"setChipType(2)", L"setDisplayType(4)", L"setMoneyInfo(400,400,)", L"SetTimer(30)"}));
    EXPECT_EQ(info.displayMode, kModeBuyIn);
    EXPECT_TRUE(info.redraw);
}

TEST_F(RingInfo, BuyInInPoints) {
    // Account 5 instead of 2 changes the chip type, the display type and the name of the amount
    // call; amounts and timer stay the same.
    gameType->setAccountId(5);
    start(STATE_BUY_IN);
    EXPECT_EQ(textsOf(registerInfoCalls(client.get())),
              (Calls{L"setChipType(5)", L"setDisplayType(1)", L"setGamePointInfo(400,400,)", L"SetTimer(30)"}));
}

TEST_F(RingInfo, RebuyQuestionWithTheAmountTheStateKeeps) {
    start(STATE_WAITING_REBUY);
    // Read from the running state instead of being written out, so the test holds whatever amount
    // the state settled on.
    const std::wstring a = decimal(current<PGS_WaitingRebuy>().getAmount());
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_EQ(textsOf(info), (Calls{L"setChipType(2)", L"setDisplayType(4)",
                                    L"setMoneyInfo(" + a + L"," + a + L",)", L"SetTimer(30)"}));
    EXPECT_EQ(info.displayMode, kModeRebuy);
}

// Here redraw is false, whereas states that merely have nothing to tell still ask for a redraw, as
// the next test shows.
TEST_F(RingInfo, AnOpenRebuyWindowTellsNothingAndIsNotRedrawn) {
    start(STATE_GAMING);
    client->openRebuyWindow();
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_TRUE(info.calls.empty());
    EXPECT_EQ(info.displayMode, kNoForm);
    EXPECT_FALSE(info.redraw);
}

TEST_F(RingInfo, OtherStatesAndNoClientOnlyRedraw) {
    start(STATE_IN_WAITING_LIST);
    // The casts give both list elements the type GameClient*, without which the braced list has no
    // single type to deduce.
    for (GameClient* c : {static_cast<GameClient*>(client.get()), static_cast<GameClient*>(nullptr)}) {
        const RegisterInfo info = registerInfoCalls(c);
        EXPECT_TRUE(info.calls.empty());
        EXPECT_EQ(info.displayMode, kNoForm);
        EXPECT_TRUE(info.redraw);
    }
}

struct TourBuyInCase {
    const char* name;
    int32_t account;
    uint8_t type, ticket, ticketFlag;
    Calls calls;  // with A for the entry amount the state keeps
    bool redraw;
};

// PrintToStringParamName builds the test names through this operator, so the names must be unique
// and made of letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const TourBuyInCase& c) { return out << c.name; }

class TourBuyInInfo : public TourRegisterFixture, public ::testing::WithParamInterface<TourBuyInCase> {};

TEST_P(TourBuyInInfo, ByAccountTypeAndTickets) {
    const TourBuyInCase& c = GetParam();
    record->setAccountId(c.account);
    record->setType(c.type);
    record->setTicketKind(c.ticket);
    record->setTicketFlag(c.ticketFlag);
    record->setSeriesID(3);
    start(STATE_BUY_IN);
    // Available only once the state runs, which is why the placeholders are filled in here and not
    // in the table.
    const std::wstring a = decimal(current<TGS_BuyIn>().getEntryAmount());
    Calls expected;
    for (std::wstring call : c.calls) {
        // Replaces each A, so with an amount of 1100 "setMoneyInfo(A,A,)" becomes
        // "setMoneyInfo(1100,1100,)". The search restarts at the front and still ends, because the
        // inserted digits contain no A. A call name with a capital A would be damaged by this.
        for (size_t at = call.find(L'A'); at != std::wstring::npos; at = call.find(L'A')) call.replace(at, 1, a);
        expected.push_back(call);
    }
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_EQ(textsOf(info), expected);
    EXPECT_EQ(info.displayMode, kModeRegistration);
    EXPECT_EQ(info.redraw, c.redraw);
}

// The calls that close each tournament buy-in below. The 3 is the series id set in the test body,
// the 30 the countdown in seconds.
const Calls kTail{L"SetID(3,500)", L"SetTimer(30)", L"RefreshEnd()"};
Calls withTail(Calls head) {
    head.insert(head.end(), kTail.begin(), kTail.end());
    return head;
}

// Type 2 with ticket kind 1 gives display type 3 and is the one row without a redraw. Otherwise
// the ticket flag gives 222 for account 2 and 111 for account 5. A ticket kind without the flag
// gives 2 and no amount call, and with neither the display type is 4 for account 2 and 1 for
// account 5.
INSTANTIATE_TEST_SUITE_P(
    Tournament, TourBuyInInfo,
    ::testing::Values(
        TourBuyInCase{"TypeAndTicketSet", 5, 2, 1, 0,
                      withTail({L"setChipType(5)", L"setDisplayType(3)", L"setMoneyInfo(1100,1100,)"}), false},
        TourBuyInCase{"MoneyWithTicketFlag", 2, 0, 0, 1,
                      withTail({L"setChipType(2)", L"setDisplayType(222)", L"setMoneyInfo(A,A,)"}), true},
        TourBuyInCase{"Money", 2, 0, 0, 0, withTail({L"setChipType(2)", L"setDisplayType(4)", L"setMoneyInfo(A,A,)"}),
                      true},
        TourBuyInCase{"MoneyWithTicketsIsNotMoney", 2, 0, 3, 0, withTail({L"setChipType(2)", L"setDisplayType(2)"}),
                      true},
        TourBuyInCase{"PointsWithTicketFlag", 5, 0, 0, 1,
                      withTail({L"setChipType(5)", L"setDisplayType(111)", L"setGamePointInfo(A,A,)"}), true},
        TourBuyInCase{"PointsWithTickets", 5, 0, 4, 0, withTail({L"setChipType(5)", L"setDisplayType(2)"}), true},
        TourBuyInCase{"Points", 5, 0, 0, 0,
                      withTail({L"setChipType(5)", L"setDisplayType(1)", L"setGamePointInfo(A,A,)"}), true}),
    ::testing::PrintToStringParamName());

// Adding two costs of INT64_MAX would overflow a signed 64-bit sum, so the expected amount is
// INT64_MAX itself and not a wrapped negative number.
TEST_F(TourRegisterFixture, TheCostOfATicketTournamentNearTheLimitStopsAtIt) {
    record->setType(2);
    record->setTicketKind(1);
    record->setFirstCost(INT64_MAX);
    record->setSecondCost(INT64_MAX);
    start(STATE_BUY_IN);
    const std::wstring most = decimal(INT64_MAX);
    const Calls calls = textsOf(registerInfoCalls(client.get()));
    EXPECT_NE(std::find(calls.begin(), calls.end(), L"setMoneyInfo(" + most + L"," + most + L",)"), calls.end());
}

class TourInfo : public TourRegisterFixture {
protected:
    // Gives every value its own number so that it can be recognised in the calls: 1500 in
    // setStartChip, 700 in the amount call, 2 and -1 in SetRebuy, 3 in SetID. The tests call it
    // before start.
    void rebuyRecord(uint8_t kind) {
        record->setRebuyKind(kind);
        record->setFirstRebuyValue(1500);
        record->setSecondRebuyValue(700);
        record->setFirstRebuyNumber(2);
        record->setSecondRebuyNumber(-1);
        record->setSeriesID(3);
    }
    // Needs a rebuy question as the current state, so it may be called only after start.
    std::wstring countdown() { return decimal(current<RebuyQuestionState>().getCountdownTotal()); }
};

TEST_F(TourInfo, RebuyOfThePlainKind) {
    rebuyRecord(0);
    start(STATE_WAITING_REBUY);
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_EQ(textsOf(info), (Calls{L"setStartChip(1500)", L"setChipType(5)", L"setDisplayType(1)",
                                    L"setGamePointInfo(700,700,)", L"SetTimer(" + countdown() + L")",
                                    L"SetRebuy(2,-1)", L"RefreshEnd()"}));
    EXPECT_EQ(info.displayMode, kModeRebuy);
}

// The ticket kind names no amount and no chip type. It sends SetID instead, and SetRebuy comes
// before the timer, the reverse of the plain kind.
TEST_F(TourInfo, RebuyOfTheTicketKind) {
    rebuyRecord(2);
    start(STATE_WAITING_REBUY);
    EXPECT_EQ(textsOf(registerInfoCalls(client.get())),
              (Calls{L"setStartChip(1500)", L"setDisplayType(2)", L"SetRebuy(2,-1)", L"SetID(3,500)",
                     L"SetTimer(" + countdown() + L")", L"RefreshEnd()"}));
}

// Not even the timer or RefreshEnd follows for kind 1.
TEST_F(TourInfo, RebuyOfAnotherKindOnlyTheStartChips) {
    rebuyRecord(1);
    start(STATE_WAITING_REBUY);
    EXPECT_EQ(textsOf(registerInfoCalls(client.get())), Calls{L"setStartChip(1500)"});
}

// Unlike the ring game, an open window in a tournament does send calls and asks for a redraw. The
// mode is still kNoForm, and the ticket flag accounts for display type 111.
TEST_F(TourInfo, AnOpenRebuyWindowKeepsTheDisplayMode) {
    record->setTicketFlag(1);
    start(STATE_GAMING);
    client->openRebuyWindow();
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_EQ(textsOf(info), (Calls{L"setDisplayType(111)", L"setChipType(5)", L"setGamePointInfo(1000,1000,)"}));
    EXPECT_EQ(info.displayMode, kNoForm);
    EXPECT_TRUE(info.redraw);
}

TEST_F(TourInfo, ABuyInWithoutATournamentRecordTellsNothingAndIsNotRedrawn) {
    start(STATE_BUY_IN);
    // Taken away after start, so the buy-in state is already running when its record is gone.
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    const RegisterInfo info = registerInfoCalls(client.get());
    EXPECT_TRUE(info.calls.empty());
    EXPECT_FALSE(info.redraw);
}

}  // namespace
