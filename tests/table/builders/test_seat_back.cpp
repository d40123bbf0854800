// The seat back of ring and tournament tables: the round's winds, its Base
// and round amount in the session's units, and the round number passed on
// to the rank-info movie.
#include <functional>

#include "DisplayTable.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "table/builders/TableBuilders.h"

namespace {

using testing_round::DealSpec;
using testing_round::standardDeal;

// Changes nothing but the round amount, so that a case differs from the standard deal in one
// figure.
DealSpec dealOf(int32_t roundAmount) {
    DealSpec deal = standardDeal();
    deal.roundAmount = roundAmount;
    return deal;
}

class RingBack : public WithDisplayTable<RingFixture> {
public:
    using RingFixture::client;
    using RingFixture::gameType;
    using RingFixture::start;
};

using RingBackCase = SetupCase<RingBack, ShownBack>;

class RingBackCases : public RingBack, public ::testing::WithParamInterface<RingBackCase> {};

TEST_P(RingBackCases, ShowTheRoundInTheGamesUnits) {
    GetParam().setup(*this);
    rebuild();
    EXPECT_EQ(table().back(), GetParam().expected);
}

// The first two expected figures come from the round number, as round / 4 and round % 4: 6 gives 1
// and 2, 13 gives 3 and 1. The Base and the round amount follow as text.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RingBackCases,
    ::testing::Values(
        // Account 2 counts money in 1/10000 units, shown in whole units.
        RingBackCase{"MoneyGameInPlay",
                     [](RingBack& t) {
                         t.start(STATE_GAMING);
                         // Whole units are rounded, not cut: 9000 is 0.9 and shows as $1, 26000 is
                         // 2.6 and shows as $3.
                         t.playRound(roundInfo(6, 9000), dealOf(26000));
                     },
                     {1, 2, L"$1", L"$3"}},
        RingBackCase{"ChipGameInPlay",
                     [](RingBack& t) {
                         // With account 0 the same two numbers are chips and pass undivided,
                         // without a currency sign.
                         t.gameType->setAccountId(0);
                         t.start(STATE_GAMING);
                         t.playRound(roundInfo(6, 9000), dealOf(26000));
                     },
                     {1, 2, L"9000", L"26000"}},
        RingBackCase{"ChipsBeyond32Bits",
                     [](RingBack& t) {
                         t.gameType->setAccountId(0);
                         t.start(STATE_GAMING);
                         // 5000000000 needs more than 32 bits and must arrive whole; the negative
                         // round amount keeps its sign.
                         t.playRound(roundInfo(0, 5000000000LL), dealOf(-400));
                     },
                     {0, 0, L"5000000000", L"-400"}},
        RingBackCase{"SettledRound",
                     [](RingBack& t) {
                         t.start(STATE_GAME_OVER);
                         // After the hand the round amount comes from the record that settle()
                         // returns, and it may exceed 32 bits: 5000000000 / 10000 = 500000.
                         t.settle(roundInfo(13, 20000))->roundAmount = 5000000000LL;
                     },
                     {3, 1, L"$2", L"$500000"}},
        RingBackCase{"RoundModelWithoutSessionInfo",
                     [](RingBack& t) {
                         t.start(STATE_GAMING);
                         // A null session info must not be followed: the winds and the Base fall
                         // back to zero, while the round amount still comes from the round model.
                         t.playRound(SafePtr<SessionInfo>(), dealOf(26000));
                     },
                     {0, 0, L"$0", L"$3"}},
        RingBackCase{"NoRoundYet", [](RingBack& t) { t.start(STATE_IN_WAITING_LIST); }, {0, 0, L"$0", L"$0"}}),
    tabletest::ByName());

TEST(SeatBack, WithoutAClientAmountsAreMoney) {
    // The table must rebuild with no client to ask for a round or a unit; the zeros then take the
    // money form.
    DisplayTable table(nullptr);
    table.rebuild();
    EXPECT_EQ(table.back(), (ShownBack{0, 0, L"$0", L"$0"}));
}

TEST_F(RingBack, EqualFiguresLeaveTheSeatBackClean) {
    start(STATE_GAMING);
    playRound(roundInfo(6, 9000), dealOf(26000));
    rebuild();
    // The second rebuild finds the same figures and must not mark the back for drawing again.
    rebuild();
    EXPECT_FALSE(table().seatBack->seatBack()->isDirty());
    // Changed in place in the model, so the new text shows that a rebuild reads the Base afresh.
    // 19000 is 1.9 and shows as $2; a change that rounded to $1 again would prove nothing.
    client->getGameModel()->getSessionInfo()->Base = 19000;
    rebuild();
    EXPECT_EQ(table().back()->info, L"$2");
}

