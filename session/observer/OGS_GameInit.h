#pragma once
#include "session/core/GameState.h"

// State 48 of an observer: waits for the deal of the watched table and
// builds the round model from it. An observer has no seat, so every deal is
// taken; one that comes in mid-round shows no opening.
class OGS_GameInit : public GameState {
public:
    static constexpr int kDealWaitMs = 5000;
    static constexpr int32_t kDealWaitTag = 0;

    using GameState::GameState;

    void onEnter(GameState* previous) override;
    void onTimeout(int32_t tag) override;
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

private:
    int processDeal(const vtl::Message& message);
};
