#pragma once
#include <type_traits>

#include <wx/weakref.h>

#include "vtl/GlobalUI.h"

class GameClient;
class GameClientView;

// Answer handlers of the views' boxes. Each holds its view weakly: an answer
// that comes after the view (and with it, maybe, its client) has gone does
// nothing.
class ViewBoxCallback : public vtl::MessageBoxCallback {
protected:
    explicit ViewBoxCallback(GameClientView* view);
    // The client of the view while both exist, else null.
    GameClient* liveClient() const;

private:
    wxWeakRef<GameClientView> view_;
};

// The first button lets the host drop the session.
class LeaveTableCallback : public ViewBoxCallback {
public:
    explicit LeaveTableCallback(GameClientView* view) : ViewBoxCallback(view) {}
    void onResult(int answer) override;
};

// The first button opens the page that enables the account's mail; either
// answer then lets the host drop the session.
class AccountMailCallback : public ViewBoxCallback {
public:
    explicit AccountMailCallback(GameClientView* view) : ViewBoxCallback(view) {}
    void onResult(int answer) override;
};
