#pragma once
#include "vtl/Message.h"

class GameState;

// Steps shared by the observer's states.

// Messages that name the observed session, or none while it has no id: the
// match has none of the session bits.
bool observerAccepts(int match);

// The end of the session (session notice sub-kind 4) closes the observer;
// any other sub-kind is ignored. Gives the result code.
int processObservedSessionNotice(GameState& state, const vtl::Message& message);
