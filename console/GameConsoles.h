#pragma once
#include <cstdint>
#include <string>

#include "console/ConsoleView.h"

class GameClient;
class GameState;

// The developer console of one game client (the model it views): it prints
// the client's state changes and, from the event loop, the client's dump,
// and lets a developer act from the keyboard. The common part of the kinds.
class GameConsole : public ConsoleView {
public:
    explicit GameConsole(ConsoleOutput* output = nullptr);

    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void onAsynUpdate(uint32_t flags) override;
    void onAttachModel() override;
    virtual void onUpdate(uint32_t flags) = 0;
    // The status list := the client's dump (flags ignored).
    virtual void printModel(uint32_t flags);

protected:
    GameClient* getClient() const;
    // The client's current state, or null (with no client or no state).
    GameState* currentState() const;
    // "ChangState to -> " and the current state when the state changed; the
    // state written, or null.
    GameState* writeStateChange(uint32_t flags);
};

// A tournament seat: the gaming commands while the client is in play.
class TourPlayerConsole : public GameConsole {
public:
    using GameConsole::GameConsole;

    void handleCommand(const std::string& line) override;
    void onUpdate(uint32_t flags) override;

private:
    void doGamingCommand(const std::string& line);
};

// A ring-game seat: besides the gaming commands, the buy-in and the answers
// to the ready and go-on questions, with their prompts.
class RingPlayerConsole : public TourPlayerConsole {
public:
    using TourPlayerConsole::TourPlayerConsole;

    void handleCommand(const std::string& line) override;
    void onUpdate(uint32_t flags) override;

private:
    // Each answers whether it handled the line.
    bool enterBuyIn(const std::string& line);
    bool answerReady(const std::string& line);
    bool answerGoOn(const std::string& line);
};

// An observer of a ring game or a tournament: "quit" stops observing.
class ObserverConsole : public GameConsole {
public:
    using GameConsole::GameConsole;

    void handleCommand(const std::string& line) override;
    void onUpdate(uint32_t flags) override;
};
