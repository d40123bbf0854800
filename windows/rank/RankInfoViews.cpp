/*
 * Carries model updates to the rank movie: each view checks that its model is of the expected
 * type, turns the model's state into strings and sends them through its owner, the movie
 * controller. The ranking and series views build an items document, while the user's place and the
 * quit flag only trigger a method of the owner that reads the data again. The ranking view sends
 * just the row window stored in the owner, so that must be set before the update arrives.
 */
#include "windows/rank/RankInfoViews.h"

#include "session/core/GameClient.h"
#include "vtl/Log.h"
#include "vtl/Ranking.h"
#include "vtl/Timer.h"
#include "vtl/TournamentInfo.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/levels/ZorvLevelTable.h"
#include "windows/rank/ItemsDocument.h"
#include "windows/rank/RankInfoMovie.h"
#include "windows/rank/TournamentProgress.h"

namespace {

constexpr int kZeroPointsText = 620;
// Either bit is enough to send the quit flag again.
constexpr uint32_t kQuitFlagFlags = UPDATE_STATE | UPDATE_SESSION_INFO;

}  // namespace

void RankInfoItemsView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    const auto* rows = dynamic_cast<const vtl::RankingRowsModel*>(getModel());
    if (!rows) return;
    const int32_t count = rows->getCount();
    // Waits until the first row is there and the window starts within the ranking. A start equal
    // to the count still passes this test; the check for an empty document below stops it if no
    // item results.
    if (owner_.getFirstIndex() > count || !rows->getRow(0)) return;
    const int64_t started = vtl::Timer::getTicks();
    ItemsDocument document = rankingRowsDocument(*rows, owner_.getFirstIndex(), owner_.getLastIndex(),
                                                 loadString("mahjong", kZeroPointsText));
    if (document.getItemCount() == 0) return;
    // What was sent, not the rows: a ranking may hold thousands.
    VTL_LOG(vtl::kLogInfo) << "Ranking of tournament " << rows->getTournamentId() << ": sent "
                           << document.getItemCount() << " of " << count << " rows (window "
                           << owner_.getFirstIndex() << " to " << owner_.getLastIndex() << ")";
    // The document goes into the call whole, never copied: it may be megabytes.
    std::vector<std::wstring> arguments{L"0", std::to_wstring(count)};
    // Appended after the vector is built, because elements of a braced list are copied into it.
    // The count sent beside it is the ranking's full size, not the number of items in this
    // document.
    arguments.push_back(std::move(document).text());
    const int64_t built = vtl::Timer::getTicks();
    owner_.callMovie(L"setItems", std::move(arguments));
    const int64_t sent = vtl::Timer::getTicks();
    VTL_LOG(vtl::kLogInfo) << "create string: " << (built - started) << "\ttranslate: " << (sent - built);
}

void RankInfoLevelView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    const auto* members = dynamic_cast<const vtl::SeriesRankingModel*>(getModel());
    // Checked before the document is built, so nothing is formatted when there is no movie to take
    // it or no member to show.
    if (!owner_.getContainer() || !members || members->getEntries().empty()) return;
    const ItemsDocument document = seriesMembersDocument(members->getEntries(), [](int16_t level) {
        // Level names are looked up by the number as text, so level 12 uses the key "12".
        return ZorvLevelTable::instance().getName(std::to_wstring(level));
    });
    owner_.callMovie(L"setItems", {L"0", L"0", document.text()});
    VTL_LOG(vtl::kLogInfo) << "Series " << members->getSeriesID() << " members sent: " << document.getItemCount();
}

// Sends even when there is no state, as "0" and "0", so counts from an earlier state do not stay
// on show. With 75 of 120 players out it sends "75" and "120".
void RankInfoOutView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    const auto* info = dynamic_cast<const vtl::TournamentInfoModel*>(getModel());
    const SafePtr<vtl::TournamentState> state = info ? info->getState() : nullptr;
    const int32_t players = state ? state->getPlayerCount() : 0;
    const int32_t out = state ? playersOut(*state) : 0;
    owner_.callMovie(L"setOutInfo", {std::to_wstring(out), std::to_wstring(players)});
}

void RankInfoMeView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    // Other changes to the user are ignored, as setMe would only send the same place again.
    if (flags & kMyRankEntryUpdates) owner_.setMe();
}

void RankInfoQuitFlagView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    auto* client = dynamic_cast<GameClient*>(getModel());
    // The owner is a pointer here, and is tested because the movie clears it before detaching and
    // deleting this view.
    if (!owner_ || !client || !(flags & kQuitFlagFlags)) return;
    owner_->sendQuitFlag(*client);
}
