/*
 * Waits for the notice of a new table session, stores its id and moves on to the wait for the
 * game. If the timer runs out first, the waiting-list exception state takes over and tries to
 * rejoin. A cancellation either puts the user back on the waiting list or closes the client with a
 * message.
 */
#include "session/ring/PGS_WaitingSession.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ModuleText.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_WaitingGame.h"
#include "vtl/Text.h"

namespace {
constexpr int32_t kTimeoutTag = 0;
}  // namespace


void PGS_WaitingSession::onEnter(GameState*) { dropFinishedGameAndWait(*this); }

void PGS_WaitingSession::onTimeout(int32_t tag) {
    if (tag == kTimeoutTag) setSessionState(STATE_WAITING_LIST_EXCEPTION);
}

bool PGS_WaitingSession::accept(const vtl::Message&, int match) {
    return matchIsOwnOrNewSession(match);
}

int PGS_WaitingSession::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_SESSION_NOTICE: return processNewSession(message);
    case MSG_SESSION_CANCEL: return processCancel(message);
    default: return MSG_INVALID;
    }
}

int PGS_WaitingSession::processNewSession(const vtl::Message& message) {
    FieldReader in(message, "session notice");
    if (in.byte(0) != NOTICE_NEW_SESSION) return MSG_INVALID;
    GameClient& client = getClient();
    // The info can be missing, for instance after PGS_WaitingListException has cleared it. An
    // object already there is kept and gets the new id.
    if (!client.getSessionInfo()) client.setSessionInfo(SessionInfoPtr(new SessionInfo()));
    SessionInfoPtr info = client.getSessionInfo();
    info->SessionID = in.int64(3);
    // Comes after the id is written, so that the client is given the new session and not the
    // previous one.
    client.applySessionInfo(info.get());
    setSessionState(STATE_WAITING_GAME);
    return MSG_DONE;
}

int PGS_WaitingSession::processCancel(const vtl::Message& message) {
    FieldReader in(message, "session cancellation");
    // With 1 in field 4 the user stays queued and field 1 is not read. With any other value the
    // client closes, and field 1 takes the place of %1 in the text shown.
    if (in.byte(4) == 1) {
        setSessionState(STATE_IN_WAITING_LIST);
        return MSG_DONE;
    }
    getClient().close(CloseReason::Cancelled,
                      vtl::replaceSubString(moduleText(kCancelTextId), L"%1", in.wideText(1)));
    return MSG_DONE;
}
