// The rank-info movie against the stand-in container, headless: what it is
// told at creation, the documents of "setItems", the quit flag, the ranking
// window the movie asks for, and what the movie's calls do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "RankTestHost.h"
#include "model/GameModel.h"
#include "session/core/GameManager.h"
#include "vtl/FlashStandIn.h"
#include "windows/levels/ZorvLevelTable.h"
#include "windows/rank/RankInfoMovie.h"

namespace {

using ranktest::RankHost;
using vtl::ActiveSession;
using Args = std::vector<std::wstring>;

class RankInfoMovieTest : public ::testing::Test {
protected:
    // A client of the kind with its view, then the movie on that view.
    RankHost& open(int32_t kind, int32_t tourId = 12, int32_t seriesId = 3, bool withTexts = true) {
        // The resources decide whether the movie can load its file and texts. Assigning a new host
        // destroys the old one, so a movie on the old host's view has to be gone first; tests that
        // open in a loop call TearDown at the end of each round.
        host = std::make_unique<RankHost>(
            kind, tourId, seriesId, withTexts ? RankHost::Resources::TestTexts : RankHost::Resources::None);
        return *host;
    }
    // Without a parent window, so no real window is needed. open() must have made the host, and
    // whatever the movie is to read at creation has to be set before this call.
    void makeMovie() { movie = std::make_unique<RankInfoMovie>(nullptr, host->view.get()); }
    void TearDown() override {
        // The movie goes first, because it works on the host's view and has views of its own on
        // the host's client. Resetting empty pointers does nothing, so a test may call TearDown
        // itself before the framework does.
        movie.reset();
        host.reset();
    }

    // Needs a movie that has a container; one made without a view has none until attach.
    vtl::FlashStandIn& stand() { return *vtl::asFlashStandIn(movie->getContainer()); }
    std::vector<std::wstring> callNames() {
        std::vector<std::wstring> names;
        for (const auto& call : stand().getCalls()) names.push_back(call.name);
        return names;
    }
    // Gives one function's argument lists in the order of the calls, so [0] is the first and
    // back() the latest. The result is empty when the function was not called, and neither may be
    // used then.
    std::vector<Args> argsOf(const wchar_t* function) {
        std::vector<Args> all;
        for (const auto& call : stand().getCalls(function)) all.push_back(call.arguments);
        return all;
    }
    void setGameType(uint8_t zhantuan, int32_t account) {
        // The record is changed in place through the session's pointer. The movie reads it at
        // creation, so this has to run before makeMovie for the values to be seen.
        SafePtr<vtl::GameTypeRecord> type = host->session->getGameTypeRecord();
        type->setZhantuanFlag(zhantuan);
        type->setAccountId(account);
        type->setZhantuanId(31);
    }
    // A seated client that may chat: its session record and a round.
    void canChat(SafePtr<SessionInfo> info) {
        host->client->setSessionInfo(info);
        host->client->setGameModel(9001, SafePtr<GameModel>(new GameModel(host->client.get())));
    }

    // Declared before the movie and so destroyed after it, the same order as in TearDown.
    std::unique_ptr<RankHost> host;
    std::unique_ptr<RankInfoMovie> movie;
};

TEST_F(RankInfoMovieTest, CreationTellsTheMovieTheGameTheUserAndItsTexts) {
    const struct {
        int32_t kind;
        uint8_t zhantuan;
        int32_t account;
        const wchar_t* gameKind;
        const wchar_t* money;
        const wchar_t* zhantuanId;
    } cases[] = {
        {ActiveSession::RingSeat, 1, 2, L"1", L"1", L"31"},
        {ActiveSession::RingObserver, 0, 2, L"2", L"1", L"31"},
        {ActiveSession::RingSeat, 0, 5, L"2", L"0", L"31"},
        {ActiveSession::TournamentSeat, 1, 2, L"0", L"1", L"31"},
        {ActiveSession::TournamentObserver, 0, 0, L"0", L"0", L"31"},
    };
    for (const auto& c : cases) {
        open(c.kind);
        setGameType(c.zhantuan, c.account);
        makeMovie();
        ASSERT_NE(movie->getContainer(), nullptr);
        EXPECT_EQ(stand().getMovieFile(), L"rankInfo.swf");
        EXPECT_TRUE(stand().hasCallHandler());
        EXPECT_EQ(stand().getWindowStyle(), 0x56000000u);
        const vtl::PlayerRect& rect = stand().getPlayerRect();
        EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.right, rect.bottom}),
                  (std::vector<int>{848, 32, 1011, 620}));
        const std::vector<std::wstring> names = callNames();
        // Stops here if fewer calls came, since the copy below reads four elements. Only these
        // four are compared, because the calls that follow depend on the kind of session.
        ASSERT_GE(names.size(), 4u);
        const std::vector<std::wstring> first(names.begin(), names.begin() + 4);
        EXPECT_EQ(first, (std::vector<std::wstring>{L"setGameType", L"setUserInfo", L"setCommonMsg", L"setADUrl"}))
            << c.kind;
        EXPECT_EQ(argsOf(L"setGameType")[0], (Args{L"ann", c.gameKind, L"7", c.money})) << c.kind;
        EXPECT_EQ(argsOf(L"setUserInfo")[0], (Args{c.zhantuanId, L"4242", L"ann"})) << c.kind;
        EXPECT_EQ(argsOf(L"setCommonMsg")[0],
                  (Args{L"T660", L"T661", L"T662", L"T663", L"T664", L"T665", L"T666", L"T667", L"T668", L"T669"}));
        EXPECT_EQ(argsOf(L"setADUrl")[0], (Args{L""}));
        // Takes this case's movie and host down, so the next case starts with a new container and
        // an empty list of calls.
        TearDown();
    }
}

