#pragma once
#include <array>
#include <cstdint>

#include "vtl/SafeReferenced.h"
#include "vtl/TournamentRecord.h"

class GameClientView;
namespace vtl {
class TournamentInfoModel;
}

// What the tournament result window reads of its view's client.
struct TourResultFacts {
    bool tournamentSeat = false;  // a client of session kind 1
    int32_t tourId = 0;           // of the session's tournament record, 0 without one
    bool finished = false;        // the user's final place is known
    int32_t finalRank = -1;
    int16_t sessionRank = -1;     // the session's own standing
    int16_t standing = -1;
};

TourResultFacts readTourResultFacts(GameClientView* view);

// The place the window shows: the final rank, or the session's own rank
// while the final rank is unknown and the standing beside it is above 0.
int32_t shownPlace(const TourResultFacts& facts);

// Up to three prize entries of the place, in table order.
using PlaceAwards = std::array<SafePtr<vtl::PrizeEntry>, 3>;
PlaceAwards awardsOfPlace(const vtl::TournamentInfoModel* info, int32_t place);

// The prize kind that is claimed on the account page.
constexpr int32_t kClaimedPrizeKind = 6;
// Which of the three claim buttons the awards call for: each set for a
// prize to be claimed, up to the first empty entry.
std::array<bool, 3> claimsOf(const PlaceAwards& awards);

// The window's title text: the champion's, or everybody else's.
int tourResultTitleId(int32_t finalRank);
