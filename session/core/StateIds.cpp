/*
 * Gives state ids readable names and lists the states of ring games, tournaments and observers,
 * each in a fixed order. The lists are filled during static initialisation, so initialisers in
 * other files must not rely on their content.
 */
#include "session/core/StateIds.h"

std::string intToString(int32_t value) { return std::to_string(value); }

// An id without a case comes back as its decimal number, so the result is never empty.
// STATE_RING_GAME_REST and STATE_WAITING_TOURNAMENT_EXCEPTION have no case of their own here.
std::string getStateName(int32_t id) {
    switch (id) {
    case STATE_BUY_IN: return "BuyIn";
    case STATE_JOIN_WAITING_LIST: return "JoinWaitingList";
    case STATE_REGISTERING: return "Registering";
    case STATE_REQUEST_OBSERVE: return "RequestObserve";
    case STATE_TO_BE_DESTROYED: return "ToBeDestroyed";
    case STATE_IN_WAITING_LIST: return "InWaitingList";
    case STATE_WAITING_TOURNAMENT: return "WaitingTournament";
    case STATE_ARE_YOU_READY: return "AreYouReady";
    case STATE_UNREGISTERING: return "UnRegistering";
    case STATE_WAITING_SESSION: return "WaitingSession";
    case STATE_WAITING_GAME: return "WaitingGame";
    case STATE_WAITING_GOON_ACK: return "WaitingGoonAck";
    case STATE_WAITING_REBUY: return "WaitingRebuy";
    case STATE_REST: return "Rest";
    case STATE_GAME_INIT: return "GameInit";
    case STATE_GAMING: return "Gaming";
    case STATE_GAME_OVER: return "GameOver";
    case STATE_WAITING_LIST_EXCEPTION: return "WaitingListException";
    case STATE_SESSION_EXCEPTION: return "SessionException";
    case STATE_GAMING_EXCEPTION: return "GamingException";
    case STATE_TOURNAMENT_EXCEPTION: return "TournamentException";
    default: return intToString(id);  // 20 and 68 among them
    }
}

// Only this list has the waiting-list states, the ready question, the go-on question and
// STATE_RING_GAME_REST.
const std::vector<int32_t> kRingGameStateOrder = {
    STATE_BUY_IN,         STATE_JOIN_WAITING_LIST,      STATE_IN_WAITING_LIST,
    STATE_ARE_YOU_READY,  STATE_WAITING_SESSION,        STATE_WAITING_GAME,
    STATE_GAME_INIT,      STATE_GAMING,                 STATE_GAME_OVER,
    STATE_WAITING_GOON_ACK, STATE_WAITING_REBUY,        STATE_REST,
    STATE_RING_GAME_REST, STATE_WAITING_LIST_EXCEPTION, STATE_SESSION_EXCEPTION,
    STATE_GAMING_EXCEPTION, STATE_TO_BE_DESTROYED,
};

// Registering, unregistering and the tournament waiting and exception states appear only here. The
// order differs from the ring list in more than these: STATE_TO_BE_DESTROYED stands in the middle,
// not at the end.
const std::vector<int32_t> kTournamentStateOrder = {
    STATE_BUY_IN,          STATE_REGISTERING,       STATE_UNREGISTERING,
    STATE_TOURNAMENT_EXCEPTION, STATE_WAITING_SESSION, STATE_WAITING_TOURNAMENT,
    STATE_WAITING_TOURNAMENT_EXCEPTION, STATE_TO_BE_DESTROYED, STATE_WAITING_GAME,
    STATE_GAME_INIT,       STATE_GAMING,            STATE_GAME_OVER,
    STATE_WAITING_REBUY,   STATE_REST,              STATE_SESSION_EXCEPTION,
    STATE_GAMING_EXCEPTION,
};

// Holds no exception state, which fits enterExceptionState: it sends observers back to
// STATE_REQUEST_OBSERVE, the first entry.
const std::vector<int32_t> kObserverStateOrder = {
    STATE_REQUEST_OBSERVE, STATE_GAME_INIT, STATE_GAMING, STATE_GAME_OVER, STATE_TO_BE_DESTROYED,
};
