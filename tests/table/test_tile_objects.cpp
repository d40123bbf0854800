// The table's tile objects: where a tile stands and how near, its redraws,
// and the mouse on the user's own tiles through a seat's real in-game state:
// the hover, the click checks in their order, the discard and the ting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeTableView.h"
#include "InPlayFixture.h"
#include "session/core/OpeningScript.h"
#include "table/script/DealScript.h"
#include "table/tiles/tblDiscardTile.h"
#include "table/tiles/tblTile.h"

namespace {

using Strings = std::vector<std::string>;
using tabletest::FakeTableView;
using tabletest::FakeTileHost;

constexpr int16_t k8B = 28;  // not in the user's hand
constexpr int16_t kDrawn1B = 1;  // the second 1B, drawn after the first went
constexpr uint16_t kHidden = testing_round::kHiddenWire;
// The request a discard of 1B must produce, as the fixture writes it out. Field 0 is the tile's
// code, 0 here; a discard of 3B has 8 in the same field.
const char* const kDiscard1B = "0x0024 0:u16=0 2:i32=0 3:i64=9001 4:i32=0";

// The style can be replaced despite the name. Place, order, seat and flag keep the descriptor's
// defaults, which is enough for the mouse tests, as they call the tile directly.
TileDesc standing(int16_t value, int32_t style = STYLE_STANDING) {
    TileDesc d;
    d.value = value;
    d.style = style;
    return d;
}

// Each call starts from a fresh standard deal, so a change made for one case does not reach
// another.
DealSpec dealWith(const std::function<void(DealSpec&)>& change) {
    DealSpec spec = testing_round::standardDeal();
    change(spec);
    return spec;
}

// ---- drawing ----

TEST(TileDepth, OrderTurnsIntoATruncatedDepth) {
    // The values follow -order * 100 / 35, cut towards zero: 1600 / 35 is 45.7 and gives -45, 300
    // / 35 is 8.57 and gives -8. A negative order gives a positive depth.
    const std::pair<int32_t, float> cases[] = {{16, -45.0f}, {3, -8.0f}, {0, 0.0f}, {35, -100.0f}, {-7, 20.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(tileDepthOfOrder(c.first), c.second) << c.first;
}

TEST(TileObjects, ATileStandsWhereItsDescriptorSays) {
    TileDesc d = standing(8);
    d.x = 100;
    d.y = 200;
    d.order = 16;
    tblTile tile(d);
    EXPECT_EQ(tile.className(), "tblTile");
    // The descriptor's place reaches the child during the render pass, so the pass has to run
    // before the position is read.
    tile.renderPass();
    int x = 0, y = 0;
    float depth = 0;
    tile.getChild().getPosition(x, y, depth);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(100, 200));
    EXPECT_FLOAT_EQ(depth, -45.0f);
    EXPECT_EQ(tile.getChild().getParentObject(), &tile);
    EXPECT_FALSE(tile.isDirty());

    d.flag = 1;
    // A new descriptor marks both the tile and the picture inside it, since the overlay is drawn
    // by the child. The next pass clears both marks.
    tile.setDesc(d);
    EXPECT_TRUE(tile.isDirty());
    EXPECT_TRUE(tile.getChild().isDirty());
    EXPECT_EQ(tile.getDesc().flag, 1);
    tile.renderPass();
    EXPECT_FALSE(tile.getChild().isDirty());

    tile.setSelected(false);  // no change, no redraw
    EXPECT_FALSE(tile.isDirty());
    tile.setSelected(true);
    EXPECT_TRUE(tile.isDirty());
}

TEST(TileObjects, TheLatestDiscardStandsBesideItsSeat) {
    tblDiscardTile discard;
    EXPECT_EQ(discard.className(), "tblDiscardTile");
    discard.setDiscard(20, 1);
    // The pass places the window and clears its mark; without it the check below that an equal
    // discard draws nothing new could not hold.
    discard.renderPass();
    int x = 0, y = 0;
    float depth = 0;
    discard.getPosition(x, y, depth);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(643, 242));
    EXPECT_FLOAT_EQ(depth, -105.0f);
    const TileDesc& shown = discard.getChild().getDesc();
    // The tile inside is drawn as a standing one of seat 0 whichever seat discarded it, and names
    // no claimed seat. The discarding seat decides just where the window stands.
    EXPECT_EQ(std::make_tuple(shown.value, shown.seat, shown.style, shown.fromSeat),
              std::make_tuple(int16_t{20}, 0, int32_t{STYLE_STANDING}, 4));
    discard.getChild().getPosition(x, y, depth);
    // The child's position is relative to its parent, so it stays at the origin, one step of depth
    // away from it.
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(0, 0));
    EXPECT_FLOAT_EQ(depth, -1.0f);
    EXPECT_EQ(discard.getChild().getParentObject(), &discard);