TEST_F(RankInfoMovieTest, ARingSessionWithoutAGameTypeIsOfNoKind) {
    open(ActiveSession::RingSeat);
    // Without the record the movie gets zeros for the kind, the money and the zhantuan id, while
    // the user's number and name still arrive.
    host->session->setRingGameRecord(nullptr);
    makeMovie();
    EXPECT_EQ(argsOf(L"setGameType")[0], (Args{L"ann", L"0", L"0", L"0"}));
    EXPECT_EQ(argsOf(L"setUserInfo")[0], (Args{L"0", L"4242", L"ann"}));
}

TEST_F(RankInfoMovieTest, WithoutTheModulesResourcesTheContainerStaysEmpty) {
    // The game type is a zhantuan ring game, which would otherwise get a quit flag view, so the
    // missing view below is due to the resources alone.
    open(ActiveSession::RingSeat, 12, 3, /*withTexts=*/false);
    setGameType(1, 2);
    makeMovie();
    ASSERT_NE(movie->getContainer(), nullptr);
    EXPECT_TRUE(stand().getMoviePath().empty());
    EXPECT_FALSE(stand().hasCallHandler());
    EXPECT_TRUE(stand().getCalls().empty());
    EXPECT_EQ(movie->getQuitFlagView(), nullptr);
    // Later calls still go to the container.
    movie->setGameInfo(1, 2, 3);
    EXPECT_EQ(argsOf(L"setGameInfo"), (std::vector<Args>{{L"1", L"2", L"3"}}));
}

TEST_F(RankInfoMovieTest, GameInfoBeforeTheMovieIsReplayedAfterTheAddress) {
    open(ActiveSession::RingSeat);
    // Made without a view, the movie has no container yet, so the values given next have to be
    // kept until attach.
    movie = std::make_unique<RankInfoMovie>(nullptr, nullptr);
    EXPECT_EQ(movie->getContainer(), nullptr);
    movie->setGameInfo(4, 255, 9);
    movie->attach(host->view.get());
    const std::vector<std::wstring> names = callNames();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[3], L"setADUrl");
    // The kept values are sent once, as the fifth call, after the four creation calls. The 255
    // arrives as 255, not as a negative number.
    EXPECT_EQ(names[4], L"setGameInfo");
    EXPECT_EQ(argsOf(L"setGameInfo"), (std::vector<Args>{{L"4", L"255", L"9"}}));
}

TEST_F(RankInfoMovieTest, RingPlayersAreListedByNicknameWithTheirMoney) {
    open(ActiveSession::RingSeat);
    host->client->setSessionInfo(host->threePlayers());
    makeMovie();
    // ann 500, (empty seat 1), bob 12345, cy 7.
    ASSERT_EQ(argsOf(L"setItems").size(), 1u);
    EXPECT_EQ(argsOf(L"setItems")[0],
              (Args{L"0", L"3",
                    L"<items><item><nickname>ann</nickname><point>$0.05000</point></item>"
                    L"<item><nickname>bob</nickname><point>$1.2345</point></item>"
                    L"<item><nickname>cy</nickname><point>$0.00070</point></item></items>"}));
}

