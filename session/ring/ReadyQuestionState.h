#pragma once
#include <array>
#include <cstdint>

#include "session/core/GameState.h"
#include "session/core/SecondTimers.h"

// The common shape of the ready question before a session and the go-on
// question after each game: the seats that answered, my answer awaiting its
// acknowledgement, a countdown shown to the user, and the state timer for
// the two waits (the question did not come; my answer was not acknowledged).
class ReadyQuestionState : public GameState {
public:
    static constexpr int kWaitMs = 5000;
    enum Tag : int32_t { TAG_NO_QUESTION = 0, TAG_NO_ACK = 1 };

    ReadyQuestionState(GameClient& client, int32_t id);

    bool isSeatReady(int32_t seat) const;
    bool isAnswerPending() const { return answerPending_; }
    int32_t getCountdownTotal() const { return countdown_.total; }
    int32_t getCountdownLeft() const { return countdown_.left; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;

protected:
    // Where the state goes when no question comes.
    virtual int32_t noQuestionState() const = 0;
    // Field 1 of the answer.
    virtual int64_t answerSessionId() const = 0;
    // The level of the acknowledgement's log line.
    virtual int ackLogLevel() const = 0;

    // False, nothing sent, while an answer is pending or when it could not go out.
    bool sendAnswer(uint8_t answer);
    int processQuestion(const vtl::Message& message);
    int processAck(const vtl::Message& message);
    // Countdown left := -1 (the views are told by the caller).
    void endCountdown();
    void stopCountdown() { countdown_.stop(); }

private:
    void endAnswerWait();

    std::array<bool, 4> ready_{};
    bool answerPending_ = false;
    Countdown countdown_;
};
