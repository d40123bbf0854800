/*
 * A seat between two games stays in this state until a session notice from the server moves it on.
 * Entry clears the finished game and starts the timer. A start notice updates the session info and
 * leads to the game init state; a session-over notice sends a tournament seat back to waiting for
 * a session and closes any other client. If the timer fires first, the session exception state
 * takes over.
 */
#include "session/seat/AGS_WaitingGame.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_WAITING_GAME, stateMaker<AGS_WaitingGame>());
constexpr int32_t kTimeoutTag = 0;
}  // namespace

void dropFinishedGameAndWait(GameState& state) {
    state.getClient().setGameModel(0, SafePtr<GameModel>());
    state.getClient().setGameOverRecord(GameOverRecordPtr());
    state.startTimer(AGS_WaitingGame::kWaitMs, kTimeoutTag);
}

void AGS_WaitingGame::onEnter(GameState*) { dropFinishedGameAndWait(*this); }

void AGS_WaitingGame::onTimeout(int32_t tag) {
    if (tag == kTimeoutTag) setSessionState(STATE_SESSION_EXCEPTION);
}

bool AGS_WaitingGame::accept(const vtl::Message&, int match) {
    return matchHasNoSessionBits(match);
}

int AGS_WaitingGame::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_SESSION_NOTICE: return processSessionNotice(message);
    case MSG_SESSION_SYNC: adoptSessionSync(getClient(), message, true); return MSG_DONE;
    default: return MSG_INVALID;
    }
}

int AGS_WaitingGame::processSessionNotice(const vtl::Message& message) {
    GameClient& client = getClient();
    FieldReader in(message, "session notice");
    switch (in.byte(0)) {
    case NOTICE_GAME_STARTS:
        // The session info is changed in place and only in these two fields, so the rest carries
        // over from the previous game. This comes before applySessionInfo(), which is thus given
        // the new id and round.
        if (SessionInfoPtr info = client.getSessionInfo()) {
            info->GameID = in.int64(5);
            info->RoundNo = in.byte(7);
        }
        client.applySessionInfo(client.getSessionInfo().get());
        setSessionState(STATE_GAME_INIT);
        return MSG_DONE;
    case NOTICE_SESSION_OVER:
        if (client.isTournament()) {
            client.setSessionInfo(SessionInfoPtr());
            setSessionState(STATE_WAITING_SESSION);
        } else {
            client.close(CloseReason::SessionOver, std::wstring());
        }
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
