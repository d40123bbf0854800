// The players' profiles of ring and tournament tables, as the background
// movie is asked to show them, in the states around a hand.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include "DisplayTable.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "session/observer/ObserverGameClient.h"
#include "table/LevelNames.h"
#include "table/widgets/WidgetContext.h"
#include "table/widgets/tblPlayerInfo2.h"

namespace {

using Statuses = std::array<int, 4>;

// One row: the chips held, the amount they are measured against and the expected figure. A ratio
// of 50 means exactly the reference, so 30 against 100 gives 50 * 30 / 100 = 15.
struct RatioCase {
    int64_t chips, reference;
    int ratio;
};

class ChipRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ChipRatio, IsTheShareOfTheReferenceKeptWithinItsBounds) {
    EXPECT_EQ(PlayerPanelsBuilder::chipRatio(GetParam().chips, GetParam().reference), GetParam().ratio);
}

// The rows fix the edges. 1 of 100 would work out below 1 and is raised to 2; 500 of 100 would be
// 250 and is cut to 100. Zero or negative chips give 0 without that minimum, and a reference of
// zero or below gives -1, no ratio, even when there are chips. The last row needs 50 times half
// the 64-bit range before dividing, which a plain int64_t product could not hold.
INSTANTIATE_TEST_SUITE_P(Amounts, ChipRatio,
                         ::testing::Values(RatioCase{30, 100, 15}, RatioCase{1, 100, 2}, RatioCase{500, 100, 100},
                                           RatioCase{0, 100, 0}, RatioCase{-5, 100, 0}, RatioCase{30, -1, -1},
                                           RatioCase{30, 0, -1},
                                           // No wrap-around near the 64-bit limit.
                                           RatioCase{std::numeric_limits<int64_t>::max(), 100, 100},
                                           RatioCase{std::numeric_limits<int64_t>::max() / 2,
                                                     std::numeric_limits<int64_t>::max() / 2, 50}));

// Level names as the game windows' table gives them, while a test runs.
class NamedLevels {
public:
    // The lookup is set through a free function, not on a table, so it holds for whatever asks
    // while this object lives. The text carries the number, so an expected name shows which level
    // was asked for.
    NamedLevels() { setLevelNameLookup([](int level) { return L"level " + std::to_wstring(level); }); }
    // Sets an empty lookup, not the one that stood before, so two of these objects must not
    // overlap in time.
    ~NamedLevels() { setLevelNameLookup(LevelNameLookup()); }
};

// The using declarations make these fixture members public here, because the setup functions of
// the cases are lambdas outside the class and get only a RingPanels reference.
class RingPanels : public WithDisplayTable<RingFixture> {
public:
    using RingFixture::client;
    using RingFixture::deliver;
    using RingFixture::gameType;
    using RingFixture::session;
    using RingFixture::start;

    // ann, me (the user), bob and cy with 100, 300, 200 and 400 in money.
    static SafePtr<SessionInfo> players() {
        // The amounts are in 1/10000 units, so 1000000 shows as $100.00. The last argument is the
        // user's seat, on which the relative seats in profiles() depend.
        return playersOf({L"ann", L"me", L"bob", L"cy"}, {1000000, 3000000, 2000000, 4000000}, 1);
    }
    // Their profiles, seen from seat 1, against their average of 250.
    static std::vector<Profile> profiles(const Statuses& s, const std::wstring& annSecond) {
        // Statuses come in by table seat, while the rows below are in order of name, so cy on seat
        // 3 stands before the user on seat 1.
        auto status = [&](int seat) { return std::to_wstring(s[seat]); };
        // Each row starts with the seat relative to the user, (seat - 1 + 4) % 4: ann on 0 gives
        // 3, bob on 2 gives 1. The ratio is chipRatio's figure over 100: ann has 50 * 100 / 250 =
        // 20, sent as 0.200000. The last figure varies between the cases for seat 0 alone.
        return {{L"3", L"ann", L"level 1", L"$100.00", L"0.200000", status(0), annSecond},
                {L"1", L"bob", L"level 3", L"$200.00", L"0.400000", status(2), L"-1"},
                {L"2", L"cy", L"level 4", L"$400.00", L"0.800000", status(3), L"-1"},
                {L"0", L"me", L"level 2", L"$300.00", L"0.600000", status(1), L"-1"}};
    }

    // Held as a member so that the names are in place before a test body runs and are taken away
    // after it.
    NamedLevels levels;
};

