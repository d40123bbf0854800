#pragma once
#include <cstdint>

#include "vtl/ModelView.h"

class GameManager;

// The manager's view on the host's user information: a changed session list
// (update 0x20) rebuilds the manager's clients, from the event loop.
class UserInfoView : public vtl::View {
public:
    explicit UserInfoView(GameManager& manager) : vtl::View(true), manager_(manager) {}
    void onAsynUpdate(uint32_t flags) override;

private:
    GameManager& manager_;
};

// The manager's view on the lobby's system messages: every update is
// broadcast to the clients at once.
class SystemMessageView : public vtl::View {
public:
    explicit SystemMessageView(GameManager& manager) : manager_(manager) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    GameManager& manager_;
};
