/*
 * Keeps the lobby's models in maps by id and serves them to the module. Sessions and scenario
 * steps come in through gameTypeFor, tournamentFor and the set methods; the latter also call
 * update, so that the model's views hear of the change. Tournaments with a TourID and series
 * entries live in separate maps, for records as well as informations, and a tourId above 0 picks
 * the first. A lookup never makes a record, whereas informations, rankings and final tables are
 * made on first request.
 */
#include "HostLobbyInfo.h"

#include <algorithm>

namespace devhost {

namespace {
// Looks the id up without inserting: map[id] would leave a null record behind, which the list
// methods would then hand out.
template <class T>
SafePtr<T> findIn(const std::map<int32_t, SafePtr<T>>& map, int32_t id) {
    auto it = map.find(id);
    return it == map.end() ? SafePtr<T>() : it->second;
}

// The model of that id, made by `make` the first time.
template <class T, class Make>
SafePtr<T> kept(std::map<int32_t, SafePtr<T>>& map, int32_t id, Make make) {
    // map[id] adds a null slot for a new id, and make() fills it at once. Later calls return this
    // same object, so whoever holds it sees the changes made through the set methods.
    SafePtr<T>& slot = map[id];
    if (!slot) slot = make();
    return slot;
}
}  // namespace

HostLobbyInfo::HostLobbyInfo() : systemMessages_(new vtl::SystemMessageModel) {}

// The id is set only when the record is made. The server is offered on each call, but an address
// the record already has is not overwritten.
SafePtr<vtl::GameTypeRecord> HostLobbyInfo::gameTypeFor(int32_t gameTypeId,
                                                        const std::wstring& server) {
    SafePtr<vtl::GameTypeRecord> record = kept(gameTypes_, gameTypeId, [&] {
        SafePtr<vtl::GameTypeRecord> made(new vtl::GameTypeRecord);
        made->setGameTypeID(gameTypeId);
        return made;
    });
    // A record the scenario set up before a session named its server.
    if (record->getServerAddress().empty()) record->setServerAddress(server);
    if (record->getObserveServerAddress().empty()) record->setObserveServerAddress(server);
    return record;
}

SafePtr<vtl::TournamentRecord> HostLobbyInfo::tournamentFor(
    int32_t tourId, int32_t seriesId, const std::wstring& server,
    const SafePtr<vtl::GameTypeRecord>& gameType) {
    auto make = [&] {
        SafePtr<vtl::TournamentRecord> made(new vtl::TournamentRecord);
        made->setTourID(tourId);
        made->setSeriesID(seriesId);
        return made;
    };
    // tourId 7 with seriesId 3 is kept under 7 in tournaments_, tourId 0 with seriesId 3 under 3
    // in series_. The record made for 7 is therefore not found by getTournamentBySeries(3).
    SafePtr<vtl::TournamentRecord> record =
        tourId > 0 ? kept(tournaments_, tourId, make) : kept(series_, seriesId, make);
    if (record->getServerAddress().empty()) record->setServerAddress(server);
    if (record->getObserveServerAddress().empty()) record->setObserveServerAddress(server);
    if (!record->getGameTypeRecord()) record->setGameTypeRecord(gameType);
    return record;
}

void HostLobbyInfo::setTournamentStatus(int32_t tourId, int32_t seriesId, uint8_t status) {
    SafePtr<vtl::TournamentInfoModel> info = informationFor(tourId, seriesId);
    // infoModel gives a new information its state at once, so getState() is not tested for null
    // here.
    SafePtr<vtl::TournamentState> state = info->getState();
    state->setStage(status);
    // An id the state already has is kept. Otherwise tourId 0 with seriesId 12 gives the state the
    // id 12.
    if (state->getId() < 1) state->setId(tourId > 0 ? tourId : seriesId);
    tellInformation(*info);
}

SafePtr<vtl::TournamentInfoModel> HostLobbyInfo::informationFor(int32_t tourId, int32_t seriesId) {
    return tourId > 0 ? getTournamentInfo(tourId) : getSeriesInfo(seriesId, 2);
}

void HostLobbyInfo::tellInformation(vtl::TournamentInfoModel& info) {
    if (SafePtr<vtl::TournamentState> state = info.getState()) state->update(0);
    info.update(0);
}

void HostLobbyInfo::setFinalTable(const LobbyData& data) {
    SafePtr<vtl::FinalTableModel> table = getFinalTable(data.tourId);
    table->setEntries(data.finalTable);
    // Without a ready flag in the data the table keeps the one it had.
    if (data.ready) table->setReady(*data.ready);
    table->update(0);
}

void HostLobbyInfo::setRankingRows(const LobbyData& data) {
    SafePtr<vtl::RankingRowsModel> ranking = getRankingRows(data.tourId, 0, 0);
    for (size_t i = 0; i < data.rows.size(); ++i) {
        // With from = 10 and three rows the indexes are 10 to 12 and the ranks 11 to 13, since
        // rows count from 0 and ranks from 1.
        const int32_t index = data.from + static_cast<int32_t>(i);
        SafePtr<vtl::RankingRow> row(new vtl::RankingRow);
        row->setRank(static_cast<int16_t>(index + 1));
        row->setNickname(data.rows[i].nickname);
        row->setPoints(data.rows[i].points);
        row->setEntryId(data.rows[i].entryId);
        ranking->setRow(index, row);
    }
    // One past the last row written, 13 in that example: a count of 5 then grows to 13, one of 20
    // stays. A count given in the data is taken as it is, even below reach.
    const int32_t reach = data.from + static_cast<int32_t>(data.rows.size());
    ranking->setCount(data.count ? *data.count : std::max(ranking->getCount(), reach));
    ranking->update(0);
}

void HostLobbyInfo::setSeriesMembers(const LobbyData& data) {
    SafePtr<vtl::SeriesRankingModel> series = getRanking(data.seriesId);
    series->setEntries(data.members);
    series->update(0);
}

void HostLobbyInfo::setPrizes(const LobbyData& data) {
    // Makes the record if no session has named the tournament yet; as the game type is null here,
    // a later tournamentFor call can still supply one.
    SafePtr<vtl::TournamentRecord> record =
        tournamentFor(data.tourId, data.seriesId, L"", nullptr);
    vtl::PrizeList prizes;
    for (const PrizeData& given : data.prizes) {
        SafePtr<vtl::PrizeEntry> prize(new vtl::PrizeEntry);
        prize->setKind(given.kind);
        prize->setFirstRank(given.firstRank);
        prize->setLastRank(given.lastRank);
        prize->setText(given.text);
        prizes.push_back(prize);
    }
    record->setPrizes(prizes);
    if (data.places) record->setPrizePlaces(*data.places);
    // Asked for after the record exists, so that a new information is linked to it before its
    // views are told.
    tellInformation(*informationFor(data.tourId, data.seriesId));
}

SafePtr<vtl::GameTypeRecord> HostLobbyInfo::getGameType(int32_t gameTypeId) {
    return findIn(gameTypes_, gameTypeId);
}

// Known game types with from <= id < to.
SafePtr<vtl::GameTypeListModel> HostLobbyInfo::getGameTypeList(int32_t from, int32_t to, int32_t,
                                                               int32_t) {
    SafePtr<vtl::GameTypeListModel> list(new vtl::GameTypeListModel);
    list->setFrom(from);
    list->setTo(to);
    vtl::GameTypeEntries entries;
    // With from 5, to 8 and known types 3, 5, 7 and 8, lower_bound starts at 5 and the loop stops
    // at 8, giving 5 and 7 in id order.
    for (auto it = gameTypes_.lower_bound(from); it != gameTypes_.end() && it->first < to; ++it) {
        SafePtr<vtl::GameTypeStats> stats(new vtl::GameTypeStats);
        stats->setGameTypeID(it->first);
        entries.push_back({it->second, stats});
    }
    list->setEntries(entries);
    return list;
}

SafePtr<vtl::TournamentListModel> HostLobbyInfo::getTournamentList(int32_t, int32_t,
                                                                   const vtl::TournamentQuery&) {
    SafePtr<vtl::TournamentListModel> list(new vtl::TournamentListModel);
    vtl::TournamentList all;
    // The query and both numbers play no part: the list holds the records kept by TourID, in
    // ascending order, and no series entries.
    for (auto& entry : tournaments_) all.push_back(entry.second);
    list->setTournaments(all);
    return list;
}

SafePtr<vtl::TournamentRecord> HostLobbyInfo::getTournament(int32_t tourId) {
    return findIn(tournaments_, tourId);
}

SafePtr<vtl::TournamentRecord> HostLobbyInfo::getTournamentBySeries(int32_t seriesId, int32_t) {
    return findIn(series_, seriesId);
}

SafePtr<vtl::TournamentInfoModel> HostLobbyInfo::infoModel(
    InfoModels& cache, int32_t id, const SafePtr<vtl::TournamentRecord>& record) {
    SafePtr<vtl::TournamentInfoModel> info = kept(cache, id, [&] {
        SafePtr<vtl::TournamentInfoModel> made(new vtl::TournamentInfoModel);
        made->setState(SafePtr<vtl::TournamentState>(new vtl::TournamentState));
        return made;
    });
    // The record may be made after the information was first asked for.
    if (!info->getRecord()) info->setRecord(record);
    return info;
}

SafePtr<vtl::TournamentInfoModel> HostLobbyInfo::getTournamentInfo(int32_t tourId) {
    return infoModel(tournamentInfos_, tourId, getTournament(tourId));
}

SafePtr<vtl::TournamentInfoModel> HostLobbyInfo::getSeriesInfo(int32_t seriesId, int32_t) {
    return infoModel(seriesInfos_, seriesId, findIn(series_, seriesId));
}

bool HostLobbyInfo::getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t, int32_t) {
    // Clears the caller's pointer, so that a type left from an earlier call is not taken for an
    // answer.
    type.reset();
    return false;
}

SafePtr<vtl::SeriesRankingModel> HostLobbyInfo::getRanking(int32_t seriesId) {
    return kept(rankings_, seriesId, [&] {
        SafePtr<vtl::SeriesRankingModel> ranking(new vtl::SeriesRankingModel);
        ranking->setSeriesID(seriesId);
        return ranking;
    });
}

SafePtr<vtl::RankingRowsModel> HostLobbyInfo::getRankingRows(int32_t tourId, int32_t, int32_t) {
    return kept(rankingRows_, tourId, [&] {
        SafePtr<vtl::RankingRowsModel> rows(new vtl::RankingRowsModel);
        rows->setTournamentId(tourId);
        return rows;
    });
}

SafePtr<vtl::FinalTableModel> HostLobbyInfo::getFinalTable(int32_t tourId) {
    return kept(finalTables_, tourId, [&] {
        SafePtr<vtl::FinalTableModel> table(new vtl::FinalTableModel);
        table->setTourID(tourId);
        return table;
    });
}

}  // namespace devhost
