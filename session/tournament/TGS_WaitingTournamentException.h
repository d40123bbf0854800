#pragma once
#include "session/tournament/TourResyncState.h"

// State 68 of a tournament seat, entered only when the host's session record
// carries the code: resynchronises a registration with the tournament (or
// series) sync request until the server says the user waits for it.
class TGS_WaitingTournamentException : public TourResyncState {
public:
    using TourResyncState::TourResyncState;

    // Syncs when the client starts here or comes from waiting; from any
    // other state it only waits for an answer.
    void onEnter(GameState* previous) override;
    // Every sync answer, whatever it names; nothing else.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

protected:
    void sendSync() override;
};
