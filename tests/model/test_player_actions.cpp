/*
 * Follows player actions from code to effect: the kinds of the codes, the factories that turn a
 * code or an offered option into an object, its text, the comparison of a pending action with a
 * received one, and apply on a live model. The apply tests deal a known table, let seat 0 discard
 * first where a case asks for it, and then run one action. Their results are 0, 1 or 2, so they
 * must be compared as numbers and not as truth values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hand_fixtures.h"
#include "model/PlayerAction.h"
#include "model/PlayerOption.h"
#include "round_fixture.h"

namespace {

// The two flags are independent: PAT_GIVEUP_OPTION is a game action without a tile, while quitting
// and the auto-play switches are neither. Codes in the gap from 49 to 51 get the same fallback
// name as those outside the table's ends.
TEST(PlayerActionCodes, NamesAndKinds) {
    struct Case {
        int code;
        const char* name;
        bool game, tile;
    } cases[] = {
        {35, "PAT_QUIT_GAME", false, false},      {36, "PAT_DISCARD_TILE", true, true},
        {37, "PAT_DICHI", true, true},            {38, "PAT_ZHONGCHI", true, true},
        {39, "PAT_GAOCHI", true, true},           {40, "PAT_PENG", true, true},
        {41, "PAT_SELF_MINGGANG", true, true},    {42, "PAT_OTHER_MINGGANG", true, true},
        {43, "PAT_ANGANG", true, true},           {44, "PAT_TING", true, true},
        {45, "PAT_HU", true, true},               {46, "PAT_GIVEUP_OPTION", true, false},
        {47, "PAT_START_AUTOPLAY", false, false}, {48, "PAT_STOP_AUTOPLAY", false, false},
        {52, "PAT_DRAW_TILE", true, true},        {34, "Invalid Player Action", false, false},
        {49, "Invalid Player Action", false, false}, {50, "Invalid Player Action", false, false},
        {51, "Invalid Player Action", false, false}, {53, "Invalid Player Action", false, false},
        {-1, "Invalid Player Action", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, getPlayerActionName(c.code)) << c.code;
        EXPECT_EQ(c.game, isGameAction(c.code)) << c.code;
        EXPECT_EQ(c.tile, actionCarriesTile(c.code)) << c.code;
    }
}

TEST(PlayerActionCodes, CreateMakesTheClassOfEachCode) {
    // The range overshoots 35 to 48 on both sides. It includes PAT_DRAW_TILE (52), for which
    // create gives null although the code has a name and carries a tile.
    for (int code = 30; code < 56; ++code) {
        PlayerActionPtr action = PlayerAction::create(code, 3, 20);
        ASSERT_EQ(code >= 35 && code <= 48, bool(action)) << code;
        if (!action) continue;
        EXPECT_EQ(code, action->getType());
        EXPECT_EQ(3, action->getSeat());
        EXPECT_EQ(0, action->getSerial());
        // create is given tile 20 for each code but keeps it just where actionCarriesTile agrees;
        // for PAT_QUIT_GAME it must read back as 0.
        EXPECT_EQ(actionCarriesTile(code) ? 20 : 0, action->getTile());
    }
    PlayerActionPtr made = PlayerAction::create(PAT_TING, 1, 4);
    auto* ting = dynamic_cast<TingAction*>(made.get());
    ASSERT_TRUE(ting);
    EXPECT_EQ(0, ting->getAutoGang());
    EXPECT_EQ(0, ting->getZiMoOnly());
}

TEST(PlayerActionCodes, OnlyOfferableOptionsMakeActions) {
    for (int code = 30; code < 56; ++code) {
        PlayerOption option(50, code);
        PlayerActionPtr action = PlayerAction::createFromOption(option, 2);
        // PAT_TING (44) makes no action from a plain option; TingAction::fromOption builds one
        // from a TingOption and the hand.
        bool offerable = (code >= 36 && code <= 43) || code == 45;
        ASSERT_EQ(offerable, bool(action)) << code;
        if (!action) continue;
        EXPECT_EQ(code, action->getType());
        EXPECT_EQ(2, action->getSeat());
        EXPECT_EQ(50, action->getTile());
    }
}

// Tiles print by full name: 20 / 4 = 5 with remainder 0 gives the sixth B, copy 1, so 6B1. Codes
// 0xFFFE and 300 still print, as markers. A last DrawAction argument of 0 adds "(from tail)".
TEST(PlayerActionText, EveryClass) {
    struct Case {
        PlayerActionPtr action;
        const char* text;
    } cases[] = {
        {new DiscardAction(2, 0), "P2 discards 1B1."},
        {new DiChiAction(1, 20), "P1 di-chis 6B1."},
        {new ZhongChiAction(1, 21), "P1 zhong-chis 6B2."},
        {new GaoChiAction(3, 22), "P3 gao-chis 6B3."},
        {new PengAction(0, 108), "P0 pengs EE1."},
        {new SelfMingGangAction(0, 111), "P0 zi-ming-gangs EE4."},
        {new OtherMingGangAction(0, 107), "P0 ta-ming-gangs 9W4."},
        {new AnGangAction(1, 0xFFFE), "P1 an-gangs !HIDDEN!."},
        {new TingAction(2, 36, 1, 1), "P2 tings and discards 1T1."},
        {new HuAction(3, 72), "P3 hus 1W1."},
        {new DrawAction(0, 136, 1), "P0 draws SP1."},
        {new DrawAction(0, 50, 0), "P0 draws (from tail) 4T3."},
        {new StartAutoPlayAction(1), "P1 starts to auto-play. "},
        {new StopAutoPlayAction(1), "P1 stops auto-playing."},
        {new QuitGameAction(2), "P2 quits game."},
        {new GiveUpOptionAction(3), "P3 gives up his options."},
        {new DiscardAction(0, 300), "P0 discards !INVALID!."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.action->toString());
        std::ostringstream out;
        out << *c.action;
        EXPECT_EQ(c.text, out.str());
    }
}

// Reading the table: 0 means the received action confirms the pending one. 1 appears where a
// pending claim meets another seat's peng, ming-gang or hu, whatever the tile, as with HuAction(0,
// 99) against a chi on 20. 2 marks a different outcome, such as another tile or another move by
// the same seat. 3 marks a received action that does not settle the pending one, such as auto-play
// against a gang.
TEST(PlayerActionCompare, PendingActionAgainstTheReceivedOne) {
    struct Case {
        PlayerActionPtr pending, received;
        int result;
    } cases[] = {
        {new DiChiAction(1, 20), new PengAction(3, 20), 1},
        {new DiChiAction(1, 20), new DiChiAction(1, 20), 0},
        {new DiChiAction(1, 20), new DiChiAction(1, 21), 2},
        {new DiChiAction(1, 20), new DiChiAction(2, 20), 2},
        {new ZhongChiAction(1, 20), new HuAction(0, 99), 1},
        {new GaoChiAction(1, 20), new OtherMingGangAction(2, 7), 1},
        {new GaoChiAction(1, 20), new ZhongChiAction(1, 20), 2},
        {new HuAction(0, 50), new HuAction(2, 50), 1},
        {new HuAction(0, 50), new HuAction(0, 50), 0},
        {new HuAction(0, 50), new HuAction(0, 51), 2},
        {new HuAction(0, 50), new PengAction(0, 50), 2},
        {new PengAction(0, 50), new OtherMingGangAction(0, 50), 2},
        {new PengAction(0, 50), new HuAction(3, 1), 1},
        {new OtherMingGangAction(0, 50), new HuAction(3, 1), 1},
        {new PengAction(0, 50), new PengAction(0, 50), 0},
        {new DiscardAction(2, 5), new DiscardAction(2, 5), 0},
        {new DiscardAction(2, 5), new DrawAction(2, 5, 1), 2},
        {new DiscardAction(2, 5), new GiveUpOptionAction(2), 2},
        {new TingAction(2, 5, 1, 0), new TingAction(2, 5, 0, 0), 0},
        {new SelfMingGangAction(1, 9), new HuAction(2, 9), 2},
        {new AnGangAction(1, 9), new StartAutoPlayAction(1), 3},
        {new HuAction(1, 9), new QuitGameAction(1), 3},
        {new StartAutoPlayAction(1), new DiscardAction(1, 5), 3},
        {new StartAutoPlayAction(1), new StopAutoPlayAction(1), 2},
        {new StartAutoPlayAction(1), new QuitGameAction(1), 2},
        {new StartAutoPlayAction(1), new StartAutoPlayAction(2), 3},
        {new StartAutoPlayAction(1), new StartAutoPlayAction(1), 0},
        {new StopAutoPlayAction(0), new StopAutoPlayAction(0), 0},
        {new DrawAction(1, 5, 1), new DrawAction(1, 5, 1), 3},
        {new QuitGameAction(1), new QuitGameAction(1), 3},
        {new GiveUpOptionAction(1), new GiveUpOptionAction(1), 3},
    };
    // Draw, quit and give-up actions answer 3 even to an equal action, so 0 is no general equality
    // test. Two tings that differ in the auto-gang choice alone still compare as 0.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.pending->compare(*c.received))
            << c.pending->toString() << " / " << c.received->toString();
}

TEST(TingAction, FromOptionDiscardsAFreeTileOfTheOptionsKind) {
    // Tiles 6 and 4 are both of kind 1, and 4 must be chosen although 6 is listed first. Options
    // for 7 and 5 therefore yield 4, and 41 yields 40; no tile of kind 2 is held, so 8 yields no
    // action.
    HandPtr hand = visibleHand(1, {6, 4, 40});
    struct Case {
        uint16_t optionTile;
        int tile;  // -1: no action
    } cases[] = {{7, 4}, {5, 4}, {41, 40}, {8, -1}, {0xFFFE, -1}, {136, -1}, {300, -1}};
    for (const Case& c : cases) {
        TingOption option(c.optionTile, {}, {}, {});
        SafePtr<TingAction> ting = TingAction::fromOption(option, 1, *hand, 1, 0);
        ASSERT_EQ(c.tile >= 0, bool(ting)) << c.optionTile;
        if (!ting) continue;
        EXPECT_EQ(c.tile, ting->getTile());
        EXPECT_EQ(1, ting->getSeat());
        EXPECT_EQ(1, ting->getAutoGang());
        EXPECT_EQ(0, ting->getZiMoOnly());
        EXPECT_EQ(PAT_TING, ting->getType());
    }
    EXPECT_FALSE(TingAction::fromOption(TingOption(4, {}, {}, {}), 2, *hiddenHand(2, 16), 0, 0));
    SafePtr<TingAction> made = TingAction::create(3, 9, 0, 1);
    EXPECT_EQ(9, made->getTile());
    EXPECT_EQ(1, made->getZiMoOnly());
}

TEST(PlayerAction, SerialIsSetAfterConstruction) {
    PlayerActionPtr action(new PengAction(1, 2));
    EXPECT_EQ(0, action->getSerial());
    action->setSerial(77);
    EXPECT_EQ(77, action->getSerial());
}

using testing_round::DealSpec;
using testing_round::RoundFixture;

// Seat 0 must discard holding a pung of 5T from seat 2 with the fourth 5T,
// four EE and 1B..9B; seats 1 to 3 are hidden with 16 tiles.
DealSpec applyDeal() {
    // Fourteen free tiles and the pung make 17, one more than each other seat has, which is why
    // seat 0 must discard.
    testing_round::SeatSpec dealer =
        testing_round::visibleSeat(0, {55, 0, 4, 8, 12, 16, 20, 24, 28, 32, 108, 109, 110, 111});
    // Tiles and flags are parallel, so both grow in each pass. The flag's origin is 2 for code 54,
    // the claimed tile, and 0 for the two that were seat 0's own.
    for (uint8_t code : {52, 53, 54}) {
        dealer.tiles.push_back(code);
        dealer.flags.push_back(makeTileFlag(code == 54 ? 2 : 0, TileGroup::Peng, 0));
    }
    DealSpec deal;
    deal.seats = {dealer, testing_round::hiddenSeat(1, 16), testing_round::hiddenSeat(2, 16),
                  testing_round::hiddenSeat(3, 16)};
    return deal;
}

struct ApplyCase {
    const char* what;
    bool afterDiscard;  // seat 0 has discarded 4B1 (code 12) first
    // A factory instead of a finished action: parameters are created when the tests are
    // registered, while the action is built when its case runs.
    std::function<PlayerActionPtr()> action;
    int result;
};

// GoogleTest finds this by argument-dependent lookup; without it the parameter would be shown as
// raw bytes.
void PrintTo(const ApplyCase& c, std::ostream* out) { *out << c.what; }

class PlayerActionApplyTest : public RoundFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(PlayerActionApplyTest, AppliesItsModelOperation) {
    const ApplyCase& c = GetParam();
    deal(applyDeal());
    if (c.afterDiscard) {
        // The claim cases need this discard on the table; if it failed, their results would mean
        // nothing, so the case stops here.
        ASSERT_TRUE(act(new DiscardAction(0, 12)));
    }
    PlayerActionPtr action = c.action();
    EXPECT_EQ(c.result, action->apply(*model));
}

template <class A, class... Args>
std::function<PlayerActionPtr()> make(Args... args) {
    // Captured by value because the arguments are gone once make returns; each call creates a new
    // object.
    return [=] { return PlayerActionPtr(new A(args...)); };
}

// 1 means the model carried the operation out, 0 that it refused, and 2 is the answer for
// auto-play, quitting and giving up. Ting needs a held tile: 16 is held, 17 is not. The
// self-ming-gang on 55 extends the pung of 52 to 54. The an-gang on 108 has all four EE, while
// seat 0 holds a single tile of kind 0. Seats 1 to 3 can claim 12 with hidden tiles, but their
// draw must be 0xFFFE and not a visible code. Seats end at 3, so auto-play for 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Classes, PlayerActionApplyTest,
    ::testing::Values(
        ApplyCase{"discard", false, make<DiscardAction>(0, 12), 1},
        ApplyCase{"discard out of turn", false, make<DiscardAction>(1, 12), 0},
        ApplyCase{"ting", false, make<TingAction>(0, 16, 1, 1), 1},
        ApplyCase{"ting on a tile not held", false, make<TingAction>(0, 17, 0, 0), 0},
        ApplyCase{"dichi", true, make<DiChiAction>(1, 12), 1},
        ApplyCase{"zhongchi", true, make<ZhongChiAction>(1, 12), 1},
        ApplyCase{"gaochi", true, make<GaoChiAction>(1, 12), 1},
        ApplyCase{"peng", true, make<PengAction>(2, 12), 1},
        ApplyCase{"peng of the own discard", true, make<PengAction>(0, 12), 0},
        ApplyCase{"other-ming-gang", true, make<OtherMingGangAction>(3, 12), 1},
        ApplyCase{"hu on the discard", true, make<HuAction>(2, 12), 1},
        ApplyCase{"self-drawn hu", false, make<HuAction>(0, 0), 1},
        ApplyCase{"self-ming-gang", false, make<SelfMingGangAction>(0, 55), 1},
        ApplyCase{"an-gang", false, make<AnGangAction>(0, 108), 1},
        ApplyCase{"an-gang of three", false, make<AnGangAction>(0, 0), 0},
        ApplyCase{"hidden draw", true, make<DrawAction>(1, 0xFFFE, 1), 1},
        ApplyCase{"visible code drawn by a hidden hand", true, make<DrawAction>(1, 60, 1), 0},
        ApplyCase{"start auto-play", false, make<StartAutoPlayAction>(1), 2},
        ApplyCase{"stop auto-play", false, make<StopAutoPlayAction>(1), 2},
        ApplyCase{"auto-play of no seat", false, make<StartAutoPlayAction>(4), 0},
        ApplyCase{"quit", false, make<QuitGameAction>(2), 2},
        ApplyCase{"give up", false, make<GiveUpOptionAction>(2), 2}));

}  // namespace
