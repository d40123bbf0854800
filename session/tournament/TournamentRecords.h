#pragma once
#include <cstdint>

#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"
#include "vtl/TournamentInfo.h"

// The user's standing in a tournament, kept by the tournament seat's client
// and read by the table's tournament displays.
class TournamentStatus : public vtl::SafeReferenced {
public:
    explicit TournamentStatus(int32_t tourId = 0) : TourID(tourId) {}

    int32_t TourID;
    int64_t SessionID = 0;
    bool finished = false;    // the user's tournament is over
    bool finalTable = false;  // the final table is being played
    int32_t stage = 0;        // 0..3
    uint8_t statusValue = 0;
    int32_t finishCode = -1;  // what the finishing tournament action carried
};

using TournamentStatusPtr = SafePtr<TournamentStatus>;

// Fills the status from the tournament state message (0x8F).
void copyTournamentState(TournamentStatus& status, const vtl::Message& message);

// Prize places of a tournament's information (null: no information).
bool isAwardRank(const vtl::TournamentInfoModel* info, int32_t rank);
int32_t countAwardsForRank(const vtl::TournamentInfoModel* info, int32_t rank);
// The k-th prize entry (from 0, in list order) whose places hold the rank.
SafePtr<vtl::PrizeEntry> getAwardForRank(const vtl::TournamentInfoModel* info, int32_t rank,
                                         int32_t k);
