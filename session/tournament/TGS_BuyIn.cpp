/*
 * Runs the timed buy-in, either with tickets or paid. onEnter picks the path: the ticket path asks
 * for the ticket count, while beginBuyIn works out the entry amount, requests the balance and
 * watches the tournament type. Balance and type changes come back through two views whose
 * callbacks refresh the client. Registering moves on to the registering state, which reads the
 * text and the ticket flag from this object, so both must outlive onLeave.
 */
#include "session/tournament/TGS_BuyIn.h"

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TourSteps.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/Saturating.h"
#include "vtl/UserInfo.h"

namespace {
constexpr int32_t kAccountUsable = 1;
constexpr int32_t kTournamentSelector = 1;
constexpr int32_t kSeriesSelector = 2;
}  // namespace

TGS_BuyIn::TGS_BuyIn(GameClient& client, int32_t id)
    : GameState(client, id), countdown_([this] { getClient().update(UPDATE_TICK); }) {}

TGS_BuyIn::~TGS_BuyIn() = default;

int32_t TGS_BuyIn::accountId() const {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(getClient());
    return record ? record->getAccountId() : 0;
}

void TGS_BuyIn::deleteViews() {
    // Both views call back into this object through a captured `this`, so they are dropped when
    // the state is left as well as when it is prepared.
    accountView_.reset();
    typeView_.reset();
}

void TGS_BuyIn::prepare() {
    deleteViews();
    countdown_.set(kWindowSeconds);
    countdown_.stop();
    // Here -1 means not known yet, for the balance, the account serial and the tickets alike. The
    // entry amount is not reset, so an amount once worked out stays.
    balance_ = -1;
    accountSerial_ = -1;
    registerText_.clear();
    tickets_ = -1;
    ticketMode_ = false;
}

void TGS_BuyIn::startWindow() {
    // The timer ends the state through onTimeout; the countdown beside it covers the same 30
    // seconds for display.
    startTimer(kWindowMs, kWindowTag);
    countdown_.start();
}

void TGS_BuyIn::onEnter(GameState*) {
    if (takesTickets(getClient())) {
        // Set before the query, because process ignores a ticket answer outside ticket mode.
        ticketMode_ = true;
        startWindow();
        queryBuyIn();
    } else {
        beginBuyIn();
    }
}

void TGS_BuyIn::beginBuyIn() {
    if (!isCurrent()) return;
    countdown_.set(kWindowSeconds);
    ticketMode_ = false;
    countdown_.stop();
    registerText_.clear();
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(getClient());
    // Worked out once: costs of 1000 and 100 give 1100. Without a record it stays -1, and the next
    // call tries again.
    if (entryAmount_ < 0 && record) entryAmount_ = vtl::saturatingAdd(record->getFirstCost(), record->getSecondCost());
    refreshBalance();
    typeView_.reset(new TourTypeView([this] { refreshTypeValue(); }));
    SafePtr<vtl::TournamentState> type;
    if (findTournamentType(type)) {
        type->addView(typeView_.get());
        typeValue_ = type->getValue();
    }
    startWindow();
    getClient().update(UPDATE_REFRESH);
}

bool TGS_BuyIn::findTournamentType(SafePtr<vtl::TournamentState>& type) const {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(getClient());
    if (!lobby || !record) return false;
    // A record with a series but no tournament of its own is looked up by series: series 7 with
    // tournament 0 searches for 7 as a series, series 7 with tournament 12 searches for 12 as a
    // tournament.
    const bool series = record->getSeriesID() > 0 && record->getTourID() < 1;
    const bool found = series ? lobby->getTournamentType(type, record->getSeriesID(), kSeriesSelector)
                              : lobby->getTournamentType(type, record->getTourID(), kTournamentSelector);
    return found && type;
}

void TGS_BuyIn::refreshTypeValue() {
    SafePtr<vtl::TournamentState> type;
    if (!findTournamentType(type)) return;
    typeValue_ = type->getValue();
    getClient().update(UPDATE_REFRESH);
}

void TGS_BuyIn::queryBuyIn() { queryTickets(getClient(), tickets_); }

void TGS_BuyIn::refreshBalance() {
    const int64_t before = balance_;
    balance_ = -1;
    vtl::UserInfo* user = hostUserInfo();
    if (!user) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no user info for the tournament's balance";
    } else {
        // Keeps the serial of this request so that onAccountUpdate can tell its answer from older
        // account data. The view is added once and serves later refreshes too.
        accountSerial_ = user->requestAccount(accountId());
        if (!accountView_) {
            accountView_.reset(new TourAccountView([this] { onAccountUpdate(); }));
            user->addView(accountView_.get());
        }
    }
    // Refreshes only when a known balance has just been withdrawn. On the first call there was
    // none, and beginBuyIn sends its own refresh.
    if (before != -1) getClient().update(UPDATE_REFRESH);
}

void TGS_BuyIn::onAccountUpdate() {
    vtl::UserInfo* user = hostUserInfo();
    const int32_t account = accountId();
    // Skips data older than the request: after serial 5, an account still at 4 is ignored and one
    // at 5 is taken. A negative serial means that nothing was requested.
    if (!user || accountSerial_ < 0 || user->getAccountSerial(account) < accountSerial_) return;
    const int32_t state = user->getAccountState(account);
    if (state == 0 || state == 2) {
        getClient().close(CloseReason::AccountClosed, std::wstring());
        return;
    }
    const int64_t balance = user->getBalance(account);
    // A usable account with a negative balance falls through and closes the client as unusable,
    // like the remaining states.
    if (state == kAccountUsable && balance >= 0) {
        balance_ = balance;
        getClient().update(UPDATE_REFRESH);
        return;
    }
    getClient().close(CloseReason::AccountUnusable, std::wstring());
}

bool TGS_BuyIn::registerWithTicket() {
    if (!isCurrent() || !ticketMode_) return false;
    setSessionState(STATE_REGISTERING);
    return true;
}

bool TGS_BuyIn::registerWith(const std::wstring& text) {
    if (!isCurrent()) return false;
    // Stored before the state change, since the registering state picks the text up on entry.
    registerText_ = text;
    setSessionState(STATE_REGISTERING);
    return true;
}

void TGS_BuyIn::onTimeout(int32_t tag) {
    if (tag == kWindowTag) getClient().close(CloseReason::Left, std::wstring());
}

void TGS_BuyIn::onLeave(GameState*) {
    // Written before the tick update, so that whoever reads the countdown on that update sees -1
    // rather than the last second.
    countdown_.left = -1;
    getClient().update(UPDATE_TICK);
    countdown_.stop();
    deleteViews();
    if (ticketMode_) return;
    // Requests the paid path's account once more. The view is already gone, so this state does not
    // handle the answer.
    if (vtl::UserInfo* user = hostUserInfo()) user->requestAccount(accountId());
}

int TGS_BuyIn::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_BUY_IN_ANSWER:
        // Once the paid buy-in has begun, a late ticket answer no longer changes the count.
        if (!ticketMode_) return MSG_IGNORED;
        takeTickets(getClient(), message, tickets_);
        return MSG_DONE;
    case MSG_REGISTRATION_REPLY:
        // A reply can still arrive here after the registering state has timed out and returned to
        // the buy-in.
        replyCode_ = takeRegistrationReply(*this, message);
        return MSG_DONE;
    default: return MSG_IGNORED;
    }
}