// One moment around a hand: setup brings the fixture to it, and statuses are given by table seat,
// not in the order of the profiles.
struct RingPanelCase {
    const char* name;
    std::function<void(RingPanels&)> setup;
    Statuses statuses;
    const wchar_t* annSecond;  // the round value on seat 0
};

// GoogleTest finds this by argument type and prints the case's name in place of the object's raw
// bytes.
void PrintTo(const RingPanelCase& c, std::ostream* out) { *out << c.name; }

class RingPanelCases : public RingPanels, public ::testing::WithParamInterface<RingPanelCase> {};

TEST_P(RingPanelCases, ShowEveryPlayerWithTheStatusOfTheMoment) {
    // An ASSERT that fails inside a setup leaves only the lambda, so the rebuild and the
    // comparisons below still run and may report more.
    GetParam().setup(*this);
    rebuild();
    EXPECT_EQ(table().profiles(), profiles(GetParam().statuses, GetParam().annSecond));
    EXPECT_EQ(table().shownPanels(), (std::vector<std::wstring>{L"ann", L"bob", L"cy", L"me"}));
}

// The answer names bob by nickname, not by seat. In both question cases his status is then 2 while
// the others stay at 1.
const char* const kBobReady = "0x0072 0:u8=1 3:wstr=\"bob\"";

INSTANTIATE_TEST_SUITE_P(
    States, RingPanelCases,
    ::testing::Values(
        RingPanelCase{"InPlay",
                      [](RingPanels& t) {
                          t.start(STATE_GAMING);
                          // In play the four share status 1 and seat 0's last figure is 9, where
                          // the other cases have 0.
                          t.playRound(RingPanels::players());
                      },
                      {1, 1, 1, 1},
                      L"9"},
        RingPanelCase{"ReadyQuestion",
                      [](RingPanels& t) {
                          t.start(STATE_ARE_YOU_READY);
                          // The seat list goes in before the answer, since the answer names one of
                          // its players.
                          t.client->setSessionInfo(RingPanels::players());
                          ASSERT_EQ(t.deliver(kBobReady), 1);
                      },
                      {1, 1, 2, 1},
                      L"0"},
        RingPanelCase{"GoOnQuestion",
                      [](RingPanels& t) {
                          t.start(STATE_WAITING_GOON_ACK);
                          t.client->setSessionInfo(RingPanels::players());
                          ASSERT_EQ(t.deliver(kBobReady), 1);
                      },
                      {1, 1, 2, 1},
                      L"0"},
        RingPanelCase{"RebuyQuestionOfSeatZero",
                      [](RingPanels& t) {
                          t.start(STATE_WAITING_REBUY);
                          t.client->setSessionInfo(RingPanels::players());
                          // Seat 0 alone stays at 1; the other three show 2, the figure bob gets
                          // above once he has answered.
                          ASSERT_EQ(t.deliver("0x006D 3:bytes=00010101 15:u8=20"), 1);
                      },
                      {1, 2, 2, 2},
                      L"0"},
        RingPanelCase{"Settlement",
                      [](RingPanels& t) {
                          t.start(STATE_GAME_OVER);
                          t.client->setSessionInfo(RingPanels::players());
                          // The sign of the winnings picks the status: 500 gives 3, nothing gives
                          // 2, and both -200 and -300 give 4. The record that settle() returns is
                          // filled in before the rebuild reads it.
                          t.settle(RingPanels::players())->winChips = {500, 0, -200, -300};
                      },
                      {3, 2, 4, 4},
                      L"0"},
        RingPanelCase{"BetweenHands",
                      [](RingPanels& t) {
                          t.start(STATE_WAITING_SESSION);
                          // With no round and no question open, the seat list alone gives status 2
                          // for all four.
                          t.client->setSessionInfo(RingPanels::players());
                      },
                      {2, 2, 2, 2},
                      L"0"}),
    tabletest::ByName());

TEST_F(RingPanels, AnEmptyTableWithRestsShowsOnlyTheUser) {
    gameType->setRestFlag(1);
    // With no seat list the user's amount comes from the session: 1500000 shows as $150.00.
    // Without players there is no average either, so chipRatio's -1 arrives as -0.010000.
    session->setChipAmount(1500000);
    start(STATE_RING_GAME_REST);
    rebuild();
    EXPECT_EQ(table().profiles(),
              (std::vector<Profile>{{L"0", L"me", L"level 0", L"$150.00", L"-0.010000", L"2", L"-1"}}));
}

