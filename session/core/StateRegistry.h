#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "session/core/GameState.h"

// The states each kind of client makes, registered at load by the files of
// the states, by session kind and state id. A kind's constructor makes them
// in its own order with addRegisteredStates.
using GameStateMaker = std::function<std::unique_ptr<GameState>(GameClient& client, int32_t id)>;

// Gives the maker it replaced (empty when none); an empty maker removes.
GameStateMaker registerState(int32_t sessionKind, int32_t stateId, GameStateMaker maker);

// Makes the registered state of each id of `order` for the session kind and
// adds it to the client, in that order; an id without one is logged and
// skipped. Gives the number of states made.
int addRegisteredStates(GameClient& client, int32_t sessionKind, const std::vector<int32_t>& order);

// Registers one state class for some session kinds for its lifetime and puts
// back what it replaced.
class StateRegistration {
public:
    StateRegistration(std::initializer_list<int32_t> sessionKinds, int32_t stateId,
                      GameStateMaker maker);
    ~StateRegistration();
    StateRegistration(const StateRegistration&) = delete;
    StateRegistration& operator=(const StateRegistration&) = delete;

private:
    std::vector<int32_t> kinds_;
    int32_t id_;
    std::vector<GameStateMaker> previous_;
};

// The maker of a state whose constructor takes (client, id).
template <class State>
GameStateMaker stateMaker() {
    return [](GameClient& client, int32_t id) -> std::unique_ptr<GameState> {
        return std::unique_ptr<GameState>(new State(client, id));
    };
}
