#pragma once
#include <array>
#include <cstdint>

#include "vtl/FinalTable.h"
#include "vtl/GameTypeRecord.h"
#include "vtl/InfoManager.h"
#include "vtl/LobbyLists.h"
#include "vtl/Ranking.h"
#include "vtl/SystemMessage.h"
#include "vtl/TournamentInfo.h"
#include "vtl/TournamentRecord.h"

namespace vtl {

// The query values of a tournament list; their meaning is the host's.
using TournamentQuery = std::array<int32_t, 9>;

// "LobbyInfo": the lobby's game types, tournaments and rankings.
// The models (lists, tournament infos, rankings, final tables) are always
// answered, empty until the lobby has loaded them; the record look-ups answer
// null when the lobby has no such record.
class LobbyInfo : public Info {
public:
    // The lobby's system-message model, or null.
    virtual SafePtr<SystemMessageModel> getSystemMessages() = 0;

    // The lobby's record of a game type, or null.
    virtual SafePtr<GameTypeRecord> getGameType(int32_t gameTypeId) = 0;
    virtual SafePtr<GameTypeListModel> getGameTypeList(int32_t from, int32_t to, int32_t first,
                                                       int32_t second) = 0;
    virtual SafePtr<TournamentListModel> getTournamentList(int32_t first, int32_t second,
                                                           const TournamentQuery& query) = 0;

    // Tournament records, or null. selector: 2 for a series.
    virtual SafePtr<TournamentRecord> getTournament(int32_t tourId) = 0;
    virtual SafePtr<TournamentRecord> getTournamentBySeries(int32_t seriesId, int32_t selector) = 0;

    virtual SafePtr<TournamentInfoModel> getTournamentInfo(int32_t tourId) = 0;
    virtual SafePtr<TournamentInfoModel> getSeriesInfo(int32_t seriesId, int32_t selector) = 0;
    // The tournament type of a tournament (selector 1) or a series (selector
    // 2); false and `type` cleared when there is none.
    virtual bool getTournamentType(SafePtr<TournamentState>& type, int32_t id,
                                   int32_t selector) = 0;
    // The tournament's summary, or null.
    virtual SafePtr<TournamentState> getTournamentSummary(int32_t tourId) = 0;
    // A player's entry in a tournament, or null.
    virtual SafePtr<PlayerEntry> getPlayerEntry(int32_t tourId, int16_t entryId) = 0;

    // The members of a series.
    virtual SafePtr<SeriesRankingModel> getRanking(int32_t seriesId) = 0;
    // The ranking rows [first, end) of a tournament, loaded on request.
    virtual SafePtr<RankingRowsModel> getRankingRows(int32_t tourId, int32_t first,
                                                     int32_t end) = 0;
    virtual SafePtr<FinalTableModel> getFinalTable(int32_t tourId) = 0;
};

}  // namespace vtl
