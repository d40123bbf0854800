/*
 * Holds the user on the game type's waiting list and picks the next state from what the server
 * sends. While the state is current a counter ticks each second, and a view attached to the game
 * type's record has the client refreshed. A ready question leads to the state that asks it; a
 * new-session notice or the question's end leads to the wait for the session. Leaving runs
 * alongside: leave() sends the request, starts the reply timer and sets leavePending_, which also
 * blocks a second request.
 */
#include "session/ring/PGS_InWaitingList.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/WaitingReplies.h"
#include "session/seat/SeatRequests.h"
#include "vtl/LobbyInfo.h"

namespace {
constexpr int32_t kLeaveTag = 0;
}  // namespace

PGS_InWaitingList::PGS_InWaitingList(GameClient& client, int32_t id)
    : GameState(client, id), counter_([this] { getClient().update(UPDATE_TICK); }) {}

PGS_InWaitingList::~PGS_InWaitingList() = default;

void PGS_InWaitingList::prepare() {
    leavePending_ = false;
    counter_.seconds = 0;
    counter_.stop();
    waitingListView_.reset(
        new WaitingListView([this] { getClient().update(UPDATE_REFRESH); }));
    // Without a lobby or a record the view stays unattached and brings no refreshes; the state
    // works on without them.
    if (vtl::LobbyInfo* lobby = hostLobbyInfo())
        if (SafePtr<vtl::GameTypeRecord> record = lobby->getGameType(sessionGameTypeId(getClient())))
            record->addView(waitingListView_.get());
}

void PGS_InWaitingList::onEnter(GameState*) { counter_.start(); }

void PGS_InWaitingList::onLeave(GameState*) {
    counter_.stop();
    waitingListView_.reset();
}

bool PGS_InWaitingList::leave() {
    if (leavePending_) return false;
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    // The timer and the pending flag follow only a request that went out, so after a failed send
    // the user can try again at once.
    if (!sendSessionRequest(getClient(), MSG_LEAVE_REQUEST,
                            [&](vtl::Message& request) { request.setInt32(0, gameTypeId); }))
        return false;
    startTimer(kLeaveReplyMs, kLeaveTag);
    leavePending_ = true;
    getClient().update(UPDATE_REFRESH);
    return true;
}

void PGS_InWaitingList::onTimeout(int32_t tag) {
    if (tag == kLeaveTag) onRequestTimeout(*this, leavePending_);
}

bool PGS_InWaitingList::accept(const vtl::Message&, int match) {
    return matchIsOwnOrNewSession(match);
}

int PGS_InWaitingList::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_READY_QUESTION:
        setSessionState(STATE_ARE_YOU_READY);
        return MSG_STATE_CHANGED;
    case MSG_LEAVE_REPLY: return processLeaveReply(*this, message, left_);
    case MSG_SESSION_NOTICE: {
        FieldReader in(message, "session notice");
        // The session id in field 3 is not taken here: PGS_WaitingSession stores it from a notice
        // of this kind.
        if (in.byte(0) != NOTICE_NEW_SESSION) return MSG_INVALID;
        setSessionState(STATE_WAITING_SESSION);
        return MSG_STATE_CHANGED;
    }
    case MSG_QUESTION_OVER:
        setSessionState(STATE_WAITING_SESSION);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