TEST_F(RingPanels, AnEmptyTableWithoutRestsShowsNoOne) {
    start(STATE_IN_WAITING_LIST);
    rebuild();
    EXPECT_TRUE(table().profiles().empty());
    // The panel map is checked as well as the calls to the movie, so a panel that was made and
    // merely left unshown would fail.
    EXPECT_TRUE(table().panels->panels().empty());
}

TEST_F(RingPanels, PanelsAreKeptByNameAndAPlayerWhoLeftIsHidden) {
    start(STATE_WAITING_SESSION);
    client->setSessionInfo(players());
    rebuild();
    // The pointers are kept to prove identity later: a panel belongs to a name, so bob must have
    // the same object after he changes seats.
    tblPlayerInfo2* bob = table().panels->panel(L"bob");
    tblPlayerInfo2* ann = table().panels->panel(L"ann");
    ASSERT_NE(bob, nullptr);
    // ann leaves; bob takes her seat.
    client->setSessionInfo(playersOf({L"bob", L"me", L"", L"cy"}, {2000000, 3000000, 0, 4000000}, 1));
    rebuild();
    EXPECT_EQ(table().panels->panel(L"bob"), bob);
    EXPECT_EQ(table().shownPanels(), (std::vector<std::wstring>{L"bob", L"cy", L"me"}));
    // One call is expected, for ann alone, and it names her panel by its object handle, not by
    // nickname or seat.
    const std::vector<vtl::FlashCall> hidden = table().window.background->getCalls(L"hideProfile");
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].arguments, std::vector<std::wstring>{objectHandle(ann)});
    // Three rows and not four plus three: profiles() covers the last rebuild alone. The total went
    // from 1000 to 900 and the players from four to three, which moves even cy's ratio though his
    // chips are the same.
    const std::vector<Profile> shown = table().profiles();
    ASSERT_EQ(shown.size(), 3u) << "the average changed: every panel is drawn again";
    // bob now sits on seat 0, so he has relative seat 3 and the level given with that seat.
    EXPECT_EQ(shown[0].first, L"3");
    EXPECT_EQ(shown[0].level, L"level 1");
}

TEST_F(RingPanels, NicknamesReachTheMovieAsTheyAreAndTheLogOnOneLine) {
    // The line break would let the rest of the name pass for a log record of its own.
    const std::wstring forged = L"bob\n7 0-00:00:00- Warning!!!forged";
    start(STATE_WAITING_SESSION);
    client->setSessionInfo(playersOf({L"ann", L"me", forged, L"cy"}, {1, 2, 3, 4}, 1));
    // Drops what the setup wrote, so the check at the end covers the rebuild's records.
    log.clear();
    rebuild();
    // The panel is found under the full name, line break included: what is done to names for the
    // log must not touch the key.
    ASSERT_NE(table().panels->panel(forged), nullptr);
    bool passed = false;
    for (const Profile& p : table().profiles()) passed = passed || p.name == forged;
    EXPECT_TRUE(passed);
    for (const std::string& record : log.records())
        EXPECT_EQ(record.find('\n'), std::string::npos) << record;
}

TEST_F(RingPanels, TheAverageOfChipsNearTheLimitIsTakenWhole) {
    start(STATE_WAITING_SESSION);
    // The sum, the 64-bit maximum plus 9000000, does not fit in int64_t, and a wrapped one would
    // spoil the average. Taken whole, ann's share is about 200 and is capped at 100, while the
    // others' would fall to 0 and are raised to the minimum of 2.
    client->setSessionInfo(playersOf({L"ann", L"me", L"bob", L"cy"},
                                     {std::numeric_limits<int64_t>::max(), 3000000, 2000000, 4000000}, 1));
    rebuild();
    std::vector<std::wstring> ratios;
    for (const Profile& p : table().profiles()) ratios.push_back(p.ratio);
    // ann holds four times the average (whole, beyond 64 bits as a sum); the others next to nothing.
    EXPECT_EQ(ratios, (std::vector<std::wstring>{L"1.000000", L"0.020000", L"0.020000", L"0.020000"}));
}

class TourPanels : public WithDisplayTable<TourFixture> {
public:
    using TourFixture::client;
    using TourFixture::lobby;
    using TourFixture::seatedInfo;
    using TourFixture::session;
    using TourFixture::start;
    using TourFixture::tourState;