    discard.setDiscard(20, 1);
    EXPECT_FALSE(discard.isDirty()) << "the same discard draws nothing new";
    // The same tile from another seat does count as a change, because the window has to move.
    discard.setDiscard(20, 3);
    EXPECT_TRUE(discard.isDirty());
}

// ---- the mouse, through the seat's in-game state ----

// A view that plays the opening on another table of the same client.
class ScriptPlayingView : public vtl::View, public OpeningScriptView {
public:
    // The click checks ask the client's views as well as the tile's own table, so this view alone
    // is enough to block a click.
    bool isOpeningScriptRunning() const override { return true; }
};

class TileMouseTest : public InPlayFixture {
public:
    // Members are built in the order they are declared, so table already exists when its address
    // is handed over.
    TileMouseTest() : tileHost(&table) {}

    // The user may discard: the standard deal, the opening window over.
    void playing(const DealSpec& spec = testing_round::standardDeal()) {
        play(spec);
        // The table gets its client only after play has been set up. Until then the tiles have no
        // game to ask, as in the test that takes the client away again.
        table.client = client.get();
    }
    // In play with a round model made here, entered from Rest.
    void enterWith(const DealSpec& spec) {
        start(STATE_REST);
        // The model is put in place before the change to STATE_GAMING, so the in-game state finds
        // its round when it is entered. This allows deals in which the user's own hand is absent.
        client->setGameModel(kGameID, GameModel::fromMessage(*dealMessage(spec), client.get()));
        client->setSessionState(STATE_GAMING);
        table.client = client.get();
    }
    // The user's turn again, now with ting options: 1B1 went, 1B2 came.
    void offeredTing() {
        playing();
        // One turn is played through: seat 0 discards 1B, seat 1 draws a hidden tile and discards
        // 8B, then seat 0 draws with an option for 2B. Each delivery must return 1, or the later
        // ones would start from the wrong turn.
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        ASSERT_EQ(deliver(draw(1, kHidden)), 1);
        ASSERT_EQ(deliver(action(1, PAT_DISCARD_TILE, k8B)), 1);
        ASSERT_EQ(deliver(offering(draw(0, kDrawn1B), {}, {{k2B, {16, 28}, {1, 0}, {3, 2}}})), 1);
        // Guards the tests that follow: if the turn had not come back, a click would be refused
        // for another reason.
        ASSERT_TRUE(gaming().canDiscard());
        // Requests and log lines from the turns above are dropped, so a test sees just what its
        // own click causes.
        takeRequests();
        log.clear();
    }
    tblTile& tileOf(int16_t code, int32_t style = STYLE_STANDING) {
        // Tiles are held by pointer, so a reference returned earlier stays good when the vector
        // grows.
        tiles.emplace_back(new tblTile(standing(code, style), &tileHost));
        return *tiles.back();
    }
    // The release of the button is what counts as a click; no press has to come first.
    void click(int16_t code) { tileOf(code).setMouseState(tblWindow::kLeftUp); }

    // Declared before the members that hold its address. Destruction runs in reverse order, so the
    // tiles, the script and the host go while the table still exists.
    FakeTableView table;
    FakeTileHost tileHost;
    ScriptPlayingView scriptView;
    std::unique_ptr<DealScript> openingScript;  // made, never started
    std::vector<std::unique_ptr<tblTile>> tiles;
};

// ---- the click checks, in their order ----

