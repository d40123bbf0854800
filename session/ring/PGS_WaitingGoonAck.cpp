/*
 * Fits the shared question exchange of ReadyQuestionState to the go-on question: it supplies the
 * fallback state, the session id for the answer and the two answers the user can give. process()
 * passes the question and its acknowledgements to the base class, and the question's end leads to
 * the game's result.
 */
#include "session/ring/PGS_WaitingGoonAck.h"

#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/ring/RingMessages.h"
#include "session/ring/WaitingReplies.h"
#include "session/seat/SeatRequests.h"

int32_t PGS_WaitingGoonAck::noQuestionState() const { return STATE_SESSION_EXCEPTION; }

int64_t PGS_WaitingGoonAck::answerSessionId() const { return sessionSessionId(getClient()); }

bool PGS_WaitingGoonAck::answerGoOn() { return sendAnswer(ANSWER_READY); }

// Refusing sends ANSWER_LEAVE (3), not ANSWER_NOT_READY (2).
bool PGS_WaitingGoonAck::answerRefuse() { return sendAnswer(ANSWER_LEAVE); }

void PGS_WaitingGoonAck::onLeave(GameState*) {
    // The countdown's -1 and the dropped game-over record come before the update, so whoever reads
    // them on that tick finds the question already ended.
    endCountdown();
    getClient().setGameOverRecord(GameOverRecordPtr());
    getClient().update(UPDATE_TICK);
    stopCountdown();
}

bool PGS_WaitingGoonAck::accept(const vtl::Message&, int match) {
    return matchHasNoSessionBits(match);
}

int PGS_WaitingGoonAck::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_READY_QUESTION: return processQuestion(message);
    case MSG_ANSWER_ACK: return processAck(message);
    case MSG_SESSION_NOTICE: return processSessionOver(*this, message);
    case MSG_QUESTION_OVER:
        stopCountdown();
        setSessionState(STATE_GAME_OVER);
        return MSG_DONE;
    default: return MSG_INVALID;
    }
}
