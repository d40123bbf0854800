#pragma once
#include <cstdint>

#include "vtl/Message.h"

// The action code of a refused request widened to 32 bits with its sign.
inline int32_t toErrorCode(int16_t code) { return code; }

// The refused request's action code of a rejection (0x3B), field 1; 0 (no
// action) with a warning when the field is missing.
int32_t rejectedActionCode(const vtl::Message& message);
