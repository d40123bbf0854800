/*
 * Tries to win back the user's place after a failure. Entry drops the session info and sends a
 * rejoin, and the timer repeats it as long as no reply comes and tries remain. An accepted reply
 * restores the chips and leads to the rest or the waiting list; a refusal closes the client at
 * once. The tries are reset in prepare(), not on entry.
 */
#include "session/ring/PGS_WaitingListException.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/RingMessages.h"
#include "session/seat/SeatRequests.h"
#include "vtl/UserInfo.h"

namespace {
constexpr int32_t kTimeoutTag = 0;
}  // namespace

void PGS_WaitingListException::prepare() { tries_ = 0; }

void PGS_WaitingListException::onEnter(GameState*) {
    getClient().setSessionInfo(SessionInfoPtr());
    rejoin();
}

void PGS_WaitingListException::rejoin() {
    ++tries_;
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    sendSessionRequest(getClient(), MSG_JOIN_REQUEST, [&](vtl::Message& request) {
        request.setInt32(0, kRejoin);
        request.setInt32(1, gameTypeId);
        request.setInt64(2, 0);
    });
    // A try that could not go out counts like one left unanswered.
    startTimer(kReplyMs, kTimeoutTag);
}

void PGS_WaitingListException::onTimeout(int32_t tag) {
    if (tag != kTimeoutTag) return;
    // The count already includes the try that just timed out: at 1 or 2 another is sent, at 3 the
    // client closes, after about 15 s of silence (3 times 5000 ms).
    if (tries_ >= kMaxTries)
        giveUp();
    else
        rejoin();
}

void PGS_WaitingListException::giveUp() {
    getClient().close(CloseReason::Left, std::wstring());
    if (vtl::UserInfo* user = hostUserInfo()) user->syncSessions();
}

int PGS_WaitingListException::process(const vtl::Message& message) {
    if (message.getType() != MSG_JOIN_REPLY) return MSG_IGNORED;
    FieldReader in(message, "join reply");
    if (!isJoinAccepted(in.byte(1))) {
        giveUp();
        return MSG_DONE;
    }
    setSessionChips(getClient(), in.int64(3));
    // Field 4 may be absent and then counts as 0. Values 1 and 2 lead to the rest, any other to
    // the waiting list.
    const uint8_t resting = in.has(4) ? in.byte(4) : 0;
    setSessionState(resting == 1 || resting == 2 ? STATE_RING_GAME_REST : STATE_IN_WAITING_LIST);
    return MSG_DONE;
}
