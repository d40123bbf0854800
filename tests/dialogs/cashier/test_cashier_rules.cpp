// The cashier window's rules on a seat's client, without windows.
#include "RegisterFixtures.h"
#include "dialogs/cashier/CashierContext.h"
#include "dialogs/cashier/CashierLines.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/tournament/TGS_BuyIn.h"

namespace {

class RingCashier : public RingRegisterFixture {
protected:
    // The ring buy-in with the account's answer in.
    void buyInWithBalance(int64_t balance) {
        // The state has to start before the answer arrives; until then the buy-in keeps its OK
        // button off, as the buttons test shows.
        start(STATE_BUY_IN);
        token->answer(1, balance);
    }
    void inGameWindow() {
        // The seat stays in STATE_GAMING and only the window opens over it, so the context depends
        // on the open window as well as on the state.
        start(STATE_GAMING);
        client->openRebuyWindow();
    }
};

TEST_F(RingCashier, ContextsOfARingSeat) {
    EXPECT_EQ(cashierContext(nullptr), CashierContext::None);
    start(STATE_BUY_IN);
    EXPECT_EQ(cashierContext(client.get()), CashierContext::RingBuyIn);
    start(STATE_WAITING_REBUY);
    EXPECT_EQ(cashierContext(client.get()), CashierContext::RingRebuy);
    start(STATE_IN_WAITING_LIST);
    EXPECT_EQ(cashierContext(client.get()), CashierContext::None);
    inGameWindow();
    EXPECT_EQ(cashierContext(client.get()), CashierContext::RingRebuyWindow);
    // The rebuy window is still open here, yet an observer gets no cashier: the session's kind
    // outweighs the state and the window.
    session->setKind(vtl::ActiveSession::RingObserver);
    EXPECT_EQ(cashierContext(client.get()), CashierContext::None);
}

TEST_F(RingCashier, TheAmountWrittenByContext) {
    // The rebuy amount differs from the buy-in's 400, so a context that read the wrong source
    // would be noticed. In the waiting list write is false and the amount is not to be used.
    gameType->setRebuyAmount(250);
    start(STATE_BUY_IN);
    CashierAmount written = cashierAmount(client.get());
    EXPECT_TRUE(written.write);
    EXPECT_EQ(written.amount, 400);
    EXPECT_FALSE(written.clearSecondField);
    inGameWindow();
    EXPECT_EQ(cashierAmount(client.get()).amount, 250);
    start(STATE_IN_WAITING_LIST);
    EXPECT_FALSE(cashierAmount(client.get()).write);
}

TEST_F(RingCashier, ConfirmingTheBuyInChecksTheBalanceFirst) {
    buyInWithBalance(1000);
    // Text that is no number gives 425, and 1001 against a balance of 1000 gives 426. Neither
    // refusal moves the client out of the buy-in. A leading space is accepted, so " 700" returns
    // 0, is stored as 700 and moves the client on to the waiting list.
    EXPECT_EQ(cashierConfirm(client.get(), L"x", L""), 425);
    EXPECT_EQ(cashierConfirm(client.get(), L"1001", L""), 426);
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_EQ(cashierConfirm(client.get(), L" 700", L""), 0);
    EXPECT_EQ(client->getStateId(), STATE_JOIN_WAITING_LIST);
    EXPECT_EQ(stateOf<PGS_BuyIn>(STATE_BUY_IN).getAmount(), 700);
}

TEST_F(RingCashier, ConfirmingElsewhere) {
    start(STATE_WAITING_REBUY);
    EXPECT_EQ(cashierConfirm(client.get(), L"10", L""), 426);  // the balance is not known yet
    start(STATE_RING_GAME_REST);
    auto& rest = current<PGS_RingGameRest>();
    // An accepted confirmation uses up the choice: the request becomes pending and isRebuyChosen
    // turns false. The same call made again gets 428 instead of sending a second request.
    rest.chooseRebuy();
    EXPECT_EQ(cashierConfirm(client.get(), L"200", L""), 0);
    EXPECT_TRUE(rest.isRequestPending());
    EXPECT_FALSE(rest.isRebuyChosen());
    EXPECT_EQ(cashierConfirm(client.get(), L"200", L""), 428);  // one request at a time
    inGameWindow();
    EXPECT_EQ(cashierConfirm(client.get(), L"200", L""), 426);
    // A refused confirmation leaves the window open.
    EXPECT_TRUE(client->isRebuyWindowOpen());
}

// What cancelling does depends on the context: the buy-in closes the session with reason 16, the
// waiting rebuy sends one request and waits for its answer, and the window in the game merely
// closes.
TEST_F(RingCashier, CancellingByContext) {
    EXPECT_FALSE(cashierCancel(nullptr));
    start(STATE_BUY_IN);
    EXPECT_TRUE(cashierCancel(client.get()));
    EXPECT_EQ(session->getCloseReason(), 16);
    start(STATE_WAITING_REBUY);
    // This empties the list of requests, so the count taken after cancelling covers that cancel
    // alone.
    takeRequests();
    cashierCancel(client.get());
    EXPECT_TRUE(current<PGS_WaitingRebuy>().isAnswerPending());
    EXPECT_EQ(takeRequests().size(), 1u);
    inGameWindow();
    cashierCancel(client.get());
    EXPECT_FALSE(client->isRebuyWindowOpen());
}

TEST_F(RingCashier, RefreshAsksForTheAccountAgain) {
    start(STATE_BUY_IN);
    // The count is taken after the start because entering the state may itself ask for the
    // account; only the difference of one belongs to the refresh.
    const size_t asked = token->requested.size();
    cashierRefresh(client.get());
    EXPECT_EQ(token->requested.size(), asked + 1);
}

// The braced lists in the tests fill these by position, so changing the order of the fields would
// silently change what each test expects.
struct ButtonsSeen {
    bool ok, refresh, cancel, keep;
};
void expectButtons(const CashierButtons& b, const ButtonsSeen& seen) {
    EXPECT_EQ(b.ok, seen.ok);
    EXPECT_EQ(b.refresh, seen.refresh);
    EXPECT_EQ(b.cancel, seen.cancel);
    EXPECT_EQ(b.keep, seen.keep);
}

// OK waits for the balance while refresh and cancel are available at once. After answerNoRebuy an
// answer is pending, so cancel goes off too and only refresh remains.
TEST_F(RingCashier, ButtonsFollowTheBalanceAndThePendingAnswer) {
    expectButtons(cashierButtons(nullptr), {false, false, false, false});
    start(STATE_BUY_IN);
    expectButtons(cashierButtons(client.get()), {false, true, true, false});
    token->answer(1, 900);
    expectButtons(cashierButtons(client.get()), {true, true, true, false});
    start(STATE_WAITING_REBUY);
    current<PGS_WaitingRebuy>().answerNoRebuy();
    expectButtons(cashierButtons(client.get()), {false, true, false, false});
    start(STATE_IN_WAITING_LIST);
    expectButtons(cashierButtons(client.get()), {false, false, false, false});
}

TEST_F(RingCashier, AccountLinesOfTheBuyIn) {
    gameType->setDefaultBuyIn(12500);
    buyInWithBalance(2000000);
    std::vector<int> labels;
    for (const CashierLine& line : cashierLines(client.get())) labels.push_back(line.labelId);
    // The order counts as well as the set: the checks below pick lines by index, so index 3 is
    // label 406 and index 4 is label 408.
    EXPECT_EQ(labels, (std::vector<int>{422, 403, 405, 406, 408, 410, 409}));
    const std::vector<CashierLine> lines = cashierLines(client.get());
    EXPECT_EQ(lines[1].value, L"Quick 4");
    // 2000000 / 10000 gives 200.00, and the default buy-in of 12500 gives 1.25 on the next line.
    EXPECT_EQ(lines[3].value, L"$200.00");  // money account: units of 1/10000
    EXPECT_EQ(lines[4].value, L"$1.25");
    EXPECT_EQ(lines[1].at, wxPoint(20, 40));
    // Successive lines lie 18 pixels apart, from 40 to 58, at the same left edge.
    EXPECT_EQ(lines[2].at, wxPoint(20, 58));
    session->setKind(vtl::ActiveSession::RingObserver);
    EXPECT_TRUE(cashierLines(client.get()).empty());
}

TEST_F(RingCashier, AGameNameFromTheServerStaysOnItsLine) {
    // Each line break character becomes one space, and the result is not trimmed: the final
    // carriage return is still there as a trailing space.
    gameType->setName(L"Quick\n4\r");
    buyInWithBalance(2000000);
    EXPECT_EQ(cashierLines(client.get())[1].value, L"Quick 4 ");
}

TEST(CashierAmounts, MoneyOrPointsByTheAccount) {
    // The second argument selects the form: 2 gives money with the amount divided by 10000, 5
    // gives the plain number. A minus sign goes before the dollar sign.
    EXPECT_EQ(accountAmountText(12500, 2), L"$1.25");
    EXPECT_EQ(accountAmountText(12500, 5), L"12500");
    EXPECT_EQ(accountAmountText(-30000, 2), L"-$3.00");
}

class TourCashier : public TourRegisterFixture {};

TEST_F(TourCashier, TheBuyInRegistersWithTheSecondFieldsText) {
    start(STATE_BUY_IN);
    EXPECT_EQ(cashierContext(client.get()), CashierContext::TourBuyIn);
    CashierAmount written = cashierAmount(client.get());
    EXPECT_EQ(written.amount, 1100);
    EXPECT_TRUE(written.clearSecondField);
    EXPECT_FALSE(written.hideSecondField);
    // The refused attempt must send nothing: the list compared at the end holds exactly one
    // registration, the one made after the balance of 5000 arrived.
    EXPECT_EQ(cashierConfirm(client.get(), L"1100", L"lucky"), 427);  // the balance is not known yet
    token->answer(1, 5000);
    EXPECT_EQ(cashierConfirm(client.get(), L"1100", L"lucky"), 0);
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{TourFixture::registration(L"lucky", false)});
}

