#pragma once
#include <cstdint>

#include "vtl/Message.h"

class GameClient;
class GameState;

// Steps shared by the tournament seat's states.

// The registration reply (0xC7): result 1 stores the entry number, moves the
// session to the waiting tournament and gives notice 300; any other result
// gives notice 301 with the result. Gives the result.
uint8_t takeRegistrationReply(GameState& state, const vtl::Message& message);

// The buy-in query: the tickets become unknown (-1) until the answer, or 0
// when no query could go out; the views hear of a change.
void queryTickets(GameClient& client, int32_t& tickets);
// The buy-in query's answer (0xA1) gives the tickets.
void takeTickets(GameClient& client, const vtl::Message& message, int32_t& tickets);

// The record's ticket kinds 1..4: the tournament takes tickets.
bool takesTickets(const GameClient& client);
