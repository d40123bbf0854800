#pragma once
#include <cstdint>

class PlayerInfo;

// A seat of the table, 0..3.
inline bool isTableSeat(int seat) { return seat >= 0 && seat < 4; }

// The voice a player speaks with: Gender + 1 for the genders 0 and 1 the
// server knows; the other voice without a player or for any other gender.
int32_t voiceOf(const PlayerInfo* player);
