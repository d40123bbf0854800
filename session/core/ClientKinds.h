#pragma once
#include <cstdint>
#include <functional>

#include "session/core/GameClient.h"

// The game manager makes the client of a session through the maker
// registered for the session's kind (0 ring seat, 1 tournament seat, 2 ring
// observer, 3 tournament observer). The kinds register at load with a
// ClientKindRegistration; a kind without a maker gets no client.
using GameClientMaker = std::function<GameClientPtr(GameManager& owner, vtl::ActiveSession& session)>;

// Gives the maker it replaced (empty when none); an empty maker removes.
GameClientMaker registerClientKind(int32_t sessionKind, GameClientMaker maker);
// A new client for the session, or empty when its kind has no maker.
GameClientPtr makeGameClient(int32_t sessionKind, GameManager& owner, vtl::ActiveSession& session);

// Registers for its lifetime and puts back what it replaced.
class ClientKindRegistration {
public:
    ClientKindRegistration(int32_t sessionKind, GameClientMaker maker);
    ~ClientKindRegistration();
    ClientKindRegistration(const ClientKindRegistration&) = delete;
    ClientKindRegistration& operator=(const ClientKindRegistration&) = delete;

private:
    int32_t kind_;
    GameClientMaker previous_;
};

// The maker of a kind whose constructor takes (owner, session).
template <class Client>
GameClientMaker clientMaker() {
    return [](GameManager& owner, vtl::ActiveSession& session) {
        return GameClientPtr(new Client(&owner, &session));
    };
}
