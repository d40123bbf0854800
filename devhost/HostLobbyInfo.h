#pragma once
// "LobbyInfo": the lobby of the development host. It knows the game types and
// tournaments that the scenario's sessions name; its rankings, final tables,
// tournament states and prize lists hold what the scenario puts in them (no
// lobby server runs here). Every model is made once per id and kept, as the
// lobby keeps what it has loaded; a ranking model holds every row the
// scenario gave, whichever window of rows is asked for.
#include <map>
#include <string>

#include "LobbyData.h"
#include "vtl/LobbyInfo.h"

namespace devhost {

class HostLobbyInfo : public vtl::LobbyInfo {
public:
    HostLobbyInfo();

    // The record of a game type, made on first use; it takes the server
    // address (also as observation server) while it has none.
    SafePtr<vtl::GameTypeRecord> gameTypeFor(int32_t gameTypeId, const std::wstring& server);
    // The record of a tournament (of a series when tourId is 0 or less); it
    // takes the server address and the game type while it has none.
    SafePtr<vtl::TournamentRecord> tournamentFor(int32_t tourId, int32_t seriesId,
                                                 const std::wstring& server,
                                                 const SafePtr<vtl::GameTypeRecord>& gameType);
    // Sets the status byte of the information of the tournament (of the
    // series when tourId is 0 or less), which then has a state, and tells the
    // views of its state record and of the information itself.
    void setTournamentStatus(int32_t tourId, int32_t seriesId, uint8_t status);
    // The information of the tournament (of the series when tourId is 0 or
    // less), whose state the caller sets; then tellInformation.
    SafePtr<vtl::TournamentInfoModel> informationFor(int32_t tourId, int32_t seriesId);
    // Tells the views of the information's state and of the information.
    static void tellInformation(vtl::TournamentInfoModel& info);

    // Each replaces what its model holds and tells the model's views, as the
    // lobby does when it has loaded new data. The final table of data.tourId:
    // its entries, and its ready flag when given.
    void setFinalTable(const LobbyData& data);
    // Rows from data.from on of data.tourId's ranking (their ranks are their
    // places), and the count when given (else it grows to hold the rows).
    void setRankingRows(const LobbyData& data);
    // The members of series data.seriesId.
    void setSeriesMembers(const LobbyData& data);
    // The prize list of the tournament (or series) record, and its prize
    // places when given; the views of its information are told.
    void setPrizes(const LobbyData& data);

    SafePtr<vtl::SystemMessageModel> getSystemMessages() override { return systemMessages_; }
    SafePtr<vtl::GameTypeRecord> getGameType(int32_t gameTypeId) override;
    SafePtr<vtl::GameTypeListModel> getGameTypeList(int32_t from, int32_t to, int32_t first,
                                                    int32_t second) override;
    SafePtr<vtl::TournamentListModel> getTournamentList(int32_t first, int32_t second,
                                                        const vtl::TournamentQuery& query) override;
    SafePtr<vtl::TournamentRecord> getTournament(int32_t tourId) override;
    SafePtr<vtl::TournamentRecord> getTournamentBySeries(int32_t seriesId,
                                                         int32_t selector) override;
    SafePtr<vtl::TournamentInfoModel> getTournamentInfo(int32_t tourId) override;
    SafePtr<vtl::TournamentInfoModel> getSeriesInfo(int32_t seriesId, int32_t selector) override;
    bool getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t id,
                           int32_t selector) override;
    SafePtr<vtl::TournamentState> getTournamentSummary(int32_t) override { return nullptr; }
    SafePtr<vtl::PlayerEntry> getPlayerEntry(int32_t, int16_t) override { return nullptr; }
    SafePtr<vtl::SeriesRankingModel> getRanking(int32_t seriesId) override;
    SafePtr<vtl::RankingRowsModel> getRankingRows(int32_t tourId, int32_t first,
                                                  int32_t end) override;
    SafePtr<vtl::FinalTableModel> getFinalTable(int32_t tourId) override;

private:
    using InfoModels = std::map<int32_t, SafePtr<vtl::TournamentInfoModel>>;
    SafePtr<vtl::TournamentInfoModel> infoModel(InfoModels& cache, int32_t id,
                                                const SafePtr<vtl::TournamentRecord>& record);
    SafePtr<vtl::SystemMessageModel> systemMessages_;
    std::map<int32_t, SafePtr<vtl::GameTypeRecord>> gameTypes_;
    std::map<int32_t, SafePtr<vtl::TournamentRecord>> tournaments_;  // by TourID
    std::map<int32_t, SafePtr<vtl::TournamentRecord>> series_;       // entries by SeriesID
    InfoModels tournamentInfos_;
    InfoModels seriesInfos_;
    std::map<int32_t, SafePtr<vtl::SeriesRankingModel>> rankings_;
    std::map<int32_t, SafePtr<vtl::RankingRowsModel>> rankingRows_;
    std::map<int32_t, SafePtr<vtl::FinalTableModel>> finalTables_;
};

}  // namespace devhost
