#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Ids of the states of a game client; the host's session record keeps its
// state code in the same numbers.
enum GameStateId : int32_t {
    STATE_BUY_IN = 0,
    STATE_JOIN_WAITING_LIST = 1,
    STATE_REGISTERING = 2,
    STATE_REQUEST_OBSERVE = 3,
    STATE_TO_BE_DESTROYED = 4,
    STATE_IN_WAITING_LIST = 16,
    STATE_WAITING_TOURNAMENT = 17,
    STATE_ARE_YOU_READY = 18,
    STATE_UNREGISTERING = 19,
    STATE_RING_GAME_REST = 20,
    STATE_WAITING_SESSION = 33,
    STATE_WAITING_GAME = 34,
    STATE_WAITING_GOON_ACK = 35,
    STATE_WAITING_REBUY = 36,
    STATE_REST = 37,
    STATE_GAME_INIT = 48,
    STATE_GAMING = 49,
    STATE_GAME_OVER = 50,
    STATE_WAITING_LIST_EXCEPTION = 64,
    STATE_SESSION_EXCEPTION = 65,
    STATE_GAMING_EXCEPTION = 66,
    STATE_TOURNAMENT_EXCEPTION = 67,
    STATE_WAITING_TOURNAMENT_EXCEPTION = 68,
};

// "BuyIn", "Gaming" ...; the decimal text for an id without a name.
std::string getStateName(int32_t id);

// The decimal text of a 32-bit value ("-5", "0", "68").
std::string intToString(int32_t value);

// The order in which each kind of client makes its states.
extern const std::vector<int32_t> kRingGameStateOrder;
extern const std::vector<int32_t> kTournamentStateOrder;
extern const std::vector<int32_t> kObserverStateOrder;
