/*
 * Works out from a seat's kind, its current state and its rebuy window what the cashier can do,
 * and carries out the window's actions to match. cashierContext makes the decision; the functions
 * that fill, confirm, refresh, cancel and enable ask it afresh on each call, so nothing is
 * remembered here between calls. A context that rests on a state is given only after currentAs has
 * found that state's object, which is why the switches use the pointer without testing it again.
 */
#include "dialogs/cashier/CashierContext.h"

#include "dialogs/register/RegisterAmount.h"
#include "dialogs/register/RegisterFacts.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/seat/PlayerGameClient.h"
#include "session/tournament/TGS_BuyIn.h"

using namespace registerfacts;

namespace {

constexpr int kNotANumber = 425;
constexpr int kAboveRingBalance = 426;
constexpr int kAboveTourBalance = 427;
constexpr int kRefused = 428;

int refusedUnless(bool done) { return done ? 0 : kRefused; }

PlayerGameClient* seatOf(GameClient* client) { return dynamic_cast<PlayerGameClient*>(client); }

}  // namespace

bool isSeat(GameClient* client) {
    // Null gets kind -1 and so counts as no seat; callers rely on this, as they dereference the
    // client right after the test.
    const int32_t kind = client ? kindOf(*client) : -1;
    return kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::TournamentSeat;
}

CashierContext cashierContext(GameClient* client) {
    if (!isSeat(client)) return CashierContext::None;
    const bool ring = kindOf(*client) == vtl::ActiveSession::RingSeat;
    const int32_t state = client->getStateId();
    if (ring && state == STATE_BUY_IN && currentAs<PGS_BuyIn>(*client)) return CashierContext::RingBuyIn;
    if (ring && state == STATE_WAITING_REBUY && currentAs<RebuyQuestionState>(*client))
        return CashierContext::RingRebuy;
    // The order decides when two cases hold at once: a ring seat's buy-in or rebuy question wins
    // over an open rebuy window, while for a tournament seat the open window wins over the buy-in.
    if (client->isRebuyWindowOpen()) return ring ? CashierContext::RingRebuyWindow : CashierContext::TourRebuyWindow;
    if (!ring && state == STATE_BUY_IN && currentAs<TGS_BuyIn>(*client)) return CashierContext::TourBuyIn;
    return CashierContext::None;
}

CashierAmount cashierAmount(GameClient* client) {
    CashierAmount written;
    // Holds for every context but None, which takes it back below. A missing record still writes
    // the field, with amount 0.
    written.write = true;
    switch (cashierContext(client)) {
    case CashierContext::RingBuyIn: written.amount = currentAs<PGS_BuyIn>(*client)->getAmount(); break;
    case CashierContext::RingRebuy: written.amount = currentAs<RebuyQuestionState>(*client)->getAmount(); break;
    case CashierContext::RingRebuyWindow: {
        SafePtr<vtl::GameTypeRecord> gameType = client->getSession()->getGameTypeRecord();
        written.amount = gameType ? gameType->getRebuyAmount() : 0;
        break;
    }
    case CashierContext::TourBuyIn:
        written.amount = currentAs<TGS_BuyIn>(*client)->getEntryAmount();
        written.clearSecondField = true;
        break;
    case CashierContext::TourRebuyWindow: {
        SafePtr<vtl::TournamentRecord> tournament = client->getSession()->getTournamentRecord();
        written.amount = tournament ? tournament->getRebuyAmount() : 0;
        written.clearSecondField = true;
        written.hideSecondField = tournament && tournament->getStarted() != 0;
        break;
    }
    case CashierContext::None: written.write = false; break;
    }
    return written;
}

