#include "RankTestHost.h"

#include "table/loading/ResourceWait.h"
#include "vtl/ActiveSession.h"

namespace ranktest {

// An empty sleeper makes each wait return at once. RankHost declares its NoWaits member first, so
// it is in force before the view is made and until after the view is gone.
NoWaits::NoWaits() {
    setResourceWaitSleeper([](int) {});
}

NoWaits::~NoWaits() { setResourceWaitSleeper(nullptr); }

SafePtr<vtl::RankingRowsModel> KeptLobby::getRankingRows(int32_t tourId, int32_t first, int32_t end) {
    // The range is only logged; no rows are loaded for it, so a test must supply them through
    // ranking().
    rowsRequests.push_back({tourId, first, end});
    // The reference points into the map, so the model assigned below is kept and the next call
    // returns the same one.
    auto& model = rows[tourId];
    if (!model) {
        model = new vtl::RankingRowsModel;
        model->setTournamentId(tourId);
    }
    return model;
}

SafePtr<vtl::SeriesRankingModel> KeptLobby::getRanking(int32_t seriesId) {
    auto& model = series[seriesId];
    if (!model) {
        model = new vtl::SeriesRankingModel;
        model->setSeriesID(seriesId);
    }
    return model;
}

SafePtr<vtl::FinalTableModel> KeptLobby::getFinalTable(int32_t tourId) {
    auto& model = finalTables[tourId];
    if (!model) {
        model = new vtl::FinalTableModel;
        model->setTourID(tourId);
    }
    return model;
}

vtl::RankingRowsModel& KeptLobby::ranking(int32_t tourId, int32_t count, int32_t first, int32_t end) {
    auto& model = rows[tourId];
    if (!model) {
        model = new vtl::RankingRowsModel;
        model->setTournamentId(tourId);
    }
    model->setCount(count);
    // The model outlives the call, so rows from an earlier range must go first. With first 10 and
    // end 12, the loop then sets rows 10 and 11 with ranks 11 and 12, points 990 and 989, and
    // entry ids 110 and 111.
    model->clearRows();
    for (int32_t i = first; i < end; ++i) {
        SafePtr<vtl::RankingRow> row(new vtl::RankingRow);
        row->setRank(static_cast<int16_t>(i + 1));
        row->setPoints(1000 - i);
        row->setNickname(L"p" + std::to_wstring(i));
        row->setEntryId(static_cast<uint16_t>(100 + i));
        model->setRow(i, row);
    }
    return *model;
}

vtl::TournamentInfoModel& KeptLobby::info(int32_t tourId, uint8_t stage, int32_t players, int32_t remaining,
                                          int32_t stateId) {
    SafePtr<vtl::TournamentInfoModel> model = getTournamentInfo(tourId);
    SafePtr<vtl::TournamentState> state(new vtl::TournamentState);
    state->setId(stateId);
    state->setStage(stage);
    state->setPlayerCount(players);
    state->setRemainingCount(remaining);
    model->setState(state);
    // The state is replaced on each call, but an existing record is kept along with whatever a
    // test has put in it.
    if (!model->getRecord()) model->setRecord(SafePtr<vtl::TournamentInfoRecord>(new vtl::TournamentInfoRecord));
    return *model;
}

SafePtr<vtl::MyRankEntry> RankedUser::getMyRankEntry(int32_t tourId, int32_t) {
    asked.push_back(tourId);
    // find() keeps a miss from adding a null entry to the map; the miss is still logged in asked.
    auto it = entries.find(tourId);
    return it == entries.end() ? SafePtr<vtl::MyRankEntry>() : it->second;
}

void RankedUser::setEntry(int32_t tourId, int16_t rank, int64_t points, uint16_t entryId) {
    SafePtr<vtl::MyRankEntry> entry(new vtl::MyRankEntry);
    entry->setRank(rank);
    entry->setPoints(points);
    entry->setEntryId(entryId);
    entries[tourId] = entry;
    // Comes last, so a view that reads the entry when notified finds the new one.
    update(RankEntryChanged);
}

std::string columnTestStrings() {
    std::string table;
    // Each line is an id, a tab and the text, as in "618", tab, "T618".
    for (int id : {4, 600, 601, 602, 603, 618, 619, 620, 715, 716})
        table += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
    for (int id = 660; id <= 669; ++id) table += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
    return table;
}

RankHost::RankHost(int32_t kind, int32_t tourId, int32_t seriesId, Resources resources, ViewMaker makeView) {
    if (resources == Resources::TestTexts) {
        folder.write("strings.txt", columnTestStrings());
        folder.write("rankInfo.swf", "placeholder");
        host.folders.setFolder("mahjong", folder.path());
    }
    if (resources == Resources::Built) {
        host.folders.setFolder("mahjong", windowstest::builtResources());
        host.folders.setFolder("lobby", windowstest::builtResources() + "/lobby");
    }
    // The lobby and user are registered before the client and view are made, so a view that looks
    // them up while being built finds these.
    infos.set("LobbyInfo", &lobby);
    infos.set("UserInfo", user.get());
    user->nickname = L"ann";
    session = fakes::makeSession(kind, 49, 7, tourId, seriesId);
    client = new fakes::TestClient(nullptr, session.get(), {0, 1, 3, 16, 18, 20, 33, 48, 49, 50, 66});
    client->syncState();
    view = makeView ? makeView() : std::make_unique<SeatView>();
    client->addView(view.get());
}

RankHost::~RankHost() {
    // Detaches the view while the client still exists. The check on view is needed because
    // ColumnWindow's destructor may already have emptied it.
    if (view && view->getModel()) view->getModel()->removeView(view.get());
    view.reset();
}

SafePtr<SessionInfo> RankHost::threePlayers() {
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = 9001;
    info->SessionID = 77;
    const struct {
        int seat;
        const wchar_t* name;
        int64_t chips;
    } seats[] = {{0, L"ann", 500}, {2, L"bob", 12345}, {3, L"cy", 7}};
    for (const auto& s : seats) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = s.name;
        player->InitChips = s.chips;
        info->setPlayer(s.seat, player);
    }
    info->setMyIndex(0);
    return info;
}

void RankHost::enterState(int32_t state) { client->setSessionState(state); }

}  // namespace ranktest