struct ClickRefusal {
    // The setup brings the fixture to the point where one check fails; line is the text that check
    // logs for the tile clicked.
    const char* name;
    std::function<void(TileMouseTest&)> setup;
    int16_t tile;
    const char* line;
};

void PrintTo(const ClickRefusal& c, std::ostream* out) { *out << c.name; }

class TileClickRefusalTest : public TileMouseTest, public ::testing::WithParamInterface<ClickRefusal> {};

TEST_P(TileClickRefusalTest, LogsOneLineAndSendsNothing) {
    const ClickRefusal& c = GetParam();
    c.setup(*this);
    // The setup may itself send and log, as the case that waits for a reply does with its first
    // discard. Both records are emptied so that the counts below belong to the click.
    takeRequests();
    log.clear();
    click(c.tile);
    // Exactly one line means that the first failing check ends the click and the later ones stay
    // silent.
    EXPECT_EQ(log.records().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains(c.line)) << log.text();
    EXPECT_TRUE(takeRequests().empty());
}

// The cases follow the order of the checks: a script on this table or on another view of the
// client, the session state, a pending reply, the turn, the hand and the ting. The pending reply
// comes from a real discard of 1B, and the click on 2B shows that it blocks other tiles too. Seat
// 0 loses its turn by ap = 1, its hand by the first entry of present, and is in ting by tingIdx =
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TileClickRefusalTest,
    ::testing::Values(
        ClickRefusal{"ThisTablePlaysTheOpening",
                     [](TileMouseTest& t) {
                         t.playing();
                         t.openingScript.reset(new DealScript(&t.table));
                         t.table.script = t.openingScript.get();
                     },
                     InPlayFixture::k1B, "Click on 1B1 in script state !"},
        ClickRefusal{"AnotherTablePlaysTheOpening",
                     [](TileMouseTest& t) {
                         t.playing();
                         t.client->addView(&t.scriptView);
                     },
                     InPlayFixture::k1B, "Click on 1B1 in script state !"},
        ClickRefusal{"NotInPlay",
                     [](TileMouseTest& t) {
                         t.start(STATE_REST);
                         t.table.client = t.client.get();
                     },
                     InPlayFixture::k1B, "Click on 1B1 not in gaming state !"},
        ClickRefusal{"WaitingForAReply",
                     [](TileMouseTest& t) {
                         t.playing();
                         ASSERT_TRUE(t.gaming().discard(InPlayFixture::k1B));
                     },
                     InPlayFixture::k2B, "Click on 2B1 in gaming waiting !"},
        ClickRefusal{"NotMyTurn", [](TileMouseTest& t) { t.playing(dealWith([](DealSpec& d) { d.ap = 1; })); },
                     InPlayFixture::k1B, "Click on 1B1 is not my turn !"},
        ClickRefusal{"NoHand",
                     [](TileMouseTest& t) {
                         t.enterWith(dealWith([](DealSpec& d) { d.present = {false, true, true, true}; }));
                     },
                     InPlayFixture::k1B, "Client on 1B1 but no hand or player !"},
        ClickRefusal{"Ting",
                     [](TileMouseTest& t) { t.playing(dealWith([](DealSpec& d) { d.seats[0].tingIdx = 0; })); },
                     InPlayFixture::k1B, "Click on 1B1 but is ting !"}),
    [](const ::testing::TestParamInfo<ClickRefusal>& info) { return info.param.name; });

TEST_F(TileMouseTest, AClickOnTheUsersTileDiscardsIt) {
    playing();
    click(k1B);
    EXPECT_TRUE(log.contains("You try to discard 1B1"));
    EXPECT_EQ(takeRequests(), Strings{kDiscard1B});
    // Once the request is out the state waits for the reply, with the short interval, and this is
    // what refuses a second click.
    EXPECT_TRUE(gaming().isWaiting());
    EXPECT_EQ(gaming().getActionWait().getInterval(), AGS_Gaming::kShortReplyMs);
}

TEST_F(TileMouseTest, AClickOnATileTheHandDoesNotHoldDoesNothing) {
    playing();
    click(k8B);
    // A wall tile has the hidden value -2, which the hand does not hold either. Unlike the
    // refusals above, these clicks leave no log line.
    tileOf(-2, STYLE_WALL).setMouseState(tblWindow::kLeftUp);
    EXPECT_TRUE(log.records().empty()) << log.text();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(gaming().isWaiting());
}

