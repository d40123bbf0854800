#pragma once
#include "session/core/GS_ToBeDestroyed.h"

// State 4 of a tournament seat: the last state; on entry the client checks
// whether the user must be unregistered from a tournament that has not
// started.
class TGS_ToBeDestroyed : public GS_ToBeDestroyed {
public:
    using GS_ToBeDestroyed::GS_ToBeDestroyed;

    void onEnter(GameState* previous) override;
};
