/*
 * Runs the base class's entry first, then has a tournament client check for unregistering; another
 * kind of client skips that step.
 */
#include "session/tournament/TGS_ToBeDestroyed.h"

#include "session/tournament/TournamentGameClient.h"

void TGS_ToBeDestroyed::onEnter(GameState* previous) {
    GS_ToBeDestroyed::onEnter(previous);
    if (TournamentGameClient* client = tournamentClientOf(getClient())) client->autoUnregister();
}
