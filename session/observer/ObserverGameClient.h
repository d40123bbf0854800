#pragma once
#include <cstdint>

#include "session/core/GameClient.h"

// The common base of the observers of ring tables and tournament tables. An
// observer follows the round model as a player does but sends no game
// actions: it asks the server to let it watch, and whenever it loses track
// it simply asks again.
class ObserverGameClient : public GameClient {
public:
    // Field 0 of the observe request.
    enum ObserveApply : int32_t { APPLY_OBSERVE = 1, APPLY_STOP = 2 };
    // Field 2 of a stop request.
    enum StopOrigin : int32_t { STOP_TO_OBSERVE_AGAIN = 0, STOP_BY_CLIENT = 1 };

    ObserverGameClient(GameManager* owner, vtl::ActiveSession* session, int32_t mode);
    ~ObserverGameClient() override = 0;

    // The host drops the session as soon as the last view goes, whatever the
    // state.
    void onAllViewRemoved() override;
    // Session notices other than the end of the session never reach a state.
    int onMessage(const vtl::Message& message, int match) override;

    // Tells the server that the user no longer watches (outside the observe
    // state, which stops by itself). Sent once per observation.
    void stopObserving();

    // The observe request (field 0 apply, 1 SessionID, 2 count) to the
    // observation server of the session. False, logged, when it did not go out.
    bool sendObserveRequest(int32_t apply, int32_t count);

private:
    bool stopSent_ = false;  // the last request was a stop: nothing to stop any more
};

// The observer of a ring table (session kind 2).
class RingObserverClient : public ObserverGameClient {
public:
    RingObserverClient(GameManager* owner, vtl::ActiveSession* session);
};

// The observer of a tournament table (session kind 3).
class TournamentObserverClient : public ObserverGameClient {
public:
    TournamentObserverClient(GameManager* owner, vtl::ActiveSession* session);
};