int cashierConfirm(GameClient* client, const std::wstring& amountText, const std::wstring& secondText) {
    if (!isSeat(client)) return 0;
    int64_t amount = 0;
    // Parsed before the context is looked at, so text that is no number answers 425 for any seat
    // and nothing is sent.
    if (!parseAmount(amountText, amount)) return kNotANumber;
    // Tested ahead of the switch because no context stands for this state. The amount is not
    // compared with a balance here, and the rebuy choice is cleared whether or not the request
    // went out.
    if (kindOf(*client) == vtl::ActiveSession::RingSeat && client->getStateId() == STATE_RING_GAME_REST) {
        auto* rest = currentAs<PGS_RingGameRest>(*client);
        if (!rest) return kRefused;
        const bool sent = rest->requestRebuy(amount);
        rest->clearRebuyChoice();
        return refusedUnless(sent);
    }
    switch (cashierContext(client)) {
    case CashierContext::RingBuyIn: {
        auto* buyIn = currentAs<PGS_BuyIn>(*client);
        // The whole balance may be used: with 300 in the account, 300 goes on to buyIn and 301
        // answers 426. A balance below zero, meaning not known, turns down even an amount of 0.
        return amount > buyIn->getBalance() ? kAboveRingBalance : refusedUnless(buyIn->buyIn(amount));
    }
    case CashierContext::RingRebuy: {
        auto* rebuy = currentAs<RebuyQuestionState>(*client);
        return amount > rebuy->getBalance() ? kAboveRingBalance : refusedUnless(rebuy->answerRebuy(amount));
    }
    case CashierContext::RingRebuyWindow: {
        PlayerGameClient* seat = seatOf(client);
        if (!seat) return kRefused;
        // Returns before closeRebuyWindow, so the rebuy window stays open for a smaller amount;
        // once a request has been tried the window closes, even if the request was refused.
        if (amount > seat->getAccountBalance()) return kAboveRingBalance;
        const bool sent = seat->requestRebuy(amount);
        client->closeRebuyWindow();
        return refusedUnless(sent);
    }
    case CashierContext::TourBuyIn: {
        auto* buyIn = currentAs<TGS_BuyIn>(*client);
        // The typed amount serves only for the balance check; what registerWith receives is the
        // text of the second field.
        return amount > buyIn->getBalance() ? kAboveTourBalance : refusedUnless(buyIn->registerWith(secondText));
    }
    case CashierContext::TourRebuyWindow:
    case CashierContext::None: return 0;
    }
    return 0;
}

void cashierRefresh(GameClient* client) {
    switch (cashierContext(client)) {
    case CashierContext::RingBuyIn: currentAs<PGS_BuyIn>(*client)->refreshBalance(); break;
    case CashierContext::RingRebuy: currentAs<RebuyQuestionState>(*client)->refreshBalance(); break;
    case CashierContext::RingRebuyWindow:
        // The same condition enables the REFRESH button in cashierButtons, so keep the two in
        // step.
        if (PlayerGameClient* seat = seatOf(client))
            if (seat->canRefreshAccount()) seat->refreshAccount();
        break;
    case CashierContext::TourBuyIn: currentAs<TGS_BuyIn>(*client)->refreshBalance(); break;
    case CashierContext::TourRebuyWindow:
    case CashierContext::None: break;
    }
}

bool cashierCancel(GameClient* client) {
    if (!client) return false;
    switch (cashierContext(client)) {
    case CashierContext::RingBuyIn: currentAs<PGS_BuyIn>(*client)->cancel(); break;
    case CashierContext::TourBuyIn: client->close(CloseReason::Left, std::wstring()); break;
    case CashierContext::RingRebuy: currentAs<RebuyQuestionState>(*client)->answerNoRebuy(); break;
    case CashierContext::RingRebuyWindow:
    case CashierContext::TourRebuyWindow: client->closeRebuyWindow(); break;
    case CashierContext::None: break;
    }
    // True for any client, even when the context was None and nothing was cancelled.
    return true;
}

CashierButtons cashierButtons(GameClient* client) {
    CashierButtons buttons;
    switch (cashierContext(client)) {
    case CashierContext::RingBuyIn:
        // A balance below zero is one not known yet, so OK waits for it; a balance of 0 already
        // enables OK.
        buttons.ok = currentAs<PGS_BuyIn>(*client)->getBalance() >= 0;
        buttons.refresh = buttons.cancel = true;
        break;
    case CashierContext::RingRebuy: {
        auto* rebuy = currentAs<RebuyQuestionState>(*client);
        // While an answer is pending both OK and CANCEL are off, so the question cannot be
        // answered twice from these buttons; REFRESH stays on.
        buttons.ok = rebuy->getBalance() >= 0 && !rebuy->isAnswerPending();
        buttons.refresh = true;
        buttons.cancel = !rebuy->isAnswerPending();
        break;
    }
    case CashierContext::RingRebuyWindow: {
        PlayerGameClient* seat = seatOf(client);
        buttons.ok = seat && seat->getAccountBalance() >= 0;
        buttons.refresh = seat && seat->canRefreshAccount();
        buttons.cancel = true;
        break;
    }
    case CashierContext::TourBuyIn:
        buttons.ok = currentAs<TGS_BuyIn>(*client)->getBalance() >= 0;
        buttons.refresh = buttons.cancel = true;
        break;
    case CashierContext::TourRebuyWindow:
        // With keep set, the false values left in ok and refresh are not to be applied; only
        // cancel counts.
        buttons.keep = true;
        buttons.cancel = true;
        break;
    case CashierContext::None: break;
    }
    return buttons;
}
