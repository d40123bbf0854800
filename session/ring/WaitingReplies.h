#pragma once
#include "vtl/Message.h"

class GameState;

// Replies and reply waits shared by the ring seat's states outside play.

// The leave reply (0x69): 3 keeps the user where they are; 1 and 2 are
// logged and, like 0 and every other value, take the user off (left is set
// and the client closes). Gives the result code.
int processLeaveReply(GameState& state, const vtl::Message& message, bool& left);

// A request of the state had no reply in time: the state timer stops, the
// request is no longer pending and the views get a TimeoutAction that lets
// the user retry.
void onRequestTimeout(GameState& state, bool& pending);

// The session notice in the go-on and rebuy questions: the session's end
// (sub-kind 4) closes the client; any other sub-kind is invalid there.
int processSessionOver(GameState& state, const vtl::Message& message);
