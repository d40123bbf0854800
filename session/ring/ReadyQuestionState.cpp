/*
 * Carries the exchange shared by the ready and go-on questions. Entry starts the wait for the
 * question; processQuestion() ends it, records which seats have answered and starts the countdown.
 * sendAnswer() then starts the wait for the acknowledgement, which processAck() ends when the
 * user's own arrives. Both waits use the state's timer and differ by tag: a missing question
 * changes the state, a missing acknowledgement only lets the user answer again.
 */
#include "session/ring/ReadyQuestionState.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/ResultCodes.h"
#include "session/ring/RingMessages.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatRequests.h"
#include "vtl/Log.h"

ReadyQuestionState::ReadyQuestionState(GameClient& client, int32_t id)
    : GameState(client, id), countdown_([this] { getClient().update(UPDATE_TICK); }) {}

// A negative seat, or one of 4 and above, gives false, so callers can pass a seat number
// unchecked.
bool ReadyQuestionState::isSeatReady(int32_t seat) const {
    return seat >= 0 && seat < static_cast<int32_t>(ready_.size()) && ready_[seat];
}

void ReadyQuestionState::prepare() {
    countdown_.stop();
    answerPending_ = false;
    // The same -1 that endCountdown() sets, so no time left over from an earlier question is shown
    // before the new one comes.
    countdown_.set(-1);
    ready_.fill(false);
}

void ReadyQuestionState::onEnter(GameState*) {
    getClient().setClientAction(ClientActionPtr(new WaitingAckAction()));
    startTimer(kWaitMs, TAG_NO_QUESTION);
}

void ReadyQuestionState::onTimeout(int32_t tag) {
    if (tag == TAG_NO_QUESTION)
        setSessionState(noQuestionState());
    else if (tag == TAG_NO_ACK)
        answerPending_ = false;
}

bool ReadyQuestionState::sendAnswer(uint8_t answer) {
    if (answerPending_) return false;
    const int32_t gameTypeId = sessionGameTypeId(getClient());
    const int64_t sessionId = answerSessionId();
    if (!sendSessionRequest(getClient(), MSG_READY_ANSWER, [&](vtl::Message& request) {
            request.setInt32(0, gameTypeId);
            request.setInt64(1, sessionId);
            request.setUInt8(2, answer);
        }))
        return false;
    startTimer(kWaitMs, TAG_NO_ACK);
    answerPending_ = true;
    getClient().update(UPDATE_REFRESH);
    return true;
}

int ReadyQuestionState::processQuestion(const vtl::Message& message) {
    FieldReader in(message, "ready question");
    const vtl::Bytes answered = in.bytes(7);
    // The field may be shorter than the four seats: missing bytes count as not answered and
    // surplus ones are ignored. Bytes 1, 0, 1 set seats 0 and 2 and clear 1 and 3.
    for (size_t seat = 0; seat < ready_.size(); ++seat)
        ready_[seat] = seat < answered.size() && answered[seat] != 0;
    countdown_.set(in.byte(8));
    countdown_.start();
    // Ends the wait begun in onEnter(); otherwise its timeout would leave the state while the user
    // is still deciding.
    stopTimer();
    return MSG_DONE;
}

void ReadyQuestionState::endAnswerWait() {
    stopTimer();
    answerPending_ = false;
}

int ReadyQuestionState::processAck(const vtl::Message& message) {
    FieldReader in(message, "answer acknowledgement");
    const std::wstring name = in.wideText(3);
    const uint8_t answer = in.byte(0);
    GameClient& client = getClient();
    const int32_t seat = client.findSeat(name);
    const PlayerInfoPtr player = client.getPlayerByName(name);
    if (seat >= 0 && player)
        VTL_LOG(ackLogLevel()) << "Player " << player->toString()
                                << " ack, msg = " << message.toString("\n");
    else
        VTL_LOG(ackLogLevel()) << "CS did not tell me who acks, msg = " << message.toString("\n");
    const bool seated = seat >= 0 && seat < static_cast<int32_t>(ready_.size());
    // Decided by the player's name, not the seat. When no player is found it is false, and the
    // user's own wait goes on.
    const bool mine = player && player->Name == userNickname();
    // Only this value leaves the seat's flag untouched. Any other counts as answered, so
    // ANSWER_LEAVE sets the flag as well.
    if (answer == ANSWER_NOT_READY) {
        if (seated) client.setClientAction(ClientActionPtr(new ReadyAction(seat, false)));
        // Another player's acknowledgement must not end this wait, or the user could answer twice.
        if (mine) endAnswerWait();
        return MSG_DONE;
    }
    if (seated) ready_[seat] = true;
    if (mine) endAnswerWait();
    client.setClientAction(ClientActionPtr(new ReadyAction(seat, true)));
    return MSG_DONE;
}

void ReadyQuestionState::endCountdown() {
    countdown_.left = -1;
}
