#pragma once
// Prize tables of a tournament record, written as the tests' cases list them.
#include <cstdint>
#include <vector>

#include "vtl/TournamentRecord.h"

namespace tourresulttest {

struct Prize {
    int32_t kind;
    int16_t first, last;  // the places it covers
};

// The record gets the number of prize places and the entries, in order.
inline void setPrizeTable(vtl::TournamentRecord& record, int32_t places, const std::vector<Prize>& prizes) {
    record.setPrizePlaces(places);
    vtl::PrizeList list;
    for (const Prize& p : prizes) {
        SafePtr<vtl::PrizeEntry> entry(new vtl::PrizeEntry);
        entry->setKind(p.kind);
        entry->setFirstRank(p.first);
        entry->setLastRank(p.last);
        list.push_back(entry);
    }
    record.setPrizes(list);
}

}  // namespace tourresulttest
