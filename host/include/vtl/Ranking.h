#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vtl/ModelView.h"
#include "vtl/Property.h"

namespace vtl {

// One row of a tournament's ranking.
class RankingRow : public SafeReferenced {
    VTL_PROPERTY(int16_t, Rank, 0)
    VTL_PROPERTY(int64_t, Points, 0)
    VTL_PROPERTY(std::wstring, Nickname)
    VTL_PROPERTY(uint16_t, EntryId, 0)
};

// The user's own entry in a tournament's ranking.
class MyRankEntry : public SafeReferenced {
    VTL_PROPERTY(int16_t, Rank, -1)  // negative: not ranked
    VTL_PROPERTY(int64_t, Points, 0)
    VTL_PROPERTY(uint16_t, EntryId, 0xFFFF)
};

// A window of a tournament's ranking: the lobby loads the rows asked for and
// reports each change as an update.
class RankingRowsModel : public Model {
    VTL_PROPERTY(int32_t, TournamentId, 0)
    // Rows in the whole ranking, loaded or not.
    VTL_PROPERTY(int32_t, Count, 0)

public:
    using Rows = std::map<int32_t, SafePtr<RankingRow>>;
    // The loaded rows, by index.
    struct Range {
        Rows::const_iterator from, to;
        Rows::const_iterator begin() const { return from; }
        Rows::const_iterator end() const { return to; }
    };

    // The row at that zero-based index, or null when it is not loaded.
    SafePtr<RankingRow> getRow(int32_t index) const {
        auto it = rows_.find(index);
        return it == rows_.end() ? SafePtr<RankingRow>() : it->second;
    }
    // The loaded rows from index first to last, both included, in index
    // order: what is loaded, whatever the window or the count claim.
    Range getRows(int32_t first, int32_t last) const {
        if (first > last) return {rows_.end(), rows_.end()};
        return {rows_.lower_bound(first), rows_.upper_bound(last)};
    }
    void setRow(int32_t index, const SafePtr<RankingRow>& row) { rows_[index] = row; }
    void clearRows() { rows_.clear(); }

private:
    Rows rows_;
};

// One member of a series with the member's level.
struct SeriesRankingEntry {
    std::wstring nickname;
    int16_t level = 0;
};

using SeriesRankingList = std::vector<SeriesRankingEntry>;

// The members of a series, in the lobby's order.
class SeriesRankingModel : public Model {
    VTL_PROPERTY(int32_t, SeriesID, 0)
    VTL_PROPERTY(SeriesRankingList, Entries)
};

}  // namespace vtl
