#pragma once
#include "session/ring/ReadyQuestionState.h"
#include "vtl/Log.h"

// State 35: after a game of the session the server asks whether the user goes
// on.
class PGS_WaitingGoonAck : public ReadyQuestionState {
public:
    using ReadyQuestionState::ReadyQuestionState;

    bool answerGoOn();
    bool answerRefuse();

    void onLeave(GameState* next) override;
    // Messages that name the session, or none while the session has no id.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

protected:
    int32_t noQuestionState() const override;
    int64_t answerSessionId() const override;
    int ackLogLevel() const override { return vtl::kLogError; }
};
