#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "session/core/RelayView.h"

class GameClient;

// The user's balance in the game's currency, as the host reports it on
// request: a refresh asks the host for a fresh account and watches the host's
// user information until the answer carrying the requested serial is there.
class AccountBalance {
public:
    // onHostUpdate: called on every update of the host's user information
    // while the balance is watched.
    AccountBalance(GameClient& client, int32_t initialSerial, std::function<void()> onHostUpdate);
    ~AccountBalance();

    // The balance becomes unknown and a fresh account is asked for. True when
    // a known balance was dropped (the views then drop the one they show).
    bool refresh();
    // Ends the watch (the view leaves the user information).
    void stopWatching();
    bool isWatching() const { return bool(view_); }

    // The account when the host has answered the last refresh (its serial has
    // reached the requested one); false otherwise or without a game type.
    bool answered(int32_t& account) const;
    // Reads the answered account: state 1 gives the balance (true); any other
    // state leaves it unknown and is logged.
    bool readBalance(int32_t account);

    int64_t balance = -1;
    int32_t requestedSerial;

private:
    GameClient& client_;
    std::function<void()> onHostUpdate_;
    std::unique_ptr<RelayView> view_;
};
