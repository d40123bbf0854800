/*
 * Runs the rebuy offered during play and keeps the balance shown for it. Opening the window starts
 * its timer and a balance refresh, whose answer arrives through onAccountUpdate(). requestRebuy()
 * sends the request and starts the reply wait; a rebuy result, a rebuy question or the timeout
 * ends it, and each is reported as a RebuyAction. Window and wait are separate: closing the window
 * leaves a pending request waiting.
 */
#include "session/seat/PlayerGameClient.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/MessageKey.h"
#include "session/core/ReplyTimer.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatRequests.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

// The wait for the result of an in-game rebuy request.
class RebuyReplyTimer : public ReplyTimer {
public:
    explicit RebuyReplyTimer(PlayerGameClient& client)
        : ReplyTimer([&client] { client.onRebuyTimeout(); }) {}
};

// The time the rebuy window stays open.
class RebuyWindowTimer : public vtl::Timer {
public:
    static constexpr int kTimerId = 12;
    explicit RebuyWindowTimer(PlayerGameClient& client)
        : vtl::Timer([&client](vtl::Timer&) { client.onRebuyWindowTimeout(); }, kTimerId) {}
};

namespace {

// A window timer may be dropped from inside its own handler: stop it at once
// and let the event loop release it once the handler has returned.
void retire(std::unique_ptr<RebuyWindowTimer>& timer) {
    if (!timer) return;
    timer->stop();
    // The empty callback shares ownership, so after this function returns it holds the last
    // reference and the timer dies with it.
    std::shared_ptr<RebuyWindowTimer> stopped(timer.release());
    vtl::postToLoop([stopped] {});
}

}  // namespace

PlayerGameClient::PlayerGameClient(GameManager* owner, vtl::ActiveSession* session, int32_t mode)
    : GameClient(owner, session, mode), account_(*this, 0, [this] { onAccountUpdate(); }) {}

PlayerGameClient::~PlayerGameClient() {
    // The view and both timers call back into this client, so they are dropped before its members
    // are destroyed.
    account_.stopWatching();
    replyTimer_.reset();
    windowTimer_.reset();
}

bool PlayerGameClient::canRebuy() {
    const int32_t id = getStateId();
    return id == STATE_GAMING || id == STATE_REST;
}

bool PlayerGameClient::isRebuyWindowTimerRunning() const {
    return windowTimer_ && windowTimer_->isRunning();
}

void PlayerGameClient::refreshAccount() {
    if (account_.refresh()) update(UPDATE_REFRESH);
}

void PlayerGameClient::onAccountUpdate() {
    int32_t account = 0;
    // The view reports every update of the user information; those before the requested answer are
    // ignored.
    if (!account_.answered(account)) return;
    if (account_.readBalance(account)) update(UPDATE_REFRESH);
}

void PlayerGameClient::openRebuyWindow() {
    // Opening a window whose timer exists refreshes the balance again but does not prolong the 45
    // s.
    if (!windowTimer_) {
        windowTimer_.reset(new RebuyWindowTimer(*this));
        windowTimer_->start(kRebuyWindowMs, true);
    }
    rebuyWindowOpen_ = true;
    refreshAccount();
    update(UPDATE_REFRESH);
}

void PlayerGameClient::closeRebuyWindow() {
    account_.stopWatching();
    retire(windowTimer_);
    // The balance is reset before update(), so that views redrawn by it no longer find the old
    // figure.
    account_.balance = -1;
    rebuyWindowOpen_ = false;
    update(UPDATE_REFRESH);
}

void PlayerGameClient::onRebuyWindowTimeout() {
    retire(windowTimer_);
    closeRebuyWindow();
}

void PlayerGameClient::onStateChanged(int32_t, int32_t) {
    // A move between Gaming and Rest keeps the window open.
    if (rebuyWindowOpen_ && !canRebuy()) closeRebuyWindow();
}

