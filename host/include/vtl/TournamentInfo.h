#pragma once
#include <cstdint>

#include "vtl/ModelView.h"
#include "vtl/Property.h"
#include "vtl/TournamentRecord.h"

namespace vtl {

// How far a tournament has come, as the lobby follows it. The same record
// answers for a tournament type and for a tournament's summary.
class TournamentState : public Model {
    // Below 1 while the tournament has no state yet.
    VTL_PROPERTY(int32_t, Id, 0)
    // The tournament status byte (25 and above: running; 55 and 60 end it).
    VTL_PROPERTY(uint8_t, Stage, 0)
    VTL_PROPERTY(int32_t, RemainingCount, 0)
    VTL_PROPERTY(int32_t, PlayerCount, 0)
    VTL_PROPERTY(int32_t, StartTime, 0)  // minutes since 1970-01-01 00:00 UTC
    // Reference amount of the players' chip ratios.
    VTL_PROPERTY(int64_t, Amount, 0)
    // The figure of the table's tournament panel; the type value of a
    // tournament type.
    VTL_PROPERTY(int32_t, Value, 0)
};

// The lobby's model of one tournament (or series): its record and its state.
class TournamentInfoModel : public Model {
    VTL_PROPERTY(SafePtr<TournamentInfoRecord>, Record)
    VTL_PROPERTY(SafePtr<TournamentState>, State)

public:
    // Prize places of the record; 0 without one.
    int32_t prizePlaceCount() const { return m_Record ? m_Record->getPrizePlaces() : 0; }
};

// The lobby's entry of one player of a tournament.
class PlayerEntry : public Model {
    VTL_PROPERTY(int16_t, EntryId, 0)
    VTL_PROPERTY(int16_t, Value, 0)
};

}  // namespace vtl
