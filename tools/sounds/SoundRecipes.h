#pragma once
#include <cstdint>

#include "Synth.h"

namespace soundgen {

// The notes of one sound of the description. Every kind of sound has a
// shape of its own (voices speak, bells ring, effects click, buzz and
// rattle), and within a kind the pitches follow the sub-type, the voice and
// the variant, so no two sounds of different keys are alike.
Notes recipeFor(int32_t type, int32_t subType, int32_t gender, int32_t variant);

}  // namespace soundgen
