#pragma once
#include <cstdint>

#include "model/SessionInfo.h"

namespace vtl {
class View;
}
class GameModel;

// What a round model needs of the game client that owns it: the client's
// current session record, and a way to pass every model update on to the
// client's own views.
class GameModelOwner {
public:
    virtual ~GameModelOwner() = default;
    virtual SessionInfoPtr getSessionInfo() const = 0;
    // Called after the model's own views had the update.
    virtual void onGameModelUpdate(uint32_t flags, GameModel* model, vtl::View* source) = 0;
};
