#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/GameTypeRecord.h"
#include "vtl/Property.h"
#include "vtl/SafeReferenced.h"

namespace vtl {

// One entry of a tournament's prize table: the places it covers and the prize.
class PrizeEntry : public SafeReferenced {
    VTL_PROPERTY(int32_t, Kind, 0)  // 6: a prize to be claimed
    VTL_PROPERTY(int16_t, FirstRank, 0)
    VTL_PROPERTY(int16_t, LastRank, 0)
    VTL_PROPERTY(std::wstring, Text)
};

using PrizeList = std::vector<SafePtr<PrizeEntry>>;

// The host's record of one tournament (or of a series whose tournament is not
// fixed yet). The same record serves a session, the lobby's lists and the
// tournament-information model. The module writes only the rebuy count and
// the rebuy-open flag.
class TournamentRecord : public SafeReferenced {
    VTL_PROPERTY(int32_t, TourID, 0)
    VTL_PROPERTY(int32_t, SeriesID, 0)
    VTL_PROPERTY(std::wstring, Name)
    VTL_PROPERTY(std::wstring, ServerAddress)
    VTL_PROPERTY(std::wstring, ObserveServerAddress)
    VTL_PROPERTY(SafePtr<GameTypeRecord>, GameTypeRecord)
    // The two parts of the entry, in the tournament account's units.
    VTL_PROPERTY(int64_t, FirstCost, 0)
    VTL_PROPERTY(int64_t, SecondCost, 0)
    VTL_PROPERTY(int32_t, AccountId, 0)
    // 2: a sit-and-go tournament.
    VTL_PROPERTY(uint8_t, Type, 0)
    // 1..4: the tournament takes tickets.
    VTL_PROPERTY(uint8_t, TicketKind, 0)
    VTL_PROPERTY(uint8_t, TicketFlag, 0)
    // 1: rebuys are offered.
    VTL_PROPERTY(uint8_t, RebuyEnabled, 0)
    VTL_PROPERTY(uint8_t, RebuyKind, 0)
    VTL_PROPERTY(uint8_t, RebuyAccount, 0)
    VTL_PROPERTY(int64_t, FirstRebuyValue, 0)
    VTL_PROPERTY(int64_t, SecondRebuyValue, 0)
    VTL_PROPERTY(int16_t, FirstRebuyNumber, 0)
    VTL_PROPERTY(int16_t, SecondRebuyNumber, 0)
    VTL_PROPERTY(int64_t, RebuyAmount, 0)
    VTL_PROPERTY(int16_t, RebuysDone, 0)
    VTL_PROPERTY(uint8_t, MaxRebuys, 0)
    VTL_PROPERTY(bool, RebuyOpen, false)
    VTL_PROPERTY(int32_t, RebuyPeriod, 0)  // seconds
    VTL_PROPERTY(uint8_t, Started, 0)
    VTL_PROPERTY(int64_t, StartingChips, 0)
    VTL_PROPERTY(int16_t, Size, 0)
    VTL_PROPERTY(int32_t, PrizePlaces, 0)
    VTL_PROPERTY(PrizeList, Prizes)
    // Scale of the chip bars of the final table.
    VTL_PROPERTY(int64_t, BarScale, 0)

public:
    // Registered for a series whose tournament is not fixed yet.
    bool isSeriesEntry() const { return m_SeriesID >= 1 && m_TourID <= 0; }
};

// The record as the tournament-information model hands it out.
using TournamentInfoRecord = TournamentRecord;

}  // namespace vtl
