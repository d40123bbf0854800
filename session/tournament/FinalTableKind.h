#pragma once
#include <cstdint>

namespace vtl {
class TournamentState;
}

// How far a tournament is from its final table, as the table's buttons and
// the ranking panel show it: 1 early (stage below 10), 2 close (stages 10 to
// 15), 3 at the final table (stage 16 and above), 4 while the tournament has
// no state yet (id below 1).
uint8_t getFinalTableKind(const vtl::TournamentState& state);