TEST_F(RankInfoMovieTest, RingPlayersKeepTheirWholeChipsAndEscapedNames) {
    open(ActiveSession::RingSeat);
    SafePtr<SessionInfo> info(new SessionInfo);
    const struct {
        int seat;
        const wchar_t* name;
        int64_t chips;
    } seats[] = {{1, L"<b>&\"x'", 4294967301LL}, {2, L"zed", 9223372036854775807LL}};
    for (const auto& s : seats) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = s.name;
        player->InitChips = s.chips;
        info->setPlayer(s.seat, player);
    }
    host->client->setSessionInfo(info);
    makeMovie();
    EXPECT_EQ(argsOf(L"setItems")[0][2],
              L"<items><item><nickname>&lt;b&gt;&amp;&quot;x&apos;</nickname><point>$429496.7301</point></item>"
              L"<item><nickname>zed</nickname><point>$922337203685477.5807</point></item></items>");
}

TEST_F(RankInfoMovieTest, NoSeatedPlayerSendsNoItems) {
    open(ActiveSession::RingSeat);
    host->client->setSessionInfo(SafePtr<SessionInfo>(new SessionInfo));
    makeMovie();
    // With nobody seated there is no call at all, rather than a call with an empty document.
    EXPECT_TRUE(argsOf(L"setItems").empty());
}

TEST_F(RankInfoMovieTest, TheQuitFlagFollowsStateAndSessionChangesOfZhantuanRingGames) {
    const struct {
        int32_t kind;
        uint8_t zhantuan;
        bool sent;
    } cases[] = {
        {ActiveSession::RingSeat, 1, true},
        {ActiveSession::RingObserver, 1, true},
        {ActiveSession::RingSeat, 0, false},
        {ActiveSession::TournamentSeat, 1, false},
    };
    for (const auto& c : cases) {
        open(c.kind);
        setGameType(c.zhantuan, 2);
        host->client->setSessionInfo(host->threePlayers());
        makeMovie();
        // Creation may already have sent the flag, so the calls are cleared and only the updates
        // below count.
        stand().clearCalls();
        // Timer updates come again and again and must not send the flag. After them, one state
        // change and one session change give one call each, which makes the two expected entries.
        host->client->update(UPDATE_TICK | GM_UPDATE_TIMERS);
        EXPECT_TRUE(argsOf(L"setQuitFlag").empty()) << c.kind;
        host->client->update(UPDATE_STATE);
        host->client->update(UPDATE_SESSION_INFO);
        const std::vector<Args> expected =
            c.sent ? std::vector<Args>{{L"0", L"true"}, {L"0", L"true"}} : std::vector<Args>{};
        EXPECT_EQ(argsOf(L"setQuitFlag"), expected) << c.kind << " " << int(c.zhantuan);
        TearDown();
    }
}

TEST_F(RankInfoMovieTest, TheQuitFlagReadsTheSessionAndWhetherItCanChange) {
    open(ActiveSession::RingSeat);
    setGameType(1, 2);
    SafePtr<SessionInfo> info = host->threePlayers();
    info->myQuitFlag = 1;
    host->client->setSessionInfo(info);
    makeMovie();
    // Entering a state updates the client's views, so the movie sends the flag again. The flag
    // keeps its value 1, and only the second argument tells whether it can be changed: empty here,
    // true in state 49.
    host->enterState(20);  // not in play: the flag cannot change
    EXPECT_EQ(argsOf(L"setQuitFlag").back(), (Args{L"1", L""}));
    host->enterState(49);
    EXPECT_EQ(argsOf(L"setQuitFlag").back(), (Args{L"1", L"true"}));
}

TEST_F(RankInfoMovieTest, TheQuitFlagViewLeavesTheClientWithTheMovieOnce) {
    // Both orders are tried. In the second round the client has already dropped its views when the
    // movie goes, so the movie has to delete the quit flag view without finding it on the client.
    for (bool clientLetGoFirst : {false, true}) {
        open(ActiveSession::RingSeat);
        setGameType(1, 2);
        makeMovie();
        // The weak reference turns null when the view is deleted, so the test can look at it after
        // the movie has gone without touching freed memory.
        wxWeakRef<RankInfoQuitFlagView> quit(movie->getQuitFlagView());
        ASSERT_TRUE(quit);
        EXPECT_TRUE(host->client->hasView(quit.get()));
        if (clientLetGoFirst) host->client->removeAllViews();
        movie.reset();
        EXPECT_FALSE(quit) << "deleted with its table window's movie";
        EXPECT_EQ(host->client->getViews().size(), clientLetGoFirst ? 0u : 1u) << "only the seat's view";
        TearDown();
    }
}