TEST_F(TileMouseTest, WithoutAClientAClickDoesNothing) {
    playing();
    // The round is ready for a discard, so the missing client is the only thing that can stop this
    // click.
    table.client = nullptr;
    click(k1B);
    EXPECT_TRUE(log.records().empty()) << log.text();
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TileMouseTest, ADiscardThatCannotGoOutIsLogged) {
    playing();
    // Sending is made to fail, not the checks before it: the attempt is logged first, then the
    // warning. No wait is left behind, so the user can click again.
    host.services.messages.fail = true;
    click(k1B);
    EXPECT_TRUE(log.contains("You try to discard 1B1"));
    EXPECT_TRUE(log.contains("Warning!!!You cannot discard 1B1, hand = ")) << log.text();
    EXPECT_FALSE(gaming().isWaiting());
}

TEST_F(TileMouseTest, WhileTheTingOptionsShowAClickDeclaresTingWithTheWindowsFlags) {
    offeredTing();
    table.tingShown = true;
    table.tingAutoGang = true;
    click(k2B);
    const Strings sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. Field 0 is 4, the code of 2B, and
    // field 1 is 1 with automatic gang switched on; the rest of the request is left open.
    EXPECT_EQ(sent[0].rfind("0x002C 0:u16=4 1:i32=1 ", 0), 0u) << sent[0];
    // The table records each call that shows or hides the options; a single false is one call that
    // closed them.
    EXPECT_EQ(table.tingShows, std::vector<bool>{false});
    EXPECT_FALSE(log.contains("You try to discard"));
}

TEST_F(TileMouseTest, ATileWithoutATingOptionOnlyClosesTheOptions) {
    offeredTing();
    table.tingShown = true;
    // 3B is in the hand but has no option. The click is used up by closing the options and does
    // not fall back to an ordinary discard.
    click(k3B);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(table.tingShows, std::vector<bool>{false});
}

TEST_F(TileMouseTest, ATingThatCannotGoOutIsLogged) {
    offeredTing();
    table.tingShown = true;
    host.services.messages.fail = true;
    click(k2B);
    EXPECT_TRUE(log.contains("Warning!!!You cannot ting 2B1, hand = ")) << log.text();
    // The options close even when the request fails, so the order of closing and sending cannot
    // leave them on the screen.
    EXPECT_EQ(table.tingShows, std::vector<bool>{false});
}

TEST_F(TileMouseTest, TingOptionsNotShownLeaveAnOrdinaryDiscard) {
    offeredTing();
    // The options exist but are not shown, so the same tile that was held back above is now
    // discarded, with its code 8 in field 0.
    click(k3B);
    EXPECT_EQ(takeRequests(), Strings{"0x0024 0:u16=8 2:i32=0 3:i64=9001 4:i32=0"});
    EXPECT_TRUE(table.tingShows.empty());
}

// ---- the hover ----

