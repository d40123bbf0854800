#pragma once
#include "session/tournament/TourResyncState.h"

// State 67 of a tournament seat: the client lost track of the user in the
// tournament. Coming from a waiting registration (or starting here) it
// rejoins with the tournament sync request; otherwise it asks for the
// tournament state, copies it into the status and follows it to the table
// session, to the next one, or to the end of the user's tournament.
class TGS_TournamentException : public TourResyncState {
public:
    using TourResyncState::TourResyncState;

    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    // Every tournament sync answer and tournament state, whatever they name.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

protected:
    void sendSync() override;
    void sendStateRequest() override;

private:
    int processTournamentState(const vtl::Message& message);
};