TEST_F(TourCashier, TheTotalOfCostsNearTheLimitStopsAtIt) {
    // Account 5 shows plain numbers, so the total can be compared with the integer's own text.
    // INT64_MAX + 1 would overflow a signed 64-bit value; the sum has to stay at the maximum
    // instead.
    record->setAccountId(5);
    record->setFirstCost(INT64_MAX);
    record->setSecondCost(1);
    start(STATE_BUY_IN);
    // The text starts empty, so the comparison also fails if no line carries label 416.
    std::wstring total;
    for (const CashierLine& line : cashierLines(client.get()))
        if (line.labelId == 416) total = line.value;
    EXPECT_EQ(total, std::to_wstring(INT64_MAX));
}

TEST_F(TourCashier, TheRebuyWindowKeepsOkAndRefreshAndConfirmsNothing) {
    record->setRebuyEnabled(1);
    record->setRebuyOpen(true);
    record->setRebuyAmount(900);
    start(STATE_GAMING);
    client->openRebuyWindow();
    ASSERT_EQ(cashierContext(client.get()), CashierContext::TourRebuyWindow);
    // This is the one case here with keep set; ok and refresh read false beside it, and only
    // cancel is on.
    expectButtons(cashierButtons(client.get()), {false, false, true, true});
    // Zero does not prove that anything was sent: in this window confirming returns 0 and leaves
    // the request list empty.
    EXPECT_EQ(cashierConfirm(client.get(), L"900", L""), 0);
    EXPECT_TRUE(takeRequests().empty());
    CashierAmount written = cashierAmount(client.get());
    EXPECT_EQ(written.amount, 900);
    EXPECT_FALSE(written.hideSecondField);
    // The record changes while the window is open, and the next cashierAmount call already hides
    // the second field, so the flag is read afresh on each call.
    record->setStarted(1);
    EXPECT_TRUE(cashierAmount(client.get()).hideSecondField);
}

}  // namespace
