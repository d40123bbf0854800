/*
 * Runs the rest after a session, in which the user may play on, leave or buy chips. All three
 * requests go through awaitReply() and share one pending flag and one reply timer, so a second
 * request is refused while the first is open. Replies arrive in process(): a rest reply moves on
 * to the waiting list or closes the client, while a rebuy result updates the chips and keeps the
 * user in this state.
 */
#include "session/ring/PGS_RingGameRest.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/WaitingReplies.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatRequests.h"

namespace {
constexpr int32_t kReplyTag = 0;
}  // namespace

PGS_RingGameRest::PGS_RingGameRest(GameClient& client, int32_t id)
    : GameState(client, id), counter_([this] { getClient().update(UPDATE_TICK); }) {}

// processRebuyResult() calls this too, to end the open request. The timer has to stop along with
// the flag, or it would still report a timeout for a request already answered.
void PGS_RingGameRest::prepare() {
    requestPending_ = false;
    counter_.seconds = 0;
    counter_.stop();
    stopTimer();
}

void PGS_RingGameRest::onEnter(GameState*) {
    rebuyChosen_ = false;
    requestPending_ = false;
    counter_.start();
}

void PGS_RingGameRest::onLeave(GameState*) { counter_.stop(); }

void PGS_RingGameRest::chooseRebuy() {
    rebuyChosen_ = true;
    getClient().update(UPDATE_REFRESH);
}

void PGS_RingGameRest::clearRebuyChoice() {
    rebuyChosen_ = false;
    getClient().update(UPDATE_REFRESH);
}

// Takes the outcome of the send, so that only a request that really went out blocks the next one;
// after a failure the user can choose again at once.
bool PGS_RingGameRest::awaitReply(bool sent) {
    if (!sent) return false;
    startTimer(kReplyMs, kReplyTag);
    requestPending_ = true;
    getClient().update(UPDATE_REFRESH);
    return true;
}

// Continuing and leaving are the same message, told apart by field 4. The reply carries the same
// values in its own field 4, where processRestReply() reads them.
bool PGS_RingGameRest::sendRestChoice(int32_t choice) {
    if (requestPending_) return false;
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    return awaitReply(sendSessionRequest(getClient(), MSG_REST_CHOICE, [&](vtl::Message& request) {
        request.setInt32(0, gameTypeId);
        request.setInt32(4, choice);
    }));
}

bool PGS_RingGameRest::continuePlaying() { return sendRestChoice(kContinue); }

bool PGS_RingGameRest::leaveTable() { return sendRestChoice(kLeaveTable); }

bool PGS_RingGameRest::requestRebuy(int64_t amount) {
    if (requestPending_) return false;
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    return awaitReply(sendSessionRequest(getClient(), MSG_REBUY_REQUEST, [&](vtl::Message& request) {
        request.setInt32(0, 1);
        request.setInt32(2, gameTypeId);
        // No session runs during the rest, so this is 0 where PGS_WaitingRebuy sends the session
        // id.
        request.setInt64(3, 0);
        request.setInt64(5, amount);
    }));
}

void PGS_RingGameRest::onTimeout(int32_t tag) {
    if (tag == kReplyTag) onRequestTimeout(*this, requestPending_);
}

bool PGS_RingGameRest::accept(const vtl::Message&, int match) {
    return matchIsOwnOrNewSession(match);
}

int PGS_RingGameRest::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_REST_REPLY: return processRestReply(message);
    case MSG_REBUY_RESULT: return processRebuyResult(message);
    case MSG_LEAVE_REPLY: return processLeaveReply(*this, message, left_);
    default: return MSG_INVALID;
    }
}

int PGS_RingGameRest::processRestReply(const vtl::Message& message) {
    FieldReader in(message, "rest reply");
    switch (in.byte(4)) {
    // The pending flag stays set on this path; onEnter() clears it at the next rest.
    case kContinue: setSessionState(STATE_IN_WAITING_LIST); break;
    case kLeaveTable:
        // Set before the close, so that RingGameClient::leave() finds hasLeft() true when the
        // client is destroyed and does not send the leave again.
        left_ = true;
        getClient().close(CloseReason::Left, std::wstring());
        break;
    default: break;
    }
    return MSG_DONE;
}

int PGS_RingGameRest::processRebuyResult(const vtl::Message& message) {
    FieldReader in(message, "rebuy result");
    GameClient& client = getClient();
    // Zero means success: field 5 is then added to the session's chips and the action gets the
    // user's nickname. Any other value becomes the action's result, field 5 is not read and the
    // chips stay as they were.
    const uint8_t result = in.byte(6);
    SafePtr<RebuyAction> action(new RebuyAction(client.getMySeat(), result != 0, false));
    if (result != 0) {
        action->result = result;
    } else {
        addSessionChips(client, in.int64(5));
        action->text = userNickname();
    }
    client.setClientAction(action);
    prepare();
    client.update(UPDATE_REFRESH);
    return MSG_DONE;
}
