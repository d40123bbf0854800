#pragma once
#include <cstdint>
#include <string>

#include "session/core/GameClient.h"

// Small readings of a client that the registration windows share.
namespace registerfacts {

constexpr int32_t kMoneyAccount = 2;

inline std::wstring decimal(int64_t value) { return std::to_wstring(value); }

// Ticket kinds 1 to 4 take tickets.
inline bool takesTickets(uint8_t ticketKind) { return ticketKind >= 1 && ticketKind <= 4; }

inline int32_t kindOf(const GameClient& client) {
    vtl::ActiveSession* session = client.getSession();
    return session ? session->getKind() : -1;
}

inline bool isTournamentKind(int32_t kind) {
    return kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver;
}

// The client's current state as that class, or null.
template <class State>
State* currentAs(const GameClient& client) {
    return dynamic_cast<State*>(client.getCurrentState());
}

}  // namespace registerfacts
