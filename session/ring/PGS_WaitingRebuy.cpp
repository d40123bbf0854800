/*
 * Fits the rebuy question of RebuyQuestionState to a ring seat: it sets the first amount, fills
 * the request and routes the messages. The base class handles the question and the result, while a
 * session notice goes to the handler shared with the go-on question.
 */
#include "session/ring/PGS_WaitingRebuy.h"

#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/WaitingReplies.h"
#include "session/seat/SeatRequests.h"

void PGS_WaitingRebuy::onEnter(GameState*) {
    // A negative amount means none is set yet, so one set earlier is kept. If the game type is not
    // found, the amount stays negative.
    if (getAmount() < 0) {
        if (SafePtr<vtl::GameTypeRecord> gameType = requireGameType(getClient(), "default rebuy"))
            setAmount(gameType->getDefaultBuyIn());
    }
    refreshBalance();
}

void PGS_WaitingRebuy::fillRebuyRequest(vtl::Message& request, int64_t amount) {
    request.setInt32(0, 1);
    request.setInt32(2, sessionGameTypeId(getClient()));
    request.setInt64(3, sessionSessionId(getClient()));
    request.setInt64(5, amount);
}

int PGS_WaitingRebuy::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_REBUY_QUESTION: return processQuestion(message);
    case MSG_REBUY_RESULT: return processResult(message);
    case MSG_SESSION_NOTICE: return processSessionOver(*this, message);
    case MSG_REBUY_QUESTION_OVER:
        setSessionState(STATE_GAME_OVER);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
