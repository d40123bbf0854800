#pragma once
#include <cstdint>

#include "session/core/ViewFactory.h"

// The consoles the game manager asks for: a game console of the session's
// kind for each new client, and the lobby consoles, each with its window.
class ModuleConsoleFactory : public ConsoleFactory {
public:
    vtl::View* createConsoleView(int32_t sessionKind) override;
    void createLobbyConsole() override;
};