    NamedLevels levels;
};

TEST_F(TourPanels, MyChipsAreTheSessionsAndRatiosAreAgainstTheTournament) {
    // This amount is the reference, in place of the average of the seated players: 50 * 1500 /
    // 1000 = 75 for the user. p2 and p3 work out at 50.1 and 50.15, both cut to 50.
    tourState->setAmount(1000);
    start(STATE_WAITING_SESSION);
    client->setSessionInfo(seatedInfo(kSessionID, 100, 10));
    session->setChipAmount(1500);  // after the last round: the session's, not the seat list's
    rebuild();
    EXPECT_EQ(table().profiles(),
              (std::vector<Profile>{{L"0", L"me", L"level -1", L"1500", L"0.750000", L"2", L"-1"},
                                    {L"3", L"p0", L"level -1", L"1000", L"0.500000", L"2", L"0"},
                                    {L"1", L"p2", L"level -1", L"1002", L"0.500000", L"2", L"-1"},
                                    {L"2", L"p3", L"level -1", L"1003", L"0.500000", L"2", L"-1"}}));
    // Tournament chips are not money, so each panel must be set to whole amounts.
    for (const auto& [name, panel] : table().panels->panels()) EXPECT_TRUE(panel->isIntegerAmount()) << name;
}

TEST_F(TourPanels, WithoutPlayersTheUserIsShownAlone) {
    // The reference does not depend on a seat list, so unlike the empty ring table the lone user
    // still has a ratio, 75.
    tourState->setAmount(1000);
    session->setChipAmount(1500);
    start(STATE_WAITING_TOURNAMENT);
    rebuild();
    EXPECT_EQ(table().profiles(),
              (std::vector<Profile>{{L"0", L"me", L"level 0", L"1500", L"0.750000", L"2", L"-1"}}));
}

TEST_F(TourPanels, WithoutAStateRecordThereIsNoRatio) {
    // The lobby knows the tournament but its state is null. The missing reference must end as -1 /
    // 100, not in a null pointer being followed.
    lobby.getTournamentInfo(kTourID)->setState(SafePtr<vtl::TournamentState>());
    session->setChipAmount(1500);
    start(STATE_WAITING_TOURNAMENT);
    rebuild();
    ASSERT_EQ(table().profiles().size(), 1u);
    EXPECT_EQ(table().profiles()[0].ratio, L"-0.010000");
}

// A lobby that knows the summary of one tournament.
class SummaryLobby : public fakes::FakeLobbyInfo {
public:
    // Gives a null pointer for other ids, so a builder that asked with the wrong one would find no
    // reference and the ratios would differ.
    SafePtr<vtl::TournamentState> getTournamentSummary(int32_t tourId) override {
        return tourId == 500 ? summary : SafePtr<vtl::TournamentState>();
    }
    SafePtr<vtl::TournamentState> summary{new vtl::TournamentState};
};

TEST(ObserverPanels, ATournamentObserverMeasuresAgainstTheTournamentsSummary) {
    fakes::FakeHost host;
    SummaryLobby lobby;
    lobby.summary->setAmount(2000);
    // Declared after the lobby it points to, so it is destroyed before it.
    tabletest::InfoOverride lobbyInfo("LobbyInfo", &lobby);
    // The 500 is the tournament id that SummaryLobby answers to.
    SafePtr<vtl::ActiveSession> session =
        fakes::makeSession(vtl::ActiveSession::TournamentObserver, STATE_REQUEST_OBSERVE, 7, 500);
    SafePtr<GameClient> client(new TournamentObserverClient(nullptr, session.get()));
    client->syncState();
    client->setSessionInfo(playersOf({L"ann", L"bo"}, {1000, 5000}, -1));
    {
        // The inner scope ends the table before the client's views are removed, while the client
        // it was given is still alive.
        DisplayTable table(client.get());
        // The seat list has -1 for the user's seat, so relative seats count from this one. Against
        // 2000, ann has 50 * 1000 / 2000 = 25, and bo's 125 is cut to 100.
        table.clientView.mySeat = 0;  // the observed seat
        table.rebuild();
        EXPECT_EQ(table.profiles(), (std::vector<Profile>{{L"0", L"ann", L"", L"1000", L"0.250000", L"2", L"0"},
                                                          {L"1", L"bo", L"", L"5000", L"1.000000", L"2", L"-1"}}));
    }
    client->removeAllViews();
}

}  // namespace
