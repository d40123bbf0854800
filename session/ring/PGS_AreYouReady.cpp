/*
 * Sends the user's answer to the ready question and turns the server's messages into the session's
 * next state. Answers go out through the inherited sendAnswer, and process handles what arrives: a
 * new question, an acknowledgement, a cancellation or the end of the question. A cancellation
 * either puts the user back on the waiting list or closes the client with a text.
 */
#include "session/ring/PGS_AreYouReady.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/ModuleText.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/RingMessages.h"
#include "session/seat/SeatRequests.h"
#include "vtl/Text.h"

namespace {
}  // namespace

int32_t PGS_AreYouReady::noQuestionState() const { return STATE_WAITING_LIST_EXCEPTION; }

bool PGS_AreYouReady::isReady() const { return isSeatReady(getClient().getMySeat()); }

bool PGS_AreYouReady::answerReady() { return sendAnswer(ANSWER_READY); }

bool PGS_AreYouReady::answerNotReady(bool stay) {
    return sendAnswer(stay ? ANSWER_NOT_READY : ANSWER_LEAVE);
}

void PGS_AreYouReady::onLeave(GameState*) {
    endCountdown();
    // Sent after endCountdown so that this last tick reaches the views with the countdown already
    // ended.
    getClient().update(UPDATE_TICK);
    stopCountdown();
}

int PGS_AreYouReady::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_READY_QUESTION:
        // The session info is replaced first, so processQuestion works with the table this
        // question is about.
        getClient().setSessionInfo(SessionInfo::fromReadyQuestion(message));
        return processQuestion(message);
    case MSG_ANSWER_ACK: return processAck(message);
    case MSG_SESSION_CANCEL: return processCancel(message);
    case MSG_QUESTION_OVER:
        stopCountdown();
        setSessionState(STATE_WAITING_SESSION);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}

int PGS_AreYouReady::processCancel(const vtl::Message& message) {
    FieldReader in(message, "session cancellation");
    const std::wstring text = in.wideText(1);
    if (in.byte(4) == 1) {
        // The cancelled table's info is dropped before the user returns to the waiting list.
        getClient().setSessionInfo(SessionInfoPtr());
        setSessionState(STATE_IN_WAITING_LIST);
        return MSG_DONE;
    }
    // The game type's name is only part of the text: without a record the
    // user still learns why the table went.
    SafePtr<vtl::GameTypeRecord> gameType = requireGameType(getClient(), "cancellation text");
    const std::wstring name = gameType ? gameType->getName() : std::wstring();
    std::wstring shown = vtl::replaceSubString(moduleText(kCancelTextId), L"%1", text);
    shown = vtl::replaceSubString(shown, L"%2", name);
    getClient().close(CloseReason::Cancelled, shown);
    return MSG_DONE;
}
