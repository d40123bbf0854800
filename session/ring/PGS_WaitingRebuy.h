#pragma once
#include <cstdint>

#include "session/seat/RebuyQuestionState.h"

// State 36 of a ring seat: the rebuy question between two games. The amount
// offered first is the game type's default buy-in, the request names the
// game type, and the question's end leads to the game's result.
class PGS_WaitingRebuy : public RebuyQuestionState {
public:
    using RebuyQuestionState::RebuyQuestionState;

    void onEnter(GameState* previous) override;
    int process(const vtl::Message& message) override;

protected:
    void fillRebuyRequest(vtl::Message& request, int64_t amount) override;
};
