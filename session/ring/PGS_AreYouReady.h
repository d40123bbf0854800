#pragma once
#include "session/ring/ReadyQuestionState.h"
#include "vtl/Log.h"

// State 18: the server picked the user from the waiting list for a table and
// asks whether the user is ready.
class PGS_AreYouReady : public ReadyQuestionState {
public:
    static constexpr int32_t kCancelTextId = 435;

    using ReadyQuestionState::ReadyQuestionState;

    // My seat has answered ready; false without a seat.
    bool isReady() const;
    bool answerReady();
    // stay: back to the waiting list (answer 2); otherwise leave (answer 3).
    bool answerNotReady(bool stay);

    void onLeave(GameState* next) override;
    int process(const vtl::Message& message) override;

protected:
    int32_t noQuestionState() const override;
    int64_t answerSessionId() const override { return 0; }
    int ackLogLevel() const override { return vtl::kLogInfo; }

private:
    int processCancel(const vtl::Message& message);
};
