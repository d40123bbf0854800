#pragma once
#include <cstdint>

class AGS_Gaming;
class GameClient;
class Hand;

// The seated player's Gaming state when the client is in state 49 with one;
// null for observers and in every other state.
AGS_Gaming* gamingStateOf(GameClient& client);

// The hand holds a free tile of that code (0xFFFF: none, never held).
bool holdsFreeTile(const Hand& hand, uint16_t code);
