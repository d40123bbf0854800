/*
 * Takes the seat through the server's rebuy question. Entry either asks for the user's tickets or
 * fills in a default amount, the request carries the tournament's and session's ids beside that
 * amount, and the rebuy result or a session notice decides which state follows. Ticket mode is set
 * on entry and decides whether tickets_ is queried at all.
 */
#include "session/tournament/TGS_WaitingRebuy.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatRequests.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TourSteps.h"

void TGS_WaitingRebuy::onEnter(GameState*) {
    GameClient& client = getClient();
    if (takesTickets(client)) {
        ticketMode_ = true;
        queryBuyIn();
        return;
    }
    // An amount of 0 or more counts as already set and is kept; only a negative one is replaced by
    // the game type's rebuy amount.
    if (getAmount() >= 0) return;
    if (SafePtr<vtl::GameTypeRecord> gameType = requireGameType(client, "tournament rebuy"))
        setAmount(gameType->getRebuyAmount());
}

void TGS_WaitingRebuy::queryBuyIn() { queryTickets(getClient(), tickets_); }

void TGS_WaitingRebuy::fillRebuyRequest(vtl::Message& request, int64_t amount) {
    request.setInt32(0, 1);
    request.setInt32(1, sessionTourId(getClient()));
    request.setInt64(3, sessionSessionId(getClient()));
    request.setInt64(5, amount);
}

int TGS_WaitingRebuy::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_BUY_IN_ANSWER: takeTickets(getClient(), message, tickets_); return MSG_DONE;
    case MSG_REBUY_QUESTION: return processQuestion(message);
    case MSG_REBUY_RESULT: return processTourRebuyResult(message);
    case MSG_SESSION_NOTICE: return processSessionNotice(message);
    case MSG_REBUY_QUESTION_OVER: return MSG_DONE;  // the server's next notice moves on
    // The tournament actions let through to the state are invalid here.
    default: return MSG_INVALID;
    }
}

int TGS_WaitingRebuy::processTourRebuyResult(const vtl::Message& message) {
    // The base class takes the message first; the result is read back from it only afterwards.
    processResult(message);
    GameClient& client = getClient();
    const uint8_t result = getLastResult();
    if (result == kSilentResult) return MSG_DONE;
    if (result != 0) {
        client.close(CloseReason::TournamentFinished, std::wstring());
        return MSG_DONE;
    }
    // Only result 0 gets this far: the silent result has returned without a change and any other
    // has closed the client.
    addSessionChips(client, FieldReader(message, "rebuy result").int64(5));
    // With session info the state is left as it is; without it there is no table to go back to, so
    // the seat waits for the next session.
    if (!client.getSessionInfo()) setSessionState(STATE_WAITING_SESSION);
    return MSG_DONE;
}

int TGS_WaitingRebuy::processSessionNotice(const vtl::Message& message) {
    GameClient& client = getClient();
    switch (FieldReader(message, "session notice").byte(0)) {
    case NOTICE_REST_BEGINS: setSessionState(STATE_REST); return MSG_DONE;
    case NOTICE_SESSION_OVER:
        client.setSessionInfo(SessionInfoPtr());
        client.setGameOverRecord(GameOverRecordPtr());
        setSessionState(STATE_WAITING_SESSION);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
