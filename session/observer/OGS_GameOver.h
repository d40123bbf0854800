#pragma once
#include "session/core/GameState.h"

// State 50 of an observer: the watched round is over. It shows the
// settlement (or the end without one) and waits for the next deal; when
// nothing comes it observes again.
class OGS_GameOver : public GameState {
public:
    static constexpr int kSettlementWaitMs = 5000;
    static constexpr int kNextDealWaitMs = 60000;
    enum Tag : int32_t { TAG_SETTLEMENT = 0, TAG_NEXT_DEAL = 1 };

    using GameState::GameState;

    void prepare() override;
    void onEnter(GameState* previous) override;
    // The round model and the settlement go with the state.
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

    bool isStage2Seen() const { return stage2Seen_; }

private:
    int processGameEndNotice(const vtl::Message& message);
    int processGameOver(const vtl::Message& message);
    int processSessionSync(const vtl::Message& message);
    void dropRound();

    bool stage2Seen_ = false;
};
