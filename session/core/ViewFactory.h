#pragma once
#include <cstdint>

namespace vtl {
class View;
}

// The game manager makes the views of its clients through these factories,
// which the windows and the console register at load. With none registered
// the manager makes no such views. A made view belongs to the manager, which
// adds it to its client and deletes it with the client's views.

// Graphical views of a client (the game windows).
class GameViewFactory {
public:
    virtual ~GameViewFactory() = default;
    // The graphical view for a client whose session has this kind (0 ring
    // seat, 1 tournament seat, 2 ring observer, 3 tournament observer);
    // null for a kind it has none for.
    virtual vtl::View* createGameView(int32_t sessionKind) = 0;
};

// Developer consoles (the console subsystem).
class ConsoleFactory {
public:
    virtual ~ConsoleFactory() = default;
    // The console view for a client whose session has this kind, or null.
    virtual vtl::View* createConsoleView(int32_t sessionKind) = 0;
    // A console on the host's user and lobby models; it looks after itself.
    virtual void createLobbyConsole() = 0;
};

// The registered factories (the registrant keeps ownership; null removes).
void setGameViewFactory(GameViewFactory* factory);
GameViewFactory* getGameViewFactory();
void setConsoleFactory(ConsoleFactory* factory);
ConsoleFactory* getConsoleFactory();