// The table window goes with its view; here the view owns the movie.
class ViewWithMovie : public ranktest::SeatView {
public:
    // The movie was made with this view, so it is taken down before the SeatView part of the
    // object is destroyed.
    ~ViewWithMovie() override { movie.reset(); }
    std::unique_ptr<RankInfoMovie> movie;
};

TEST_F(RankInfoMovieTest, DeletingAllOfAClientsViewsDeletesTheQuitFlagViewOnce) {
    open(ActiveSession::RingSeat);
    setGameType(1, 2);
    // Made with a plain new because deleteAllViews is to delete it; the weak reference below shows
    // that this happened.
    auto* view = new ViewWithMovie;
    ASSERT_TRUE(host->client->addView(view));
    view->movie = std::make_unique<RankInfoMovie>(nullptr, view);
    wxWeakRef<RankInfoQuitFlagView> quit(view->movie->getQuitFlagView());
    wxWeakRef<ViewWithMovie> owner(view);
    ASSERT_TRUE(quit);
    // The host owns this view and deletes it itself. It has to leave the client first, or
    // deleteAllViews would delete it as well.
    host->client->removeView(host->view.get());
    // Deleting the owning view deletes its movie and with it the quit flag view, which is on the
    // same client. The client's list thus shrinks by more than the view being deleted, and no view
    // may be deleted twice.
    GameManager::instance()->deleteAllViews(*host->client);
    // Ends the manager that instance() returned, so it does not live on into other tests.
    GameManager::destroy();
    EXPECT_FALSE(owner);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(host->client->getViews().empty());
}

TEST_F(RankInfoMovieTest, ATournamentFollowsItsRankingTheUserAndItsPlayersOut) {
    open(ActiveSession::TournamentSeat, 12, 3);
    makeMovie();
    EXPECT_EQ(movie->getTournamentId(), 12);
    EXPECT_NE(movie->getItemsView(), nullptr);
    EXPECT_NE(movie->getMeView(), nullptr);
    EXPECT_NE(movie->getOutView(), nullptr);
    EXPECT_EQ(movie->getLevelView(), nullptr);
    // The movie asks for the first forty rows as soon as it is made, before its page has asked for
    // anything.
    EXPECT_EQ(host->lobby.rowsRequests, (std::vector<ranktest::KeptLobby::RowsRequest>{{12, 0, 40}}));
    // The arguments after the address are the series and the tournament the movie was opened with,
    // 3 and 12.
    EXPECT_EQ(argsOf(L"setPrizeUrl"), (std::vector<Args>{{L"", L"3", L"12"}}));
    EXPECT_EQ(movie->getOutView()->getModel(), host->lobby.getTournamentInfo(12).get());
}

TEST_F(RankInfoMovieTest, RowsBeforeTheFirstRequestAreTheFirstTwentyOne) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    host->lobby.ranking(12, 120, 0, 40).update(0);
    const std::vector<Args> items = argsOf(L"setItems");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0][1], L"120");
    const std::wstring& document = items[0][2];
    // rfind with position 0 looks only at the start of the text, so 0 means that the document
    // begins with this item.
    EXPECT_EQ(document.rfind(L"<items><item><rank>1</rank><nickname>p0</nickname><point>1000</point></item>", 0), 0u);
    // Indexes 0 to 20 are sent, ending with rank 21 and 1000 - 20 = 980 points. Forty rows are
    // loaded, so it is the movie's own window that ends the list here.
    EXPECT_NE(document.find(L"<item><rank>21</rank><nickname>p20</nickname><point>980</point></item></items>"),
              std::wstring::npos);
    EXPECT_EQ(document.find(L"p21<"), std::wstring::npos);
}

TEST_F(RankInfoMovieTest, TheMoviesRequestSetsTheRowsItGets) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    // The movie passes a first index and a number of rows: 20 and 10 give the indexes 20 to 29.
    // The lobby's range has an open end, so it is asked for 20 to 30.
    EXPECT_TRUE(stand().fire(L"calledByRankPanel", {L"getRankInfo", L"20", L"10"}));
    EXPECT_EQ(movie->getFirstIndex(), 20);
    EXPECT_EQ(movie->getLastIndex(), 29);
    EXPECT_EQ(host->lobby.rowsRequests.back(), (ranktest::KeptLobby::RowsRequest{12, 20, 30}));
    host->lobby.ranking(12, 120, 0, 60).update(0);
    const Args items = argsOf(L"setItems").back();
    EXPECT_EQ(items[1], L"120");
    // Ranks are indexes plus one, so the window from 20 to 29 is sent as ranks 21 to 30.
    EXPECT_EQ(items[2].rfind(L"<items><item><rank>21</rank><nickname>p20</nickname>", 0), 0u);
    EXPECT_NE(items[2].find(L"<rank>30</rank><nickname>p29</nickname><point>971</point></item></items>"),
              std::wstring::npos);
    EXPECT_EQ(items[2].find(L">p30<"), std::wstring::npos);
}

