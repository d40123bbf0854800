/*
 * Maps a tournament's stage to its kind, testing the id first: stage 12 with id 0 gives 4, not 2.
 */
#include "session/tournament/FinalTableKind.h"

#include "vtl/TournamentInfo.h"

uint8_t getFinalTableKind(const vtl::TournamentState& state) {
    if (state.getId() < 1) return 4;
    const uint8_t stage = state.getStage();
    if (stage < 10) return 1;
    if (stage <= 15) return 2;
    return 3;
}
