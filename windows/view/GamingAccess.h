#pragma once
#include <cstdint>

class Hand;

// The hand holds a free tile of that code (0xFFFF: none, never held).
bool holdsFreeTile(const Hand& hand, uint16_t code);