bool PlayerGameClient::requestRebuy(int64_t amount) {
    if (rebuyPending_ || !canRebuy()) return false;
    const bool sent = sendSessionRequest(*this, MSG_REBUY_REQUEST, [&](vtl::Message& request) {
        request.setInt32(0, 1);
        fillRebuyTarget(request);
        request.setInt64(3, sessionSessionId(*this));
        request.setInt64(5, amount);
        // The result brings this code back in field 9, where onRebuyResult() looks for it.
        request.setInt32(6, kInGameRebuyCode);
    });
    if (!sent) return false;
    beginRebuyWait();
    update(UPDATE_REFRESH);
    return true;
}

void PlayerGameClient::fillRebuyTarget(vtl::Message& request) {
    request.setInt32(2, sessionGameTypeId(*this));
}

void PlayerGameClient::beginRebuyWait() {
    rebuyPending_ = true;
    if (!replyTimer_) replyTimer_.reset(new RebuyReplyTimer(*this));
    replyTimer_->start(kRebuyReplyMs);
}

void PlayerGameClient::onRebuyTimeout() {
    // Only the flag is cleared. This runs inside the reply timer's own callback, where
    // endRebuyWait() would destroy that timer; the next beginRebuyWait() uses it again.
    if (!rebuyPending_) return;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Rebuy timeout !";
    rebuyPending_ = false;
    setClientAction(ClientActionPtr(new RebuyAction(getMySeat(), true, false)));
}

void PlayerGameClient::endRebuyWait() {
    rebuyPending_ = false;
    replyTimer_.reset();
}

int PlayerGameClient::onMessage(const vtl::Message& message, int match) {
    const int16_t type = message.getType();
    switch (type) {
    case MSG_AWARD_NOTICE: {
        FieldReader in(message, "award notification");
        setClientAction(ClientActionPtr(new AwardAction(in.wideText(10), in.wideText(0))));
        return MSG_DONE;
    }
    case MSG_REBUY_RESULT: return onRebuyResult(message, match);
    case MSG_REBUY_QUESTION: return onRebuyQuestion(message, match);
    default:
        // Of the types not handled above, 199 still goes to the base class, while 200 and up are
        // skipped.
        if (type >= 200) return MSG_SKIP;
        return GameClient::onMessage(message, match);
    }
}

int PlayerGameClient::onRebuyResult(const vtl::Message& message, int match) {
    if (!matchHasNoSessionBits(match)) return MSG_SKIP;
    FieldReader in(message, "rebuy result");
    // A result without the in-game code belongs to another request, so the wait here goes on
    // untouched.
    if (!in.has(9) || in.int32(9) != kInGameRebuyCode) return MSG_STATE_CHANGED;
    // 0 means the rebuy went through, and the action carries the user's nickname; another value
    // marks the action as failed and is passed on as its result.
    const uint8_t result = in.byte(6);
    SafePtr<RebuyAction> action(new RebuyAction(getMySeat(), result != 0, false));
    if (result != 0)
        action->result = result;
    else
        action->text = userNickname();
    setClientAction(action);
    endRebuyWait();
    return MSG_DONE;
}

int PlayerGameClient::onRebuyQuestion(const vtl::Message& message, int match) {
    if (!matchHasNoSessionBits(match)) return MSG_SKIP;
    const int32_t id = getStateId();
    if (id == STATE_WAITING_REBUY || id == STATE_GAME_OVER) return MSG_STATE_CHANGED;
    FieldReader in(message, "rebuy question");
    SafePtr<RebuyAction> action(new RebuyAction(getMySeat(), false, false));
    action->text = in.wideText(6);
    setClientAction(action);
    // The question also settles a request that is still waiting, so its timeout can no longer
    // report a failure.
    endRebuyWait();
    // Only the timeout is dropped; the window stays open until closeRebuyWindow() is called.
    retire(windowTimer_);
    return MSG_DONE;
}
