#pragma once
// Whole games as a scenario file gives them, played on the testbed's host
// objects: the server's messages go through the game manager's handleEvent
// as the host delivers them, the user's actions run through the client's
// current state, and pauses advance a manual clock. Only the server messages
// are timed. The same rounds can also be played on the round model alone.
#include <cstddef>
#include <string>

#include "Scenario.h"

struct ReplayTimes {
    double seconds = 0;  // every server message
    size_t messages = 0;
    double roundSeconds = 0;  // the messages of the rounds: deal, game sync, draw, action
    size_t roundMessages = 0;
    size_t invalid = 0;  // answered invalid or failed: the replay lost its way

    void add(const ReplayTimes& other);
};

// The messages whose work the round model does itself.
bool isRoundMessage(const vtl::Message& message);

struct ReplaySettings {
    std::string gameLogDir;  // not empty: the game text log is on and writes here
};

// Plays the scenario once through a fresh game manager.
ReplayTimes replayThroughManager(const devhost::Scenario& scenario, const ReplaySettings& settings);

// Plays the rounds of the scenario on the round model alone: a deal or game
// sync makes the model, every draw and action is decoded and applied to it.
ReplayTimes replayRoundModel(const devhost::Scenario& scenario);
