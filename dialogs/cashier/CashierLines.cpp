/*
 * Builds the list of labels and values the cashier window shows for a seat, each with its text
 * number and position. cashierLines picks the ring or the tournament builder by the seat's kind,
 * and both add to one vector through a Lines helper that formats amounts for the seat's account
 * and moves down a row at a time. The context from cashierContext chooses the rows, and also
 * guarantees the state object each branch reads. Missing records give empty names, zero amounts or
 * fewer rows.
 */
#include "dialogs/cashier/CashierLines.h"

#include "dialogs/cashier/CashierContext.h"
#include "dialogs/register/RegisterFacts.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/seat/PlayerGameClient.h"
#include "session/tournament/TGS_BuyIn.h"
#include "table/widgets/AmountText.h"
#include "vtl/Saturating.h"
#include "vtl/Text.h"
#include "windows/helpers/WindowHelpers.h"

using namespace registerfacts;

namespace {

// Text numbers in the "mahjong" resources, counted up from the explicit values: kBuyInLabel is
// 408, 409 is skipped because kAmountFieldLabel has it, and kRegisterHeading ends the run at 424,
// just below the confirmation's box numbers. Inserting a name shifts all that follow it up to the
// next explicit value.
enum Label {
    kGameLabel = 403, kTournamentLabel, kAccountLabel, kBalanceLabel, kBalanceUnknown, kBuyInLabel,
    kSecondsLeftLabel = 410, kSecondsUnit, kRebuyLabel, kRebuyChipsLabel, kEntryLabel, kFeeLabel,
    kTotalLabel, kGameRebuyLabel, kTourRebuyLabel, kRebuysDoneLabel, kAnswerPendingLabel,
    kRegisterTextLabel, kBuyInHeading, kRebuyHeading, kRegisterHeading,
    kMoneyAccountName = 437, kPointsAccountName = 438,
};
constexpr int kAmountFieldLabel = 409;
constexpr int kFirstLine = 40;
constexpr int kLineHeight = 18;
constexpr int kLabelColumn = 20;

// Appends to the caller's vector, which must outlive this object. Only text() advances next_, so
// headings and fixed labels take no row and a row left out leaves no gap.
class Lines {
public:
    Lines(std::vector<CashierLine>& lines, int32_t account) : lines_(lines), account_(account) {}
    void heading(int id) { at(id, wxPoint(kLabelColumn, 8)); }
    // Labels of the layout's fields, beside them.
    void at(int id, const wxPoint& place) { lines_.push_back({id, std::wstring(), place}); }
    // One line each: a name from the server cannot run into the next.
    void text(int id, const std::wstring& value) {
        // The first row stands at y 40 and the fourth at 40 + 3 * 18 = 94.
        lines_.push_back({id, vtl::oneEntry(value), wxPoint(kLabelColumn, kFirstLine + next_++ * kLineHeight)});
    }
    void amount(int id, int64_t value) { text(id, accountAmountText(value, account_)); }
    void account() {
        // Any account other than the money account is named as points, matching the formatting in
        // accountAmountText.
        text(kAccountLabel, loadString("mahjong", account_ == kMoneyAccount ? kMoneyAccountName : kPointsAccountName));
    }
    void balance(int64_t value) {
        text(kBalanceLabel, value < 0 ? loadString("mahjong", kBalanceUnknown) : accountAmountText(value, account_));
    }
    void secondsLeft(int32_t seconds) {
        // A negative count means no countdown is running, and then no row is used.
        if (seconds >= 0) text(kSecondsLeftLabel, std::to_wstring(seconds) + loadString("mahjong", kSecondsUnit));
    }

private:
    std::vector<CashierLine>& lines_;
    int32_t account_;
    int next_ = 0;
};

void ringLines(GameClient& client, CashierContext context, std::vector<CashierLine>& out) {
    SafePtr<vtl::GameTypeRecord> gameType = client.getSession()->getGameTypeRecord();
    Lines lines(out, gameType ? gameType->getAccountId() : 0);
    // A ring seat without a cashier context gets the rebuy heading too, followed by just the game
    // and account rows.
    lines.heading(context == CashierContext::RingBuyIn ? kBuyInHeading : kRebuyHeading);
    lines.text(kGameLabel, gameType ? gameType->getName() : std::wstring());
    lines.account();
    if (context == CashierContext::RingBuyIn) {
        auto* buyIn = currentAs<PGS_BuyIn>(client);
        lines.balance(buyIn->getBalance());
        lines.amount(kBuyInLabel, gameType ? gameType->getDefaultBuyIn() : 0);
        lines.secondsLeft(buyIn->getCountdownLeft());
    } else if (context == CashierContext::RingRebuy) {
        auto* rebuy = currentAs<RebuyQuestionState>(client);
        lines.balance(rebuy->getBalance());
        lines.amount(kRebuyLabel, rebuy->getAmount());
        lines.secondsLeft(rebuy->getCountdownLeft());
        // The label is the whole message, so its value stays empty.
        if (rebuy->isAnswerPending()) lines.text(kAnswerPendingLabel, std::wstring());
    } else if (context == CashierContext::RingRebuyWindow) {
        auto* seat = dynamic_cast<PlayerGameClient*>(&client);
        // If the cast fails, -1 makes the balance row show the text for an unknown balance.
        lines.balance(seat ? seat->getAccountBalance() : -1);
        lines.amount(kGameRebuyLabel, gameType ? gameType->getRebuyAmount() : 0);
    }
}

void tourLines(GameClient& client, CashierContext context, std::vector<CashierLine>& out) {
    SafePtr<vtl::TournamentRecord> tournament = client.getSession()->getTournamentRecord();
    Lines lines(out, tournament ? tournament->getAccountId() : 0);
    if (context == CashierContext::TourBuyIn) lines.heading(kRegisterHeading);
    if (context == CashierContext::TourRebuyWindow) lines.heading(kRebuyHeading);
    lines.text(kTournamentLabel, tournament ? tournament->getName() : std::wstring());
    // Without the record only the heading and an empty name remain, as every row below reads from
    // it.
    if (!tournament) return;
    if (context == CashierContext::TourBuyIn) {
        auto* buyIn = currentAs<TGS_BuyIn>(client);
        lines.account();
        lines.balance(buyIn->getBalance());
        lines.amount(kEntryLabel, tournament->getFirstCost());
        lines.amount(kFeeLabel, tournament->getSecondCost());
        // Both costs come from the record, so the sum stops at the limit of the type instead of
        // overflowing.
        lines.amount(kTotalLabel, vtl::saturatingAdd(tournament->getFirstCost(), tournament->getSecondCost()));
        lines.secondsLeft(buyIn->getCountdownLeft());
        // Placed by hand below the amount field's label at y 154, outside the counted rows.
        lines.at(kRegisterTextLabel, wxPoint(kLabelColumn, 182));
    } else if (context == CashierContext::TourRebuyWindow) {
        lines.amount(kTourRebuyLabel, tournament->getRebuyAmount());
        lines.text(kRebuyChipsLabel, std::to_wstring(tournament->getSecondRebuyValue()));
        // Reads as done out of allowed, for example "1 / 3".
        lines.text(kRebuysDoneLabel, std::to_wstring(tournament->getRebuysDone()) + L" / " +
                                         std::to_wstring(tournament->getMaxRebuys()));
    }
}

}  // namespace

std::wstring accountAmountText(int64_t amount, int32_t account) {
    // Only the money account gets the currency form with two decimals; other accounts show the
    // plain amount.
    if (account != kMoneyAccount) return amountText(amount);
    std::wstring text = moneyText(amount, 2);
    // Money below zero reads "-$3.00".
    if (text.compare(0, 2, L"$-") == 0) text.replace(0, 2, L"-$");
    return text;
}

std::vector<CashierLine> cashierLines(GameClient* client) {
    std::vector<CashierLine> lines;
    if (!isSeat(client)) return lines;
    const CashierContext context = cashierContext(client);
    if (kindOf(*client) == vtl::ActiveSession::RingSeat)
        ringLines(*client, context, lines);
    else
        tourLines(*client, context, lines);
    // Added only when there is something to confirm; a seat without a context shows its rows but
    // no label for the amount field.
    if (context != CashierContext::None) lines.push_back({kAmountFieldLabel, std::wstring(), wxPoint(kLabelColumn, 154)});
    return lines;
}
