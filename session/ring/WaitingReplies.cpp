/*
 * Handles three server events for the waiting states: the answer to a leave request, a request
 * that got no reply, and the end of the session. The functions keep nothing of their own; they act
 * on the GameState passed in and report through a result code or the caller's flag.
 */
#include "session/ring/WaitingReplies.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/ResultCodes.h"
#include "session/seat/SeatClientActions.h"
#include "vtl/Log.h"

namespace {
constexpr int32_t kRetryByUser = 1;
}  // namespace

int processLeaveReply(GameState& state, const vtl::Message& message, bool& left) {
    FieldReader in(message, "leave reply");
    switch (in.byte(1)) {
    case 3:
        // Returns before left is written, so the caller's flag keeps its value and the client
        // stays open.
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You can not leave the waitinglist!";
        return MSG_DONE;
    case 1: VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "The waitinglist does not exits!"; break;
    case 2: VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You are not in the waitinglist!"; break;
    default: break;
    }
    left = true;
    state.getClient().close(CloseReason::Left, std::wstring());
    return MSG_DONE;
}

void onRequestTimeout(GameState& state, bool& pending) {
    state.stopTimer();
    pending = false;
    state.getClient().setClientAction(ClientActionPtr(new TimeoutAction(kRetryByUser)));
}

int processSessionOver(GameState& state, const vtl::Message& message) {
    FieldReader in(message, "session notice");
    if (in.byte(0) != NOTICE_SESSION_OVER) return MSG_INVALID;
    state.getClient().close(CloseReason::SessionOver, std::wstring());
    return MSG_DONE;
}
