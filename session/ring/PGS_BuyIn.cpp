/*
 * Holds the user at the buy-in of a ring game until an amount is chosen or the window ends.
 * prepare resets the countdown and balance, and onEnter starts the timer, asks for the balance and
 * begins watching the game type. buyIn stores the amount and moves the session on to joining;
 * cancelling, running out of time or an unusable account closes the client instead.
 */
#include "session/ring/PGS_BuyIn.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/RingMessages.h"
#include "session/seat/SeatRequests.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/UserInfo.h"

namespace {

constexpr int32_t kTimeoutTag = 0;

// Close reasons of the buy-in.

SafePtr<vtl::GameTypeRecord> lobbyGameType(const GameClient& client) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    return lobby ? lobby->getGameType(sessionGameTypeId(client)) : SafePtr<vtl::GameTypeRecord>();
}

}  // namespace

PGS_BuyIn::PGS_BuyIn(GameClient& client, int32_t id)
    : GameState(client, id),
      account_(client, -1, [this] { onAccountUpdate(); }),
      countdown_([this] { getClient().update(UPDATE_TICK); }) {}

PGS_BuyIn::~PGS_BuyIn() = default;

bool PGS_BuyIn::buyIn(int64_t amount) {
    // A call that comes after the state has been left is refused and does not change the amount.
    if (!isCurrent()) return false;
    amount_ = amount;
    setSessionState(STATE_JOIN_WAITING_LIST);
    return true;
}

void PGS_BuyIn::cancel() { getClient().close(CloseReason::Left, std::wstring()); }

void PGS_BuyIn::refreshBalance() {
    // Views are told only when refresh reports success.
    if (account_.refresh()) getClient().update(UPDATE_REFRESH);
}

void PGS_BuyIn::setBalance(int64_t balance) {
    account_.balance = balance;
    getClient().update(UPDATE_REFRESH);
}

void PGS_BuyIn::deleteViews() {
    account_.stopWatching();
    gameTypeView_.reset();
}

void PGS_BuyIn::prepare() {
    deleteViews();
    countdown_.set(kWindowSeconds);
    // Keeps the countdown from running until onEnter starts it.
    countdown_.stop();
    account_.balance = -1;
    account_.requestedSerial = -1;
}

void PGS_BuyIn::onEnter(GameState*) {
    startTimer(kWindowMs, kTimeoutTag);
    // A negative amount means none has been chosen; an earlier choice is kept. Without a game type
    // record the amount stays negative.
    if (amount_ < 0) {
        if (SafePtr<vtl::GameTypeRecord> gameType = requireGameType(getClient(), "default buy-in"))
            amount_ = gameType->getDefaultBuyIn();
    }
    countdown_.start();
    refreshBalance();
    // Made anew on each entry, because deleteViews drops it on leaving. The record gets the bare
    // pointer, while gameTypeView_ owns the view.
    gameTypeView_.reset(new BuyInGameTypeView([this] { onGameTypeUpdate(); }));
    if (SafePtr<vtl::GameTypeRecord> record = lobbyGameType(getClient())) {
        record->addView(gameTypeView_.get());
        waitingFigure_ = record->getWaitingFigure();
    }
}

void PGS_BuyIn::onLeave(GameState*) {
    // Set before the tick, so that views reading the countdown find it ended.
    countdown_.left = -1;
    getClient().update(UPDATE_TICK);
    countdown_.stop();
    deleteViews();
}

void PGS_BuyIn::onTimeout(int32_t tag) {
    if (tag == kTimeoutTag) getClient().close(CloseReason::Left, std::wstring());
}

void PGS_BuyIn::onGameTypeUpdate() {
    if (SafePtr<vtl::GameTypeRecord> record = lobbyGameType(getClient())) {
        waitingFigure_ = record->getWaitingFigure();
        getClient().update(UPDATE_REFRESH);
    }
}

void PGS_BuyIn::onAccountUpdate() {
    int32_t account = 0;
    // A negative serial means no balance has been asked for, so account updates are ignored until
    // there is a request and its answer.
    if (account_.requestedSerial < 0 || !account_.answered(account)) return;
    vtl::UserInfo* user = hostUserInfo();
    const int32_t state = user->getAccountState(account);
    // States 0 and 2 close as AccountClosed. State 1 shows the balance unless it is negative,
    // which closes as AccountUnusable, as does any other state.
    if (state == 0 || state == 2) {
        getClient().close(CloseReason::AccountClosed, std::wstring());
    } else if (state == 1) {
        const int64_t balance = user->getBalance(account);
        if (balance >= 0)
            setBalance(balance);
        else
            getClient().close(CloseReason::AccountUnusable, std::wstring());
    } else {
        getClient().close(CloseReason::AccountUnusable, std::wstring());
    }
}

int PGS_BuyIn::process(const vtl::Message& message) {
    if (message.getType() != MSG_JOIN_REPLY) return MSG_IGNORED;
    FieldReader in(message, "join reply");
    // Stored for a refusal too, which leaves the session in its present state and still counts as
    // handled.
    joinResult_ = in.byte(1);
    if (isJoinAccepted(joinResult_)) {
        // A reply to a join that timed out still seats the user: keep the chips it brings.
        setSessionChips(getClient(), in.int64(3));
        setSessionState(STATE_IN_WAITING_LIST);
    }
    return MSG_DONE;
}