TEST_F(RankInfoMovieTest, RankingRowsThatCannotBeSent) {
    const struct {
        const char* what;
        int32_t count, loadedFirst, loadedEnd;
        const wchar_t *first, *number;
        size_t sent;
    } cases[] = {
        {"the first index past the count", 10, 0, 10, L"11", L"5", 0},
        {"no row at index 0", 60, 1, 60, L"0", L"20", 0},
        {"no row in the window", 60, 0, 5, L"30", L"10", 0},
        {"the first index on the count", 10, 0, 10, L"10", L"5", 0},
        {"a window past the loaded rows", 60, 0, 25, L"20", L"10", 1},
    };
    for (const auto& c : cases) {
        open(ActiveSession::TournamentSeat);
        makeMovie();
        // The request comes before the ranking, so the update below is the first to be sent and
        // the calls counted are for the requested window.
        stand().fire(L"calledByRankPanel", {L"getRankInfo", c.first, c.number});
        host->lobby.ranking(12, c.count, c.loadedFirst, c.loadedEnd).update(0);
        EXPECT_EQ(argsOf(L"setItems").size(), c.sent) << c.what;
        TearDown();
    }
}

// The lobby's count is the server's: at the integer's limit, with one row
// loaded and the movie asking for every row, each of the lobby's updates sends
// that row and costs no more. So many updates come that a walk over the
// window's indexes could not end within the test's time-out.
TEST_F(RankInfoMovieTest, ARankingCountAtTheLimitCostsTheLoadedRows) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    vtl::RankingRowsModel& rows = host->lobby.ranking(12, INT32_MAX, 0, 1);
    EXPECT_TRUE(stand().fire(L"calledByRankPanel", {L"getRankInfo", L"0", L"2147483647"}));
    // The largest number of rows from index 0 gives 0 + 2147483647 - 1 as last index, which still
    // fits the integer.
    EXPECT_EQ(movie->getLastIndex(), INT32_MAX - 1);
    stand().clearCalls();
    for (int update = 0; update < 200; ++update) rows.update(0);
    const std::vector<Args> items = argsOf(L"setItems");
    // Each of the 200 updates sends its own call; equal documents are not left out.
    ASSERT_EQ(items.size(), 200u);
    EXPECT_EQ(items.back(),
              (Args{L"0", L"2147483647",
                    L"<items><item><rank>1</rank><nickname>p0</nickname><point>1000</point></item></items>"}));
}

// What an update of the movie's rows writes to the log, and the items sent.
struct LoggedUpdate {
    size_t records = 0, characters = 0, items = 0;
};

