#pragma once
#include <cstdint>

class AwardAction;
class ChatAction;
class ClientAction;
class GameClientView;
class GameOverConfirmAction;
class NewGameAction;
class PlayerAction;
class RebuyAction;
class SyncAction;
class SystemMessageAction;
class TimeoutAction;

// How a view turns the updates of its client into window changes: message
// boxes, lines of the rank-info movie, the opening script, the result
// window, the ting display, the automatic-play timer, the table's redraw,
// sounds and a request for the user's attention.
class UpdateRouting {
public:
    explicit UpdateRouting(GameClientView& view) : view_(view) {}

    // One update of the client with its flags; nothing without a client.
    void route(uint32_t flags);
    // The update asks for the user's attention.
    bool needsAttention(uint32_t flags);

private:
    void dispatch(ClientAction& action);
    void requestAttention(uint32_t flags);
    void onRebuyAction(RebuyAction* action);
    void onChatAction(ChatAction* action);
    void onGameBegin(NewGameAction* action);
    void onGameOverAction();
    void onTimeoutAction(TimeoutAction* action);
    void onSyncAction(SyncAction* action);
    void onSystemMessageAction(SystemMessageAction* action);
    void onGameEnd(GameOverConfirmAction* action);
    void onAwardAction(AwardAction* action);
    void onPlayerAction(PlayerAction* action);

    GameClientView& view_;
};
