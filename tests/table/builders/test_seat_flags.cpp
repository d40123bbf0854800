// The markers by the seats: ting, automatic play and the user's tournament
// standing; each seat's wind and flowers during and after a hand.
#include <functional>

#include "DisplayTable.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "table/script/DealScript.h"
#include "table/widgets/SeatWidgets.h"

namespace {

using testing_round::DealSpec;
using Flags = SeatFlagsBuilder::Flags;

constexpr int kNone = tblPlayerFlag::kNone;

// Seat 0 (the dealer) holds two flowers and seat 2 one; seats 2 and 3 have
// declared ting.
DealSpec flaggedDeal() {
    // The flowers are tile numbers in the hand, and a seat counts as having declared ting through
    // its tingIdx.
    DealSpec deal = testing_round::standardDeal();
    deal.seats[0].flowers = {136, 137};
    deal.seats[2].flowers = {140};
    deal.seats[2].tingIdx = 3;
    deal.seats[3].tingIdx = 5;
    return deal;
}

// Seats 1 and 3 play automatically.
void autoPlay(GameClient& client) {
    // A failed ASSERT leaves this helper only; the caller goes on.
    ASSERT_TRUE(client.getGameModel()->startAutoPlay(1));
    ASSERT_TRUE(client.getGameModel()->startAutoPlay(3));
}

// The amounts are left empty, as no marker expected here depends on them. With the user on seat 1,
// relative and table seats differ, so a mix-up of the two would show.
SafePtr<SessionInfo> userOnSeatOne() { return playersOf({L"ann", L"me", L"bob", L"cy"}, {}, 1); }

class RingFlags : public WithDisplayTable<RingFixture> {
public:
    using RingFixture::client;
    using RingFixture::start;

    // Automatic play is switched on in the round model, so it has to come after playRound(). The
    // state is a parameter because the same model is marked in one state and ignored in another.
    void playFlagged(int32_t state, const DealSpec& deal = flaggedDeal()) {
        start(state);
        playRound(userOnSeatOne(), deal);
        autoPlay(*client);
    }
    // The hand is over: the record keeps the hands of a dealt round.
    void settleFlagged(int32_t state, int32_t rotation) {
        start(state);
        // The dealt model supplies the hands copied into the record below, from which the flowers
        // are counted once the hand is over.
        SafePtr<GameModel> dealt = dealtModel(*client, flaggedDeal());
        client->setSessionInfo(userOnSeatOne());
        GameOverRecordPtr record = settle(userOnSeatOne());
        for (int seat = 0; seat < 4; ++seat) record->hands[seat] = dealt->getHand(seat);
        // The rotation moves the winds: seat s gets (s + rotation) % 4. With 2, seat 0 has wind 2
        // and seat 3 wind 1; with 0, wind and seat are equal.
        record->setSeatRotation(rotation);
    }
};

// The two expectations differ in form: flags has an entry for each of the four seats, kNone if
// unmarked, while handFlags is empty when no winds are shown.
struct FlagCase {
    const char* name;
    std::function<void(RingFlags&)> setup;
    Flags flags;                             // by relative seat
    std::vector<ShownHandFlag> handFlags;    // by seat
};

void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.name; }

class RingFlagCases : public RingFlags, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(RingFlagCases, MarkTheSeats) {
    GetParam().setup(*this);
    rebuild();
    EXPECT_EQ(table().playerFlags(), GetParam().flags);
    EXPECT_EQ(table().handFlags(), GetParam().handFlags);
}

// From seat 1: seat 0 sits left (3), seat 2 right (1), seat 3 on top (2).
const std::vector<ShownHandFlag> kInPlayHands = {{0, 1, 3, 2}, {1, 2, 0, 0}, {2, 3, 1, 1}, {3, 0, 2, 0}};
// Ting wins over automatic play (seat 3); seat 1 only plays automatically.
const Flags kInPlayFlags = {1, 0, 0, kNone};