// The movie is sent every row, the log a line about them: an update of ten
// times the rows, or of a series ten times as long, writes as many records
// and no more text than the digits of its numbers add.
TEST_F(RankInfoMovieTest, AnUpdateLogsWhatWasSentNotTheRows) {
    const auto itemsIn = [](const std::wstring& document) {
        size_t items = 0;
        // The closing bracket in the search text keeps the outer items element from being counted.
        // Starting one character further on each time finds the next item and not the same one
        // again.
        for (size_t at = document.find(L"<item>"); at != std::wstring::npos; at = document.find(L"<item>", at + 1))
            ++items;
        return items;
    };
    // The model's update with the log captured; then the host goes.
    const auto loggedUpdate = [&](vtl::Model& model) {
        // The capture starts after the movie was made, so the log of its creation is not counted.
        vtl::LogCapture log;
        model.update(0);
        // The figures are copied out before TearDown, which could log as well and which destroys
        // the host that the model came from.
        LoggedUpdate logged{log.records().size(), log.text().size(), itemsIn(argsOf(L"setItems").back()[2])};
        TearDown();
        return logged;
    };
    const auto rankingUpdate = [&](int32_t rows) {
        open(ActiveSession::TournamentSeat);
        makeMovie();
        // Widens the window to all the rows. Without this request the movie would send only its
        // first twenty-one, and both sizes would give the same items.
        stand().fire(L"calledByRankPanel", {L"getRankInfo", L"0", std::to_wstring(rows)});
        return loggedUpdate(host->lobby.ranking(12, rows, 0, rows));
    };
    const auto seriesUpdate = [&](int32_t members) {
        // The id -1 makes the movie follow the series members, which are sent whole without a
        // window.
        open(ActiveSession::TournamentSeat, -1, 3);
        makeMovie();
        vtl::SeriesRankingModel& series = *host->lobby.getRanking(3);
        // Round brackets choose the constructor that fills the list with the given number of equal
        // entries.
        series.setEntries(vtl::SeriesRankingList(members, {L"member", 1}));
        return loggedUpdate(series);
    };
    const struct {
        const char* what;
        std::function<LoggedUpdate(int32_t)> update;
    } cases[] = {{"ranking", rankingUpdate}, {"series", seriesUpdate}};
    for (const auto& c : cases) {
        const LoggedUpdate small = c.update(300);
        const LoggedUpdate big = c.update(3000);
        EXPECT_EQ(small.items, 300u) << c.what;
        EXPECT_EQ(big.items, 3000u) << c.what;
        EXPECT_EQ(big.records, small.records) << c.what;
        // 3000 has one digit more than 300, so each number in the log line may add one character.
        // The 16 leave room for that, but not for text written per row.
        EXPECT_LE(big.characters, small.characters + 16) << c.what;
    }
}

TEST_F(RankInfoMovieTest, ZeroPointsAndMissingRowsInTheRanking) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    vtl::RankingRowsModel& rows = host->lobby.ranking(12, 4, 0, 4);
    rows.getRow(1)->setPoints(0);
    rows.getRow(1)->setNickname(L"<i>");
    // The missing row is skipped but the ranks after it stay: index 3 is sent as rank 4, and the
    // count sent is still 4.
    rows.setRow(2, nullptr);
    rows.update(0);
    EXPECT_EQ(argsOf(L"setItems").back(),
              (Args{L"0", L"4",
                    L"<items><item><rank>1</rank><nickname>p0</nickname><point>1000</point></item>"
                    L"<item><rank>2</rank><nickname>&lt;i&gt;</nickname><point>T620</point></item>"
                    L"<item><rank>4</rank><nickname>p3</nickname><point>997</point></item></items>"}));
}

TEST_F(RankInfoMovieTest, PlayersOutCountOnceTheTournamentRuns) {
    const struct {
        uint8_t stage;
        const wchar_t* out;
    } cases[] = {{30, L"75"}, {25, L"75"}, {24, L"0"}, {20, L"0"}};
    for (const auto& c : cases) {
        open(ActiveSession::TournamentSeat);
        makeMovie();
        host->lobby.info(12, c.stage, 120, 45).update(0);
        EXPECT_EQ(argsOf(L"setOutInfo").back(), (Args{c.out, L"120"})) << int(c.stage);
        TearDown();
    }
}

TEST_F(RankInfoMovieTest, PlayersOutOfCountsAtTheLimitsStopAtThem) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    // INT32_MIN - 1 and, below, INT32_MAX + 5 do not fit the integer. The result stops at the
    // limit instead of wrapping round to the other sign, which is why both arguments are equal.
    host->lobby.info(12, 30, INT32_MIN, 1).update(0);
    EXPECT_EQ(argsOf(L"setOutInfo").back(), (Args{std::to_wstring(INT32_MIN), std::to_wstring(INT32_MIN)}));
    host->lobby.info(12, 30, INT32_MAX, -5).update(0);
    EXPECT_EQ(argsOf(L"setOutInfo").back(), (Args{std::to_wstring(INT32_MAX), std::to_wstring(INT32_MAX)}));
}

TEST_F(RankInfoMovieTest, TheUsersEntryWhenRanked) {
    open(ActiveSession::TournamentSeat);
    makeMovie();
    // A rank of -1 means that the user is not ranked, and nothing is sent for it.
    host->user->setEntry(12, -1, 50, 7);
    EXPECT_TRUE(argsOf(L"setMe").empty());
    host->user->setEntry(12, 5, 990, 7);
    EXPECT_EQ(argsOf(L"setMe"), (std::vector<Args>{{L"5", L"ann", L"990"}}));
    // The update carries a login flag and no rank change, so the entry just sent is not sent a
    // second time.
    host->user->update(vtl::UserInfo::LoggedIn);  // not a rank change
    EXPECT_EQ(argsOf(L"setMe").size(), 1u);
}

