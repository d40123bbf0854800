#pragma once
#include <cstdint>
#include <string>

#include "vtl/Message.h"
#include "vtl/Timer.h"

class GameClient;

// One step of a session's protocol: a state object of a game client. It
// tells whether it takes a message, processes it into a result code
// (session/ResultCodes.h), is told when it is entered and left, and owns one
// one-shot timer whose firing it receives with the tag it was started for.
class GameState {
public:
    static constexpr int kTimerId = 17;

    GameState(GameClient& client, int32_t id);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    virtual ~GameState() = 0;

    virtual int process(const vtl::Message& message) = 0;
    // Called after the switch, with the state left (null for the first).
    virtual void onEnter(GameState* previous);
    virtual void onLeave(GameState* next);
    // Called after the switch and before onEnter.
    virtual void prepare();
    // "GameState <address> <name>"
    virtual std::string toString() const;
    // The base takes only messages that name the session's own game (match 0).
    virtual bool accept(const vtl::Message& message, int match);
    virtual void onTimeout(int32_t tag);

    GameClient& getClient() const { return client_; }
    int32_t getId() const { return id_; }
    // What the running timer was started for; -1 when none runs.
    int32_t getTag() const { return tag_; }
    bool isTimerRunning() const { return timer_.isRunning(); }

    // One-shot; a running timer is restarted with the new time and tag.
    void startTimer(int milliseconds, int32_t tag);
    void stopTimer();
    // The client's setSessionState: a new code switches the client's state
    // before this returns. Gives the previous code.
    int32_t setSessionState(int32_t code);

    bool isCurrent() const;

private:
    void OnTimer();

    GameClient& client_;
    const int32_t id_;
    vtl::Timer timer_;
    int32_t tag_ = -1;
};
