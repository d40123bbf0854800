/*
 * Turns the tournament state message into the user's standing and answers prize questions from the
 * lobby's tournament information. The prize functions work on the list held by the information's
 * record, and an entry covers an inclusive span of ranks, so several entries can hold the same
 * rank.
 */
#include "session/tournament/TournamentRecords.h"

#include "model/FieldReader.h"

void copyTournamentState(TournamentStatus& status, const vtl::Message& message) {
    // finishCode is not part of this message and keeps its earlier value.
    FieldReader in(message, "tournament state");
    status.TourID = in.int32(1);
    status.SessionID = in.int64(3);
    status.finished = in.byte(6) != 0;
    status.finalTable = in.byte(7) != 0;
    status.stage = in.byte(8);
    status.statusValue = in.byte(9);
}

namespace {

const vtl::PrizeList* prizesFor(const vtl::TournamentInfoModel* info, int32_t rank) {
    // Ranks count from 1; past this check the record is known to exist.
    if (!info || !info->getRecord() || rank < 1 || rank > info->prizePlaceCount())
        return nullptr;
    return &info->getRecord()->getPrizes();
}

bool holds(const vtl::PrizeEntry& entry, int32_t rank) {
    return entry.getFirstRank() <= rank && rank <= entry.getLastRank();
}

}  // namespace

bool isAwardRank(const vtl::TournamentInfoModel* info, int32_t rank) {
    return rank <= (info ? info->prizePlaceCount() : 0);
}

int32_t countAwardsForRank(const vtl::TournamentInfoModel* info, int32_t rank) {
    const vtl::PrizeList* prizes = prizesFor(info, rank);
    if (!prizes) return 0;
    int32_t count = 0;
    for (const auto& entry : *prizes)
        if (entry && holds(*entry, rank)) ++count;
    return count;
}

SafePtr<vtl::PrizeEntry> getAwardForRank(const vtl::TournamentInfoModel* info, int32_t rank,
                                         int32_t k) {
    if (!info || !info->getRecord() || rank < 1) return {};
    // k drops only on entries that hold the rank, because && stops earlier. With spans 1-1, 2-3
    // and 2-5, rank 2 and k 1 give the 2-5 entry.
    for (const auto& entry : info->getRecord()->getPrizes())
        if (entry && holds(*entry, rank) && k-- == 0) return entry;
    return {};
}