TEST_F(RankInfoMovieTest, ATournamentOfNoIdShowsTheSeriesMembersWithTheirLevels) {
    // Only level 77 is given a name. The member with level 78 therefore gets an empty rankInfo
    // element instead of being left out.
    ZorvLevelTable::instance().add(L"77", L"Gold");
    open(ActiveSession::TournamentSeat, -1, 3);
    makeMovie();
    EXPECT_EQ(movie->getItemsView(), nullptr);
    EXPECT_EQ(movie->getMeView(), nullptr);
    EXPECT_EQ(movie->getOutView(), nullptr);
    ASSERT_NE(movie->getLevelView(), nullptr);
    EXPECT_TRUE(movie->getLevelView()->isAsynchronous());
    EXPECT_TRUE(argsOf(L"setPrizeUrl").empty());
    vtl::SeriesRankingModel& members = *host->lobby.getRanking(3);
    members.setEntries({{L"ann", 77}, {L"b&b", 78}});
    members.update(0);
    EXPECT_EQ(argsOf(L"setItems").back(),
              (Args{L"0", L"0",
                    L"<items><item><nickname>ann</nickname><rankInfo>Gold</rankInfo></item>"
                    L"<item><nickname>b&amp;b</nickname><rankInfo></rankInfo></item></items>"}));
}

TEST_F(RankInfoMovieTest, ASeriesEntryFollowsTournamentZeroWithoutItsRanking) {
    // Tournament 0 lies between the two modes: there is an out view on its info model and a prize
    // address, but no ranking rows and no entry for the user.
    open(ActiveSession::TournamentSeat, 0, 3);
    makeMovie();
    EXPECT_EQ(movie->getItemsView(), nullptr);
    EXPECT_EQ(movie->getMeView(), nullptr);
    ASSERT_NE(movie->getOutView(), nullptr);
    EXPECT_EQ(movie->getOutView()->getModel(), host->lobby.getTournamentInfo(0).get());
    EXPECT_EQ(argsOf(L"setPrizeUrl"), (std::vector<Args>{{L"", L"3", L"0"}}));
}

TEST_F(RankInfoMovieTest, NoPrizeAddressForASeriesOfNoId) {
    // The tournament is a normal one here, so it is the series id of -1 alone that holds the
    // address back.
    open(ActiveSession::TournamentObserver, 12, -1);
    makeMovie();
    EXPECT_TRUE(argsOf(L"setPrizeUrl").empty());
}

TEST_F(RankInfoMovieTest, FollowingAnotherTournament) {
    open(ActiveSession::TournamentSeat, -1, 3);
    makeMovie();
    ASSERT_NE(movie->getLevelView(), nullptr);
    // The session's record is moved to the new tournament before the movie is told, so both name
    // 33 when the movie attaches its views.
    host->session->getTournamentRecord()->setTourID(33);
    movie->setTournament(33);
    EXPECT_EQ(movie->getTournamentId(), 33);
    // Changing from the series to a real tournament drops the level view and makes the three
    // ranking views, so the two kinds do not send items side by side.
    EXPECT_EQ(movie->getLevelView(), nullptr);
    ASSERT_NE(movie->getOutView(), nullptr);
    EXPECT_EQ(movie->getOutView()->getModel(), host->lobby.getTournamentInfo(33).get());
    EXPECT_EQ(movie->getItemsView()->getModel(), host->lobby.rows[33].get());
    EXPECT_NE(movie->getMeView()->getModel(), nullptr);
    EXPECT_EQ(argsOf(L"setPrizeUrl"), (std::vector<Args>{{L"", L"3", L"33"}}));
    // No tournament any more: nothing but the id changes.
    movie->setTournament(-1);
    EXPECT_EQ(movie->getTournamentId(), -1);
    EXPECT_NE(movie->getOutView(), nullptr);
    EXPECT_EQ(argsOf(L"setPrizeUrl").size(), 1u);
}

// ann, dan, bob and cy at seats 0 to 3.
SafePtr<SessionInfo> fourPlayers(RankHost& host) {
    // Takes the record of ann, bob and cy and fills seat 1, the one they leave empty.
    SafePtr<SessionInfo> info = host.threePlayers();
    PlayerInfoPtr dan(new PlayerInfo);
    dan->Name = L"dan";
    info->setPlayer(1, dan);
    return info;
}

