/*
 * Sends one join request on entry and turns the reply, or its absence, into the next state: the
 * waiting list when accepted, the buy-in when refused or unanswered. The amount is fetched from
 * the buy-in state on the way in and handed back to it with the join result on the way out.
 */
#include "session/ring/PGS_JoinWaitingList.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/RingMessages.h"
#include "session/seat/SeatRequests.h"

namespace {
constexpr int32_t kTimeoutTag = 0;
}  // namespace

void PGS_JoinWaitingList::onEnter(GameState* previous) {
    // Reset on each entry, so that a timeout does not hand back the result of an earlier try.
    joinResult_ = 0;
    // Entered from another state, it joins with the amount kept from last time, or 0 if there was
    // none.
    if (auto* buyIn = dynamic_cast<PGS_BuyIn*>(previous)) amount_ = buyIn->getAmount();
    join();
}

void PGS_JoinWaitingList::join() {
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    const int64_t amount = amount_;
    sendSessionRequest(getClient(), MSG_JOIN_REQUEST, [&](vtl::Message& request) {
        request.setInt32(0, kJoinWithAmount);
        request.setInt32(1, gameTypeId);
        request.setInt64(2, amount);
    });
    // Also when nothing went out: the wait then leads back to the buy-in.
    startTimer(kReplyMs, kTimeoutTag);
}

void PGS_JoinWaitingList::onLeave(GameState* next) {
    if (auto* buyIn = dynamic_cast<PGS_BuyIn*>(next)) {
        buyIn->setAmount(amount_);
        buyIn->setJoinResult(joinResult_);
    }
}

void PGS_JoinWaitingList::onTimeout(int32_t tag) {
    if (tag == kTimeoutTag) setSessionState(STATE_BUY_IN);
}

int PGS_JoinWaitingList::process(const vtl::Message& message) {
    if (message.getType() != MSG_JOIN_REPLY) return MSG_INVALID;
    FieldReader in(message, "join reply");
    joinResult_ = in.byte(1);
    // Results 0 and 3 pass. A result of 1, for example, leads to the buy-in, and onLeave()
    // delivers it there.
    if (!isJoinAccepted(joinResult_)) {
        setSessionState(STATE_BUY_IN);
        return MSG_DONE;
    }
    setSessionChips(getClient(), in.int64(3));
    setSessionState(STATE_IN_WAITING_LIST);
    return MSG_DONE;
}
