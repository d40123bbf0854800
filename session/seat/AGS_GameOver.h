#pragma once
#include "session/core/GameState.h"

// State 50 of a seat: the round is over. It takes the settlement, tells the
// views, waits for the server to confirm the result and follows the server
// to the next step of the session.
class AGS_GameOver : public GameState {
public:
    static constexpr int kEntryWaitMs = 5000;
    static constexpr int kConfirmWaitMs = 15000;
    static constexpr int kNextStepWaitMs = 30000;
    enum Tag : int32_t { TAG_ENTRY = 0, TAG_CONFIRM = 1, TAG_NEXT_STEP = 2 };

    using GameState::GameState;

    void prepare() override;
    void onEnter(GameState* previous) override;
    // Tells the views when the server never answered the result; drops the
    // round model.
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

    bool isStage2Seen() const { return stage2Seen_; }
    bool isConfirmationAnswered() const { return confirmationAnswered_; }
    bool isResultReceived() const { return resultReceived_; }

private:
    int processGameEndNotice(const vtl::Message& message);
    int processGameOver(const vtl::Message& message);
    int processSessionNotice(const vtl::Message& message);
    int answerResult(uint8_t confirmed);
    int endSession(const vtl::Message& message);
    void finishGame();
    void endWithoutResult();

    bool stage2Seen_ = false;
    bool confirmationAnswered_ = false;
    bool resultReceived_ = false;
};
