#pragma once
#include <cstdint>

#include "vtl/ModelView.h"

class GameClient;

// The client's view on its session record: a new state code switches the
// client to that state, and every update of the session reaches the client.
class SessionView : public vtl::View {
public:
    explicit SessionView(GameClient& client) : client_(client) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    GameClient& client_;
};
