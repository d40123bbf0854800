#pragma once
#include <string>

#include "windows/view/GameClientView.h"

// The views of the user's own seat: the seat shown as the user's is the
// user's seat in the session record, and the chat lines that switch the
// automatic play are commands.
class PlayerView : public GameClientView {
public:
    int getMySeat() override;
    bool isChatCommand(const std::wstring& line) override;
    // Runs a command; any other line does nothing. Always true.
    bool doChatCommand(const std::wstring& line) override;

protected:
    PlayerView() = default;
};

// A seat at a ring game: the table window and the buy-in window follow the
// client's state.
class RingPlayerView : public PlayerView {
public:
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    // Why the session ended, or why joining the waiting list failed.
    void onStateChanged(int32_t currentId, int32_t previousId) override;
};
