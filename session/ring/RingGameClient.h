#pragma once
#include "session/seat/PlayerGameClient.h"

// The client of a ring-game seat. Its states are the ring seat's of the state
// registry, made in the ring seat's order. When it is destroyed while the
// user waits on the waiting list or rests at the table, it tells the server
// that the user leaves.
class RingGameClient : public PlayerGameClient {
public:
    RingGameClient(GameManager* owner, vtl::ActiveSession* session);
    ~RingGameClient() override;

private:
    // Sends the leave of the waiting list or of the table, when the game type
    // lets the user rest and the user has not left already. No reply is awaited.
    void leave();
};
