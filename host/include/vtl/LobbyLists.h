#pragma once
#include <cstdint>
#include <vector>

#include "vtl/GameTypeRecord.h"
#include "vtl/ModelView.h"
#include "vtl/Property.h"
#include "vtl/TournamentRecord.h"

namespace vtl {

// One game type of a list: its information and its statistics, either of
// which may not be retrieved yet (null).
struct GameTypeListEntry {
    SafePtr<GameTypeRecord> info;
    SafePtr<GameTypeStats> stats;
};

using GameTypeEntries = std::vector<GameTypeListEntry>;

// The lobby's game types of an id range.
class GameTypeListModel : public Model {
    VTL_PROPERTY(int32_t, From, 0)
    VTL_PROPERTY(int32_t, To, 0)
    VTL_PROPERTY(GameTypeEntries, Entries)

public:
    int32_t getCount() const { return static_cast<int32_t>(m_Entries.size()); }
    SafePtr<GameTypeRecord> getInfo(int32_t index) const {
        return inRange(index) ? m_Entries[index].info : SafePtr<GameTypeRecord>();
    }
    SafePtr<GameTypeStats> getStats(int32_t index) const {
        return inRange(index) ? m_Entries[index].stats : SafePtr<GameTypeStats>();
    }

private:
    bool inRange(int32_t index) const { return index >= 0 && index < getCount(); }
};

using TournamentList = std::vector<SafePtr<TournamentRecord>>;

// The lobby's tournaments of a query; an entry may not be retrieved yet.
class TournamentListModel : public Model {
    VTL_PROPERTY(TournamentList, Tournaments)

public:
    int32_t getCount() const { return static_cast<int32_t>(m_Tournaments.size()); }
    SafePtr<TournamentRecord> getTournament(int32_t index) const {
        return index >= 0 && index < getCount() ? m_Tournaments[index]
                                                : SafePtr<TournamentRecord>();
    }
};

}  // namespace vtl
