#pragma once
#include <cstdint>

// Why a game client ended its session; written into the session record as
// its close reason for the host and the views.
enum class CloseReason : int32_t {
    SessionOver = 1,          // the server ended the session
    Cancelled = 2,            // the server cancelled the session before it began
    AccountClosed = 3,        // the host's account is closed or locked (state 0 or 2)
    TournamentFinished = 4,   // the user is out of the tournament
    TournamentEnded = 5,      // the tournament ended
    Unregistered = 6,         // the unregistration was accepted
    ObserveRefused = 7,       // the first observation was refused
    ObserveRefusedAgain = 8,  // observing again was refused
    AccountUnusable = 12,     // the account's balance cannot be used
    SessionLost = 13,         // the session could not be resynchronised
    Left = 16,                // the user left, gave up or let a window run out
    TournamentClosed = 18,    // the tournament was closed
};

// The value the session record keeps.
constexpr int32_t closeReasonCode(CloseReason reason) { return static_cast<int32_t>(reason); }
