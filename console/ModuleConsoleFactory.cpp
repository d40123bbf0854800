/*
 * Turns a session kind into a newly allocated console view and creates lobby consoles.
 */
#include "console/ModuleConsoleFactory.h"

#include "console/GameConsoles.h"
#include "console/LobbyConsole.h"
#include "vtl/ActiveSession.h"

vtl::View* ModuleConsoleFactory::createConsoleView(int32_t sessionKind) {
    switch (sessionKind) {
    case vtl::ActiveSession::RingSeat: return new RingPlayerConsole;
    case vtl::ActiveSession::TournamentSeat: return new TourPlayerConsole;
    // Both observer kinds share one console class; a kind not listed gives null, which the caller
    // has to expect.
    case vtl::ActiveSession::RingObserver:
    case vtl::ActiveSession::TournamentObserver: return new ObserverConsole;
    default: return nullptr;
    }
}

// The console keeps itself until its window is closed.
void ModuleConsoleFactory::createLobbyConsole() { new LobbyConsole; }