TEST_F(RankInfoMovieTest, SpeakingToAPlayerOfTheList) {
    // The list: everybody, ann, dan, bob, cy; a position outside the seats
    // (none, or the fourth player's 4) goes to everybody.
    const struct {
        const wchar_t* nickname;
        uint8_t target;
    } cases[] = {{L"ann", 1}, {L"dan", 2}, {L"bob", 3}, {L"cy", 0}, {L"\u6240\u6709\u73a9\u5bb6", 0}, {L"zed", 0}};
    for (const auto& c : cases) {
        open(ActiveSession::RingSeat);
        canChat(fourPlayers(*host));
        makeMovie();
        EXPECT_TRUE(stand().fire(L"calledByRankPanel", {L"speak", c.nickname, L"hello"})) << c.nickname;
        // The call also brings the movie the current list of players, with the entry for everybody
        // first, so the names and positions used on both sides agree.
        EXPECT_EQ(argsOf(L"setPlayer").back(), (Args{L"\u6240\u6709\u73a9\u5bb6", L"ann", L"dan", L"bob", L"cy"}));
        // The line stays pending until its echo arrives, so it can be read back here. The check
        // comes first because the lines below dereference it.
        ASSERT_TRUE(host->client->getPendingChat()) << c.nickname;
        EXPECT_EQ(host->client->getPendingChat()->getTarget(), c.target) << c.nickname;
        EXPECT_EQ(host->client->getPendingChat()->getText(), L"hello");
        TearDown();
    }
}

TEST_F(RankInfoMovieTest, ALineTheClientRefusesIsNotSent) {
    open(ActiveSession::RingSeat);
    canChat(host->threePlayers());
    makeMovie();
    EXPECT_TRUE(stand().fire(L"calledByRankPanel", {L"speak", L"bob", L"first"}));
    // The first line still waits for its echo.
    EXPECT_FALSE(stand().fire(L"calledByRankPanel", {L"speak", L"bob", L"second"}));
    EXPECT_EQ(host->client->getPendingChat()->getText(), L"first");
}

TEST_F(RankInfoMovieTest, CallsThatDoNothing) {
    open(ActiveSession::RingSeat);
    canChat(host->threePlayers());
    makeMovie();
    stand().clearCalls();
    const struct {
        const wchar_t* name;
        Args args;
    } cases[] = {
        {L"calledByRankPanel", {}},
        {L"calledByRankPanel", {L"speak", L"bob"}},
        {L"calledByRankPanel", {L"getRankInfo", L"1", L"2", L"3"}},
        {L"calledByRankPanel", {L"dance", L"1", L"2"}},
        {L"somethingElse", {L"1"}},
    };
    for (const auto& c : cases) EXPECT_FALSE(stand().fire(c.name, c.args)) << c.name << " " << c.args.size();
    EXPECT_FALSE(host->client->getPendingChat());
    // Every call with an argument told the movie the players first; the one
    // without any did not.
    EXPECT_EQ(argsOf(L"setPlayer").size(), 4u);
    // The getRankInfo call with four arguments must not have moved the window, so the first index
    // is still the initial one.
    EXPECT_EQ(movie->getFirstIndex(), RankInfoMovie::kInitialFirstIndex);
}

TEST_F(RankInfoMovieTest, TheQuitRequestSetsTheFlagWhenItCanChange) {
    open(ActiveSession::RingSeat);
    setGameType(1, 2);
    host->client->setSessionInfo(host->threePlayers());
    makeMovie();
    // The movie gets false even though the request is carried out; the result shows in the
    // client's waiting flag and in the message sent.
    EXPECT_FALSE(stand().fire(L"zhantuanQuitRequest", {L"1"}));
    EXPECT_TRUE(host->client->isQuitFlagWaiting());
    const auto& sent = host->host.connections.connection.sent;
    // Guards the back() below, which must not be used on an empty list.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().message->getType(), 0x74);
}

TEST_F(RankInfoMovieTest, NoQuitRequestOutsideTheGame) {
    open(ActiveSession::RingSeat);
    setGameType(1, 2);
    host->client->setSessionInfo(host->threePlayers());
    // State 20 is outside play, the same state in which the movie is told that the flag cannot
    // change. The request then neither sets the waiting flag nor sends a message.
    host->enterState(20);
    makeMovie();
    EXPECT_FALSE(stand().fire(L"zhantuanQuitRequest", {L"1"}));
    EXPECT_FALSE(host->client->isQuitFlagWaiting());
    EXPECT_TRUE(host->host.connections.connection.sent.empty());
}

}  // namespace
