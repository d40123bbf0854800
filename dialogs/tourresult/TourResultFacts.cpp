/*
 * Reads what the result window needs from the view's client and derives the place, the prizes and
 * the title from it. readTourResultFacts() starts from defaults and fills them only for a
 * tournament seat, so tournamentSeat has to be tested before the rest is used; the other functions
 * work on their arguments alone.
 */
#include "dialogs/tourresult/TourResultFacts.h"

#include <algorithm>

#include "session/core/GameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/ActiveSession.h"
#include "windows/view/GameClientView.h"

namespace {

constexpr int kChampionTitle = 130;
constexpr int kPlacedTitle = 131;

}  // namespace

TourResultFacts readTourResultFacts(GameClientView* view) {
    TourResultFacts facts;
    GameClient* client = clientOfView(view);
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session || session->getKind() != vtl::ActiveSession::TournamentSeat) return facts;
    facts.tournamentSeat = true;
    const SafePtr<vtl::TournamentRecord> record = session->getTournamentRecord();
    facts.tourId = record ? record->getTourID() : 0;
    facts.sessionRank = session->getRank();
    facts.standing = session->getStanding();
    // Every tournament seat's client keeps a status record for its life.
    if (auto* tournament = dynamic_cast<TournamentGameClient*>(client)) {
        facts.finished = tournament->getStatus().finished;
        facts.finalRank = tournament->getStatus().finishCode;
    } else {
        // A session of the right kind whose client is of another class counts as no seat, and
        // finished stays false as well.
        facts.tournamentSeat = false;
    }
    return facts;
}

int32_t shownPlace(const TourResultFacts& facts) {
    // With finalRank -1, sessionRank 5 and standing 2 the place is 5; with standing 0 it stays -1,
    // which setRank() does not send.
    if (facts.finalRank == -1 && facts.standing > 0) return facts.sessionRank;
    return facts.finalRank;
}

PlaceAwards awardsOfPlace(const vtl::TournamentInfoModel* info, int32_t place) {
    PlaceAwards awards;
    if (!isAwardRank(info, place)) return awards;
    const int32_t count = std::min<int32_t>(countAwardsForRank(info, place), int32_t(awards.size()));
    for (int32_t k = 0; k < count; ++k) awards[k] = getAwardForRank(info, place, k);
    return awards;
}

std::array<bool, 3> claimsOf(const PlaceAwards& awards) {
    std::array<bool, 3> claims{};
    // Kinds 6 and 2 with no third prize give {true, false, false}; the loop ends at the first
    // empty entry.
    for (size_t k = 0; k < awards.size() && awards[k]; ++k)
        claims[k] = awards[k]->getKind() == kClaimedPrizeKind;
    return claims;
}

int tourResultTitleId(int32_t finalRank) { return finalRank == 1 ? kChampionTitle : kPlacedTitle; }