TEST_F(RingBack, EachNewRoundNumberGoesToTheRankInfoOnce) {
    start(STATE_GAMING);
    playRound(roundInfo(6, 100, 1, 2));
    rebuild();
    // The cached round number holds back a second call: this rebuild sees 6 again and sends
    // nothing.
    rebuild();
    EXPECT_EQ(table().clientView.rankInfo, (std::vector<DisplayView::RankInfo>{{6, 1, 2}}));
    playRound(roundInfo(7, 100, 1, 2));
    rebuild();
    EXPECT_EQ(table().clientView.rankInfo, (std::vector<DisplayView::RankInfo>{{6, 1, 2}, {7, 1, 2}}));
    EXPECT_EQ(table().table->getCachedRoundNumber(), 7);
}

TEST_F(RingBack, ARoundWithoutValuesIsOnlyRemembered) {
    start(STATE_GAMING);
    // Without the last two arguments the round has no values to pass on, yet its number is cached.
    playRound(roundInfo(6, 100));
    rebuild();
    EXPECT_TRUE(table().clientView.rankInfo.empty());
    EXPECT_EQ(table().table->getCachedRoundNumber(), 6);
    // The values come late, under a number already cached, so they are not sent. It takes a new
    // number, 8 below, and there the 255 in one place does not hold back the 3 in the other.
    playRound(roundInfo(6, 100, 255, 3));
    rebuild();
    EXPECT_TRUE(table().clientView.rankInfo.empty()) << "the round number did not change";
    playRound(roundInfo(8, 100, 255, 3));
    rebuild();
    EXPECT_EQ(table().clientView.rankInfo, (std::vector<DisplayView::RankInfo>{{8, 255, 3}}))
        << "one value is enough";
}

TEST_F(RingBack, BeforeTheFrameIsShownTheRoundWaits) {
    start(STATE_GAMING);
    playRound(roundInfo(6, 100, 1, 2));
    table().clientView.frameShown = false;
    rebuild();
    EXPECT_TRUE(table().clientView.rankInfo.empty());
    // The number must not be cached while the frame is hidden: stored now, it would make round 6
    // look old to the next rebuild, and its values would not be sent.
    EXPECT_EQ(table().table->getCachedRoundNumber(), -1);
    table().clientView.frameShown = true;
    rebuild();
    EXPECT_EQ(table().clientView.rankInfo, (std::vector<DisplayView::RankInfo>{{6, 1, 2}}));
}

class TourBack : public WithDisplayTable<TourFixture> {
public:
    using TourFixture::client;
    using TourFixture::seatedInfo;
    using TourFixture::start;
};

// The Base keeps its low 32 bits here: 5000000000 - 4294967296 = 705032704. The ring table's chip
// case shows the same number whole.
TEST_F(TourBack, TournamentChipsAreWhole32BitNumbers) {
    start(STATE_GAMING);
    SafePtr<SessionInfo> info = roundInfo(5, 5000000000LL);
    playRound(info, dealOf(-400));
    rebuild();
    EXPECT_EQ(table().back(), (ShownBack{1, 1, L"705032704", L"-400"}));
}

TEST_F(TourBack, ABaseOfZeroIsTheLastBaseOfTheTournament) {
    start(STATE_GAMING);
    playRound(seatedInfo(kSessionID, 300, 10));
    // The client has noted the Base from the round just played; this is the figure the display
    // falls back on.
    ASSERT_EQ(client->getLastBase(), 300);
    // Zeroes the Base in the round's session info alone, so the 300 shown can come only from what
    // the client remembers.
    client->getGameModel()->getSessionInfo()->Base = 0;
    rebuild();
    EXPECT_EQ(table().back()->info, L"300");
}

}  // namespace

namespace {

// A dynamic_cast gives null for a null pointer as well as for another type, so an empty slot and a
// slot with a different builder both count as false.
template <class Builder>
bool holds(tlbView& view, BuilderSlot slot) {
    return dynamic_cast<Builder*>(view.getBuilder(slot)) != nullptr;
}

TEST(DisplayBuilders, TheTablesListPutsEachDisplayInItsSlots) {
    DisplayView clientView;
    tlbView view(&clientView);
    installTableBuilders(view);
    EXPECT_TRUE(holds<SeatBackBuilder>(view, BuilderSlot::SeatBack));
    EXPECT_TRUE(holds<PlayerPanelsBuilder>(view, BuilderSlot::PlayerInfo));
    EXPECT_TRUE(holds<SeatFlagsBuilder>(view, BuilderSlot::PlayerFlags));
    // One object must serve both slots, not two of the same type. The check before it rules out
    // that the two are equal because both are empty.
    EXPECT_EQ(view.getBuilder(BuilderSlot::PlayerFlags), view.getBuilder(BuilderSlot::HandFlags));
    EXPECT_TRUE(holds<WaitingPanelsBuilder>(view, BuilderSlot::WaitingInfo));
    EXPECT_EQ(view.getBuilder(BuilderSlot::WaitingInfo), view.getBuilder(BuilderSlot::TourWaitingInfo));
    EXPECT_TRUE(holds<TourDisplaysBuilder>(view, BuilderSlot::TourAction));
    EXPECT_EQ(view.getBuilder(BuilderSlot::TourAction), view.getBuilder(BuilderSlot::TourInfo));
}

}  // namespace
