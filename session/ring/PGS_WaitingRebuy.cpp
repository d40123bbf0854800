#include "session/ring/PGS_WaitingRebuy.h"

#include "model/FieldReader.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/ring/RingActions.h"
#include "session/ring/RingMessages.h"
#include "session/ring/RingRequests.h"
#include "session/core/StateIds.h"
#include "session/ring/WaitingReplies.h"

namespace {
constexpr int32_t kReplyTag = 0;
constexpr int32_t kQuestionSeconds = 30;
// A rebuy result the server gives without a client action.
constexpr uint8_t kSilentResult = 2;
}  // namespace

PGS_WaitingRebuy::PGS_WaitingRebuy(GameClient& client, int32_t id)
    : GameState(client, id),
      account_(client, 0, [this] { onAccountUpdate(); }),
      countdown_([this] { getClient().update(UPDATE_TICK); }) {
    countdown_.total = kQuestionSeconds;
}

PGS_WaitingRebuy::~PGS_WaitingRebuy() = default;

bool PGS_WaitingRebuy::isSeatAsked(int32_t seat) const {
    return seat >= 0 && seat < static_cast<int32_t>(asked_.size()) && asked_[seat];
}

bool PGS_WaitingRebuy::isAskedToRebuy() const { return isSeatAsked(getClient().getMySeat()); }

void PGS_WaitingRebuy::refreshBalance() {
    if (account_.refresh()) getClient().update(UPDATE_REFRESH);
}

void PGS_WaitingRebuy::onAccountUpdate() {
    int32_t account = 0;
    if (!account_.answered(account)) return;
    if (account_.readBalance(account)) getClient().update(UPDATE_REFRESH);
}

void PGS_WaitingRebuy::prepare() {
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

void PGS_WaitingRebuy::onEnter(GameState*) {
    if (amount_ < 0) {
        if (SafePtr<vtl::GameTypeRecord> gameType = requireGameType(getClient(), "default rebuy"))
            amount_ = gameType->getDefaultBuyIn();
    }
    refreshBalance();
}

void PGS_WaitingRebuy::onLeave(GameState*) {
    countdown_.left = -1;
    getClient().setGameOverRecord(GameOverRecordPtr());
    getClient().update(UPDATE_TICK);
    countdown_.stop();
    account_.stopWatching();
}

void PGS_WaitingRebuy::fillRebuyRequest(vtl::Message& request, int64_t amount) {
    request.setInt32(0, 1);
    request.setInt32(2, sessionGameTypeId(getClient()));
    request.setInt64(3, sessionSessionId(getClient()));
    request.setInt64(5, amount);
}

bool PGS_WaitingRebuy::sendRebuyRequest(int64_t amount) {
    return sendSessionRequest(getClient(), MSG_REBUY_REQUEST,
                              [&](vtl::Message& request) { fillRebuyRequest(request, amount); });
}

bool PGS_WaitingRebuy::answerRebuy(int64_t amount) {
    if (answerPending_ || !sendRebuyRequest(amount)) return false;
    amount_ = amount;
    answerPending_ = true;
    startTimer(kReplyMs, kReplyTag);
    getClient().update(UPDATE_REFRESH);
    return true;
}

void PGS_WaitingRebuy::answerNoRebuy() {
    if (answerPending_ || !sendRebuyRequest(kNoRebuy)) return;
    answerPending_ = true;
    getClient().update(UPDATE_REFRESH);
}

void PGS_WaitingRebuy::onTimeout(int32_t tag) {
    if (tag != kReplyTag) return;
    getClient().setClientAction(
        ClientActionPtr(new RebuyAction(getClient().getMySeat(), true, true)));
}

bool PGS_WaitingRebuy::accept(const vtl::Message&, int match) {
    return matchHasNoSessionBits(match);
}

int PGS_WaitingRebuy::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_REBUY_QUESTION: return processQuestion(message);
    case MSG_REBUY_RESULT: return processResult(message);
    case MSG_SESSION_NOTICE: return processSessionOver(*this, message);
    case MSG_REBUY_QUESTION_OVER:
        setSessionState(STATE_GAME_OVER);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}

int PGS_WaitingRebuy::processQuestion(const vtl::Message& message) {
    FieldReader in(message, "rebuy question");
    const vtl::Bytes seats = in.bytes(3);
    for (size_t seat = 0; seat < asked_.size(); ++seat)
        asked_[seat] = seat >= seats.size() || seats[seat] == 0;
    if (countdown_.left < 0) {
        countdown_.set(in.byte(15));
        countdown_.start();
    }
    getClient().update(UPDATE_REFRESH);
    return MSG_DONE;
}

int PGS_WaitingRebuy::processResult(const vtl::Message& message) {
    FieldReader in(message, "rebuy result");
    lastResult_ = in.byte(6);
    stopTimer();
    GameClient& client = getClient();
    if (lastResult_ == 0) {
        client.setClientAction(ClientActionPtr(new RebuyAction(client.getMySeat(), false, true)));
    } else if (lastResult_ != kSilentResult) {
        SafePtr<RebuyAction> action(new RebuyAction(client.getMySeat(), true, true));
        action->result = lastResult_;
        client.setClientAction(action);
    }
    answerPending_ = false;
    client.update(UPDATE_REFRESH);
    return MSG_DONE;
}
