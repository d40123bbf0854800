/*
 * Carries a seat from the end of a round to whatever the server wants next. A settlement or an
 * unsettled end marks the result as received, a session notice answers that result, and a further
 * notice or question picks the next state. The stages start the state timer under different tags,
 * so an expiry shows which wait failed; each of the three tags leads to the session exception.
 */
#include "session/seat/AGS_GameOver.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/seat/SeatRequests.h"
#include "vtl/Log.h"


namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_GAME_OVER, stateMaker<AGS_GameOver>());
// What a ring seat's session over notice (field 11) says comes next.
constexpr uint8_t kNextRingRest = 3;
constexpr uint8_t kNextLeave = 1;
}  // namespace

// Clears the flags that processGameOver and onLeave read, so nothing from an earlier round counts
// for this one.
void AGS_GameOver::prepare() {
    stage2Seen_ = false;
    confirmationAnswered_ = false;
    resultReceived_ = false;
}

void AGS_GameOver::onEnter(GameState* previous) {
    if (previous) startTimer(kEntryWaitMs, TAG_ENTRY);
}

void AGS_GameOver::onLeave(GameState*) {
    GameClient& client = getClient();
    // A result came in but no notice answered it. The second argument is 0 here and 1 in
    // answerResult, which lets the views tell silence from an answer.
    if (resultReceived_ && !confirmationAnswered_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! CS did not respond for the game result !";
        client.setClientAction(ClientActionPtr(new GameOverConfirmAction(0, 0)));
    }
    // Covers the ways out on which finishGame never ran, such as the entry timeout. After a
    // settlement the model is already gone and this changes nothing.
    client.setGameModel(0, GameModelPtr());
}

void AGS_GameOver::onTimeout(int32_t tag) {
    switch (tag) {
    case TAG_ENTRY: break;
    case TAG_CONFIRM: VTL_LOG(vtl::kLogInfo) << "Warning!!! CS Failed to confirm the game result !"; break;
    case TAG_NEXT_STEP: VTL_LOG(vtl::kLogInfo) << "Warning!!! Too long in game over state !"; break;
    default: return;
    }
    setSessionState(STATE_SESSION_EXCEPTION);
}

bool AGS_GameOver::accept(const vtl::Message&, int match) { return matchHasNoSessionBits(match); }

int AGS_GameOver::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_GAME_END_NOTICE: return processGameEndNotice(message);
    case MSG_GAME_OVER: return processGameOver(message);
    case MSG_SESSION_SYNC: adoptSessionSync(getClient(), message, true); return MSG_DONE;
    case MSG_SESSION_NOTICE: return processSessionNotice(message);
    // Neither question is read here; the state just changes, and the result code reports that
    // instead of MSG_DONE.
    case MSG_READY_QUESTION: setSessionState(STATE_WAITING_GOON_ACK); return MSG_STATE_CHANGED;
    case MSG_REBUY_QUESTION: setSessionState(STATE_WAITING_REBUY); return MSG_STATE_CHANGED;
    case MSG_REJECTION:
    case MSG_ACTION: return MSG_IGNORED;  // late messages of the round
    default: return MSG_INVALID;
    }
}

int AGS_GameOver::processGameEndNotice(const vtl::Message& message) {
    switch (FieldReader(message, "game end notice").byte(0)) {
    // Only remembered here; processGameOver passes the flag to takeSettlement when the settlement
    // arrives.
    case GAME_ENDED_SETTLING: stage2Seen_ = true; break;
    case GAME_ENDED_UNSETTLED: endWithoutResult(); break;
    default: break;
    }
    return MSG_DONE;
}

int AGS_GameOver::processGameOver(const vtl::Message& message) {
    // The settlement is taken before finishGame removes the round model. A refused settlement
    // returns before the timer is stopped, so the current wait goes on.
    if (!takeSettlement(getClient(), message, stage2Seen_, vtl::kLogInfo)) return MSG_INVALID;
    finishGame();
    // Must follow finishGame, which stops the timer; in the other order the confirm wait would be
    // cancelled at once.
    startTimer(kConfirmWaitMs, TAG_CONFIRM);
    return MSG_DONE;
}

void AGS_GameOver::finishGame() {
    stopTimer();
    resultReceived_ = true;
    GameClient& client = getClient();
    client.setGameModel(0, GameModelPtr());
    client.setClientAction(ClientActionPtr(new GameOverAction()));
}

void AGS_GameOver::endWithoutResult() {
    stopTimer();
    // An unsettled end counts as a result too, so onLeave also reports a missing answer on this
    // path.
    resultReceived_ = true;
    endRoundWithoutSettlement(getClient());
}

int AGS_GameOver::processSessionNotice(const vtl::Message& message) {
    switch (FieldReader(message, "session notice").byte(0)) {
    case NOTICE_RESULT_ACCEPTED: return answerResult(1);
    case NOTICE_RESULT_ANSWERED: return answerResult(0);
    case NOTICE_REST_BEGINS: setSessionState(STATE_REST); return MSG_DONE;
    case NOTICE_SESSION_OVER: return endSession(message);
    default: return MSG_INVALID;
    }
}

int AGS_GameOver::answerResult(uint8_t confirmed) {
    GameClient& client = getClient();
    confirmationAnswered_ = true;
    // The record may be absent, so it is marked only when there is one; the views are told either
    // way.
    if (confirmed && client.getGameOverRecord()) client.getGameOverRecord()->confirmed = 1;
    client.setClientAction(ClientActionPtr(new GameOverConfirmAction(confirmed, 1)));
    startTimer(kNextStepWaitMs, TAG_NEXT_STEP);
    return MSG_DONE;
}

int AGS_GameOver::endSession(const vtl::Message& message) {
    GameClient& client = getClient();
    // A tournament seat drops its session data and waits for the next session. Fields 10 and 11
    // are read for the other seats only.
    if (client.isTournament()) {
        client.setSessionInfo(SessionInfoPtr());
        client.setGameOverRecord(GameOverRecordPtr());
        setSessionState(STATE_WAITING_SESSION);
        return MSG_DONE;
    }
    FieldReader in(message, "session notice");
    const uint8_t next = in.byte(11);
    if (next == kNextLeave) {
        client.close(CloseReason::SessionOver, std::wstring());
        return MSG_DONE;
    }
    // The chips from field 10 are handed over while the session info is still set, since the next
    // line clears it.
    setSessionChips(client, in.int64(10));
    client.setSessionInfo(SessionInfoPtr());
    // A value of 3 leads to the rest; what is left after 1 and 3, for example 0 or 2, leads to the
    // waiting list.
    setSessionState(next == kNextRingRest ? STATE_RING_GAME_REST : STATE_IN_WAITING_LIST);
    return MSG_DONE;
}
