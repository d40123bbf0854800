/*
 * Holds the rebuy question put to the seats between two games. prepare() resets everything,
 * processQuestion() records who is asked and starts the countdown, an answer goes out through
 * sendRebuyRequest() with fields filled by the derived state, and processResult() reports the
 * outcome and allows another answer. The balance is fetched alongside through AccountBalance,
 * whose updates only lead to a redraw.
 */
#include "session/seat/RebuyQuestionState.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatRequests.h"

namespace {
constexpr int32_t kReplyTag = 0;
constexpr int32_t kQuestionSeconds = 30;
}  // namespace

RebuyQuestionState::RebuyQuestionState(GameClient& client, int32_t id)
    : GameState(client, id),
      account_(client, 0, [this] { onAccountUpdate(); }),
      countdown_([this] { getClient().update(UPDATE_TICK); }) {
    countdown_.total = kQuestionSeconds;
}

RebuyQuestionState::~RebuyQuestionState() = default;

bool RebuyQuestionState::isSeatAsked(int32_t seat) const {
    return seat >= 0 && seat < static_cast<int32_t>(asked_.size()) && asked_[seat];
}

bool RebuyQuestionState::isAskedToRebuy() const { return isSeatAsked(getClient().getMySeat()); }

void RebuyQuestionState::refreshBalance() {
    if (account_.refresh()) getClient().update(UPDATE_REFRESH);
}

void RebuyQuestionState::onAccountUpdate() {
    int32_t account = 0;
    if (!account_.answered(account)) return;
    if (account_.readBalance(account)) getClient().update(UPDATE_REFRESH);
}

void RebuyQuestionState::prepare() {
    account_.stopWatching();
    asked_.fill(false);
    answerPending_ = false;
    amount_ = -1;
    account_.balance = -1;
    account_.requestedSerial = 0;
    countdown_.stop();
    countdown_.set(-1);
    lastResult_ = 0;
}

void RebuyQuestionState::onLeave(GameState*) {
    // The countdown is marked as not running and the record dropped before update(), so views
    // redrawn by it find neither.
    countdown_.left = -1;
    getClient().setGameOverRecord(GameOverRecordPtr());
    getClient().update(UPDATE_TICK);
    countdown_.stop();
    account_.stopWatching();
}

bool RebuyQuestionState::sendRebuyRequest(int64_t amount) {
    return sendSessionRequest(getClient(), MSG_REBUY_REQUEST,
                              [&](vtl::Message& request) { fillRebuyRequest(request, amount); });
}

bool RebuyQuestionState::answerRebuy(int64_t amount) {
    // The pending flag is set only after a successful send, so a request that could not go out may
    // be tried again.
    if (answerPending_ || !sendRebuyRequest(amount)) return false;
    amount_ = amount;
    answerPending_ = true;
    startTimer(kReplyMs, kReplyTag);
    getClient().update(UPDATE_REFRESH);
    return true;
}

void RebuyQuestionState::answerNoRebuy() {
    // Declining starts no reply timer and leaves the amount as it was; only a result or prepare()
    // clears the pending flag.
    if (answerPending_ || !sendRebuyRequest(kNoRebuy)) return;
    answerPending_ = true;
    getClient().update(UPDATE_REFRESH);
}

void RebuyQuestionState::onTimeout(int32_t tag) {
    if (tag != kReplyTag) return;
    getClient().setClientAction(
        ClientActionPtr(new RebuyAction(getClient().getMySeat(), true, true)));
}

bool RebuyQuestionState::accept(const vtl::Message&, int match) {
    return matchHasNoSessionBits(match);
}

int RebuyQuestionState::processQuestion(const vtl::Message& message) {
    FieldReader in(message, "rebuy question");
    const vtl::Bytes seats = in.bytes(3);
    // A zero byte means the seat is asked, and so does a missing one: the bytes 1, 0 leave seat 0
    // alone and ask seats 1, 2 and 3.
    for (size_t seat = 0; seat < asked_.size(); ++seat)
        asked_[seat] = seat >= seats.size() || seats[seat] == 0;
    // left is -1 after prepare(), so the first question starts the countdown; a repeated one
    // updates the seats without restarting a countdown under way.
    if (countdown_.left < 0) {
        countdown_.set(in.byte(15));
        countdown_.start();
    }
    getClient().update(UPDATE_REFRESH);
    return MSG_DONE;
}

int RebuyQuestionState::processResult(const vtl::Message& message) {
    FieldReader in(message, "rebuy result");
    lastResult_ = in.byte(6);
    // The answer is here, so the reply timer must not report a failure any more.
    stopTimer();
    GameClient& client = getClient();
    if (lastResult_ == 0) {
        client.setClientAction(ClientActionPtr(new RebuyAction(client.getMySeat(), false, true)));
    } else if (lastResult_ != kSilentResult) {
        SafePtr<RebuyAction> action(new RebuyAction(client.getMySeat(), true, true));
        action->result = lastResult_;
        client.setClientAction(action);
    }
    // This holds for the silent result too: the user can answer again.
    answerPending_ = false;
    client.update(UPDATE_REFRESH);
    return MSG_DONE;
}
