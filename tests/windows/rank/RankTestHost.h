#pragma once
// The host as the right-hand column's tests need it: the lobby's ranking,
// series, tournament and final-table models kept per tournament (as the
// lobby keeps them) with every request for ranking rows recorded, a user
// with an entry in each tournament's ranking, a "mahjong" folder whose
// texts say their ids, and a game client view on a test client of a kind.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TestClients.h"
#include "ViewTestTexts.h"
#include "WindowsTestHost.h"
#include "model/SessionInfo.h"
#include "vtl/Log.h"
#include "windows/view/GameClientView.h"

namespace ranktest {

// The lobby's models, one per tournament or series, made on first demand.
class KeptLobby : public fakes::FakeLobbyInfo {
public:
    struct RowsRequest {
        int32_t tourId, first, end;
        bool operator==(const RowsRequest& o) const {
            return tourId == o.tourId && first == o.first && end == o.end;
        }
    };

    SafePtr<vtl::RankingRowsModel> getRankingRows(int32_t tourId, int32_t first, int32_t end) override;
    SafePtr<vtl::SeriesRankingModel> getRanking(int32_t seriesId) override;
    SafePtr<vtl::FinalTableModel> getFinalTable(int32_t tourId) override;

    // The ranking of a tournament with `count` rows, of which [first, end)
    // are loaded: row i has rank i + 1, points 1000 - i, nickname "p<i>"
    // and entry id 100 + i.
    vtl::RankingRowsModel& ranking(int32_t tourId, int32_t count, int32_t first, int32_t end);
    // The tournament's information with a state and a record.
    vtl::TournamentInfoModel& info(int32_t tourId, uint8_t stage, int32_t players, int32_t remaining,
                                   int32_t stateId = 5);

    std::vector<RowsRequest> rowsRequests;
    std::map<int32_t, SafePtr<vtl::RankingRowsModel>> rows;
    std::map<int32_t, SafePtr<vtl::SeriesRankingModel>> series;
    std::map<int32_t, SafePtr<vtl::FinalTableModel>> finalTables;
};

// The user with an entry in the rankings, by tournament.
class RankedUser : public fakes::FakeUserInfo {
public:
    SafePtr<vtl::MyRankEntry> getMyRankEntry(int32_t tourId, int32_t) override;
    bool isLoggedIn() override { return loggedIn; }
    int64_t getUserId() override { return 4242; }
    // Sets the user's entry of the tournament and tells the views (0x40).
    void setEntry(int32_t tourId, int16_t rank, int64_t points, uint16_t entryId);

    std::map<int32_t, SafePtr<vtl::MyRankEntry>> entries;
    std::vector<int32_t> asked;  // the tournaments asked for, in order
    bool loggedIn = true;
};

// The first view's waits for the loaders pass without sleeping while it lives.
class NoWaits {
public:
    NoWaits();
    ~NoWaits();
};

// A view of the user's seat 0 that sends nothing anywhere.
class SeatView : public GameClientView {
public:
    int getMySeat() override { return 0; }
};

// Text "T<id>" for every id the column uses.
std::string columnTestStrings();

// The whole host, a client of the kind (tournament kinds in tournament
// tourId of series seriesId) and a view on it.
class RankHost {
public:
    // The "mahjong" folder: texts "T<id>" with a placeholder movie, none at
    // all, or the build's resource folder (with its "lobby" folder).
    enum class Resources { TestTexts, None, Built };
    // Makes the view once the host stands; a test view of seat 0 without one.
    using ViewMaker = std::function<std::unique_ptr<GameClientView>()>;

    explicit RankHost(int32_t kind, int32_t tourId = 12, int32_t seriesId = 3,
                      Resources resources = Resources::TestTexts, ViewMaker makeView = {});
    ~RankHost();
    RankHost(const RankHost&) = delete;
    RankHost& operator=(const RankHost&) = delete;

    // A session record with ann, bob, cy at seats 0, 2 and 3 (seat 1 empty)
    // holding 500, 12345 and 7 chips; the user at seat 0.
    SafePtr<SessionInfo> threePlayers();
    // Puts the client in the state, with the session's state code.
    void enterState(int32_t state);

private:
    NoWaits waits_;

public:
    windowstest::WindowsHost host;
    windowstest::TempFolder folder;
    KeptLobby lobby;
    SafePtr<RankedUser> user{new RankedUser};
    windowstest::InfoOverride infos;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<fakes::TestClient> client;
    std::unique_ptr<GameClientView> view;
};

}  // namespace ranktest
