#pragma once
#include "windows/DialogFactory.h"

// How the game client view's game-over action opens the hand's result: the
// result record built from the client's records, in a result window that
// shows itself three seconds later; a hand that ended without a settlement
// gives its message box instead. Registered with the view's dialogs at load.
class ResultWindows : public DialogFactory {
public:
    static constexpr int kShowDelaySeconds = 3;

    bool showBalance(GameClientView& view, SessionInfo* session, GameOverRecord* record) override;
};