struct HoverCase {
    // The setup prepares the round, value and style describe the tile under the mouse, and
    // selected says whether it must rise.
    const char* name;
    std::function<void(TileMouseTest&)> setup;
    int16_t value;
    int32_t style;
    bool selected;
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

class TileHoverTest : public TileMouseTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(TileHoverTest, RaisesOnlyTheUsersOwnStandingTiles) {
    const HoverCase& c = GetParam();
    c.setup(*this);
    tblTile& tile = tileOf(c.value, c.style);
    tile.setMouseState(tblWindow::kEnter);
    EXPECT_EQ(tile.isSelected(), c.selected);
    if (c.selected) {
        // A raised tile is reported in two places: the table gets its code as an unsigned value
        // and the host keeps a pointer to the tile. If it does not rise, neither hears of it.
        EXPECT_EQ(table.hovered, std::vector<uint16_t>{static_cast<uint16_t>(c.value)});
        EXPECT_EQ(tileHost.getHoveredTile(), &tile);
    } else {
        EXPECT_TRUE(table.hovered.empty());
        EXPECT_EQ(tileHost.getHoveredTile(), nullptr);
    }
}

// Standing style, a known value and a place in the user's hand are all needed, but the turn is
// not: a tile also rises while another seat plays. While the ting options show, just kinds with an
// option rise, so 2B does and 3B does not; with the options closed 3B rises again.
INSTANTIATE_TEST_SUITE_P(
    Table, TileHoverTest,
    ::testing::Values(
        HoverCase{"OwnStandingTile", [](TileMouseTest& t) { t.playing(); }, InPlayFixture::k1B, STYLE_STANDING, true},
        HoverCase{"EvenWhenItIsNotMyTurn",
                  [](TileMouseTest& t) { t.playing(dealWith([](DealSpec& d) { d.ap = 1; })); },
                  InPlayFixture::k1B, STYLE_STANDING, true},
        HoverCase{"ADiscard", [](TileMouseTest& t) { t.playing(); }, InPlayFixture::k1B, STYLE_DISCARD, false},
        HoverCase{"AWallTile", [](TileMouseTest& t) { t.playing(); }, -2, STYLE_WALL, false},
        HoverCase{"AHiddenStandingTile", [](TileMouseTest& t) { t.playing(); }, -2, STYLE_STANDING, false},
        HoverCase{"ATileNotHeld", [](TileMouseTest& t) { t.playing(); }, k8B, STYLE_STANDING, false},
        HoverCase{"NotInPlay",
                  [](TileMouseTest& t) {
                      t.start(STATE_REST);
                      t.table.client = t.client.get();
                  },
                  InPlayFixture::k1B, STYLE_STANDING, false},
        HoverCase{"TingShownAndTheKindHasAnOption",
                  [](TileMouseTest& t) {
                      t.offeredTing();
                      t.table.tingShown = true;
                  },
                  InPlayFixture::k2B, STYLE_STANDING, true},
        HoverCase{"TingShownAndTheKindHasNone",
                  [](TileMouseTest& t) {
                      t.offeredTing();
                      t.table.tingShown = true;
                  },
                  InPlayFixture::k3B, STYLE_STANDING, false},
        HoverCase{"TingOptionsNotShown", [](TileMouseTest& t) { t.offeredTing(); }, InPlayFixture::k3B,
                  STYLE_STANDING, true}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return info.param.name; });

TEST_F(TileMouseTest, LeavingARaisedTileLowersIt) {
    playing();
    tblTile& tile = tileOf(k1B);
    // A new tile is drawn once first, so that the mark seen after entering comes from the hover.
    tile.renderPass();
    tile.setMouseState(tblWindow::kEnter);
    EXPECT_TRUE(tile.isDirty());
    tile.renderPass();
    // Moving over the tile and pressing the button change nothing that is drawn; entering, leaving
    // and releasing are the events that act.
    tile.setMouseState(tblWindow::kMove);
    tile.setMouseState(tblWindow::kLeftDown);
    EXPECT_FALSE(tile.isDirty());
    tile.setMouseState(tblWindow::kLeave);
    EXPECT_FALSE(tile.isSelected());
    EXPECT_TRUE(tile.isDirty());
    // Entering reports code 0 for 1B; leaving reports 0xFFFF, which is -1 as an unsigned 16-bit
    // value, for no tile.
    EXPECT_EQ(table.hovered, (std::vector<uint16_t>{0, 0xFFFF}));
    EXPECT_EQ(tileHost.getHoveredTile(), nullptr);

    tblTile& other = tileOf(k2B);
    other.renderPass();
    other.setMouseState(tblWindow::kLeave);  // never raised: nothing happens
    EXPECT_FALSE(other.isDirty());
    // The count is still two, so a tile that was not raised does not send a second report of
    // leaving, which could cancel the hover of another.
    EXPECT_EQ(table.hovered.size(), 2u);
}

TEST_F(TileMouseTest, EnteringATileThatDoesNotRiseDrawsNothingNew) {
    playing();
    tblTile& wall = tileOf(-2, STYLE_WALL);
    // Without this pass the tile would still be marked from its creation and the check below would
    // say nothing about the mouse.
    wall.renderPass();
    wall.setMouseState(tblWindow::kEnter);
    EXPECT_FALSE(wall.isDirty());
}

}  // namespace
