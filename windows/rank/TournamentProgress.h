#pragma once
#include <cstdint>

#include "vtl/Saturating.h"
#include "vtl/TournamentInfo.h"
#include "vtl/UserInfo.h"

// What the ranking panel and the rank-info movie both read of a tournament
// and of the user's place in it.

// The user's updates that may move the user's own ranking entry.
constexpr uint32_t kMyRankEntryUpdates = vtl::UserInfo::SessionsChanged | vtl::UserInfo::RankEntryChanged;

// The tournament is under way (stage 25 and after).
inline bool isTournamentRunning(const vtl::TournamentState& state) { return state.getStage() >= 25; }

// Players out of the tournament: none before it runs. The server's counts
// may lie at the ends of their range.
inline int32_t playersOut(const vtl::TournamentState& state) {
    if (!isTournamentRunning(state)) return 0;
    return vtl::clampedTo<int32_t>(int64_t(state.getPlayerCount()) - state.getRemainingCount());
}
