/*
 * Holds the registered view and console factories as plain pointers that are never deleted here.
 */
#include "session/core/ViewFactory.h"

namespace {
// Null from constant initialisation, before any load-time code, so an early registration is not
// overwritten.
GameViewFactory* g_gameViewFactory = nullptr;
ConsoleFactory* g_consoleFactory = nullptr;
}  // namespace

void setGameViewFactory(GameViewFactory* factory) { g_gameViewFactory = factory; }
GameViewFactory* getGameViewFactory() { return g_gameViewFactory; }
void setConsoleFactory(ConsoleFactory* factory) { g_consoleFactory = factory; }
ConsoleFactory* getConsoleFactory() { return g_consoleFactory; }