// In kInPlayFlags the user on seat 1 has 1 for automatic play, seats 2 and 3 have 0 for ting, and
// seat 0 has none. After the hand these go, but winds and flowers stay, taken from the record. A
// round model or a record is not enough by itself: the last three cases show that state and data
// must fit together.
INSTANTIATE_TEST_SUITE_P(
    States, RingFlagCases,
    ::testing::Values(
        FlagCase{"InPlay", [](RingFlags& t) { t.playFlagged(STATE_GAMING); }, kInPlayFlags, kInPlayHands},
        FlagCase{"GamingException", [](RingFlags& t) { t.playFlagged(STATE_GAMING_EXCEPTION); }, kInPlayFlags,
                 kInPlayHands},
        // Seat 0 drew its second flower: it counts once the replacement is in.
        FlagCase{"FlowerReplacementDue",
                 [](RingFlags& t) {
                     DealSpec deal = flaggedDeal();
                     // Three fields make the moment: seat 0 is active, it waits for a replacement,
                     // and the tile in question is 137. Its count is then 1 instead of 2.
                     deal.ap = 0;
                     deal.ats = ATS_REPLACEMENT;
                     deal.activeTile = 137;
                     t.playFlagged(STATE_GAMING, deal);
                     // Guards the premise: if the model did not see a replacement as due, the
                     // lower count would test nothing.
                     ASSERT_TRUE(t.client->getGameModel()->isFlowerReplacementDue(0));
                 },
                 kInPlayFlags,
                 {{0, 1, 3, 1}, {1, 2, 0, 0}, {2, 3, 1, 1}, {3, 0, 2, 0}}},
        FlagCase{"GameOverOfARingSeat",
                 [](RingFlags& t) { t.settleFlagged(STATE_GAME_OVER, 2); },
                 {kNone, kNone, kNone, kNone},
                 {{0, 2, 3, 2}, {1, 3, 0, 0}, {2, 0, 1, 1}, {3, 1, 2, 0}}},
        FlagCase{"RestAfterTheHand", [](RingFlags& t) { t.settleFlagged(STATE_REST, 0); },
                 {kNone, kNone, kNone, kNone},
                 {{0, 0, 3, 2}, {1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 2, 0}}},
        FlagCase{"GoOnQuestionAfterTheHand", [](RingFlags& t) { t.settleFlagged(STATE_WAITING_GOON_ACK, 0); },
                 {kNone, kNone, kNone, kNone},
                 {{0, 0, 3, 2}, {1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 2, 0}}},
        FlagCase{"ARoundModelInAnotherState", [](RingFlags& t) { t.playFlagged(STATE_GAME_OVER); },
                 {kNone, kNone, kNone, kNone}, {}},
        FlagCase{"WaitingListWithARecord", [](RingFlags& t) { t.settleFlagged(STATE_IN_WAITING_LIST, 0); },
                 {kNone, kNone, kNone, kNone}, {}},
        FlagCase{"GameOverWithoutARecord", [](RingFlags& t) { t.start(STATE_GAME_OVER); },
                 {kNone, kNone, kNone, kNone}, {}}),
    tabletest::ByName());

TEST_F(RingFlags, DuringTheDealTheFlowersAreTheScripts) {
    playFlagged(STATE_GAMING);
    DealScript deal(&table().clientView);
    // The script gives seat 3 two flowers though its dealt hand has none, and seats 0 and 2 must
    // show 0 in spite of theirs, so the two sources cannot be confused. The winds do not change.
    deal.replaceFlower(3, 20, 141);
    deal.replaceFlower(3, 24, 142);
    table().clientView.script = &deal;
    rebuild();
    EXPECT_EQ(table().handFlags(),
              (std::vector<ShownHandFlag>{{0, 1, 3, 0}, {1, 2, 0, 0}, {2, 3, 1, 0}, {3, 0, 2, 2}}));
    // Without a script the counts come from the model again. This also leaves the view no pointer
    // to the local script, which ends with the test body.
    table().clientView.script = nullptr;
    rebuild();
    EXPECT_EQ(table().handFlags(), kInPlayHands);
}

TEST(SeatFlags, WithoutAClientNoSeatIsMarked) {
    DisplayTable table(nullptr);
    // Even with no client the four flags are set, to kNone, whereas the hand flags are left out
    // altogether.
    table.rebuild();
    EXPECT_EQ(table.playerFlags(), (Flags{kNone, kNone, kNone, kNone}));
    EXPECT_TRUE(table.handFlags().empty());
}

class TourFlags : public WithDisplayTable<TourFixture> {
public:
    using TourFixture::client;
    using TourFixture::start;
};

// The inputs go into the client's TournamentStatus; the expected flag stands at relative seat 0,
// and the other seats stay at kNone.
struct StandingCase {
    const char* name;
    int stage;
    bool finished;
    int finishCode;
    int flag;  // of the user's seat
};

void PrintTo(const StandingCase& c, std::ostream* out) { *out << c.name; }

class TourStandings : public TourFlags, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(TourStandings, MarkTheUserBetweenHands) {
    start(STATE_WAITING_SESSION);
    // A reference, so the values written here are the client's own and reach the rebuild.
    TournamentStatus& status = client->getStatus();
    status.stage = GetParam().stage;
    status.finished = GetParam().finished;
    status.finishCode = GetParam().finishCode;
    rebuild();
    EXPECT_EQ(table().playerFlags(), (Flags{GetParam().flag, kNone, kNone, kNone}));
}

// Stage 3 comes before the result: with the same finished and finishCode it gives 4 where stage 2
// gives 5. Otherwise a finishCode of 1 gives 5 and 2 gives 3, and a tournament not yet finished
// has no marker.
INSTANTIATE_TEST_SUITE_P(Standings, TourStandings,
                         ::testing::Values(StandingCase{"StageThree", 3, true, 1, 4},
                                           StandingCase{"Won", 2, true, 1, 5},
                                           StandingCase{"Out", 0, true, 2, 3},
                                           StandingCase{"GoesOn", 2, false, -1, kNone}),
                         tabletest::ByName());

TEST_F(TourFlags, ATournamentSeatMarksTheSeatsInEveryStateOfARound) {
    start(STATE_GAME_OVER);
    playRound(userOnSeatOne(), flaggedDeal());
    autoPlay(*client);
    // Between hands this would put 4 on the user's seat; here the 1 for automatic play must stand.
    // A ring table in the same state with the same model shows no flags.
    client->getStatus().stage = 3;
    rebuild();
    EXPECT_EQ(table().playerFlags(), kInPlayFlags) << "the round's flags, not the standing";
}

}  // namespace
