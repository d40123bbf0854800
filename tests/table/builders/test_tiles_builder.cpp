// The table's tiles as objects: one per descriptor, kept across rebuilds,
// redrawn only when their descriptor changes, drawn from the source the
// client's state calls for.
#include <map>

#include "TileFixtures.h"
#include "TileTable.h"
#include "table/descs/TableTileDescs.h"
#include "table/script/DealScript.h"

namespace {

using tabletest::makeHand;

// The descriptors of the visible tiles, by key.
std::map<TileKey, TileDesc> shownDescs(TileTable& t) {
    std::map<TileKey, TileDesc> out;
    // Ordering by key makes the result independent of the order in which the tiles are held, so it
    // can be compared directly with a collected set.
    for (tblTile* tile : t.shownTiles()) out.emplace(tile->getDesc().key(), tile->getDesc());
    return out;
}

std::map<TileKey, TileDesc> descsOf(const TileDescSet& set) { return {set.begin(), set.end()}; }

class TilesBuilderTest : public TileTable {};

TEST_F(TilesBuilderTest, InPlayEveryTileOfTheRoundStandsOnceAsAClickableTile) {
    play();
    frame();
    // The expectation is collected from the model and not written out as coordinates, so this
    // checks that the objects match the descriptors and leaves the layout itself unchecked.
    const TileDescSet expected = collectTilesGaming(model(), -1, false, 0);
    // Without this, an empty table would equal an empty set and the test would pass on nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shownDescs(*this), descsOf(expected));
    for (tblTile* tile : shownTiles()) {
        EXPECT_EQ(tile->getOwnerView(), &table());
        EXPECT_EQ(tile->getHost(), &table()) << "the table view is the tiles' host";
        EXPECT_TRUE(table().getHitObjects().count(tile));
    }
}

TEST_F(TilesBuilderTest, TilesKeepTheirObjectsWhenTheyMoveAndStayHiddenWhenGone) {
    play();
    frame();
    // tiles() also holds hidden objects, while descsBefore has only the visible ones.
    const std::map<TileKey, tblTile*> before = tiles().tiles();
    const std::map<TileKey, TileDesc> descsBefore = shownDescs(*this);
    const TileKey discarded{static_cast<int16_t>(k1B), 0, 0, STYLE_STANDING};
    ASSERT_TRUE(tileOf(discarded)->isVisible());

    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    frame();
    int moved = 0;
    for (const auto& [key, tile] : before) {
        EXPECT_EQ(tileOf(key), tile) << "one object a key for the view's life";
        // at() throws for a tile that was hidden before the discard, so visibility is tested first
        // and a tile that newly appeared among the old objects would fail the test.
        if (tile->isVisible() && tile->getDesc().x != descsBefore.at(key).x) ++moved;
    }
    EXPECT_GT(moved, 0) << "the hand closed up over the discarded tile's slot";
    EXPECT_EQ(shownDescs(*this), descsOf(collectTilesGaming(model(), -1, false, 0)));
    EXPECT_FALSE(tileOf(discarded)->isVisible());
    // The style is part of the key, so the discarded 1B is a second object beside the standing
    // one, which stays in existence but hidden.
    tblTile* discard = tileOf({static_cast<int16_t>(k1B), 0, 0, STYLE_DISCARD});
    ASSERT_NE(discard, nullptr);
    EXPECT_TRUE(discard->isVisible());
}

TEST_F(TilesBuilderTest, OnlyATileWhoseDescriptorChangedIsRedrawn) {
    DealSpec deal = testing_round::standardDeal();
    // The only option discards 2B, which makes it the one free tile that must stay unshaded.
    deal.seats[0].tingOptions = {{k2B, {16, 28}, {1, 3}, {3, 2}}};
    play(deal);
    frame();
    for (tblTile* tile : shownTiles()) ASSERT_FALSE(tile->isDirty());

    // Choosing a ting discard overlays every tile no option discards: same
    // place, new flag.
    view.tingOptionsShown = true;
    std::map<TileKey, TileDesc> before = shownDescs(*this);
    // frame() leaves no tile dirty, as checked above, so the two steps are called directly to keep
    // the marks readable.
    table().prePaint();
    tiles().build(BuilderSlot::Tiles);
    int shaded = 0;
    for (tblTile* tile : shownTiles()) {
        const TileDesc& was = before.at(tile->getDesc().key());
        const bool changed = tile->getDesc().flag != was.flag;
        EXPECT_EQ(tile->getDesc().x, was.x);
        EXPECT_EQ(tile->getDesc().y, was.y);
        // This holds both ways: a tile with a new flag must be dirty, and one with the same flag
        // must not be.
        EXPECT_EQ(tile->isDirty(), changed) << tile->getDesc();
        shaded += changed ? 1 : 0;
    }
    EXPECT_EQ(shaded, 16) << "every free tile but 2B";
}

TEST_F(TilesBuilderTest, TheHoveredHandTileStandsRaised) {
    play();
    table();
    view.hovered = k2B;
    frame();
    const TileDesc raised = tileOf({static_cast<int16_t>(k2B), 0, 0, STYLE_STANDING})->getDesc();
    const TileDesc other = tileOf({static_cast<int16_t>(k3B), 0, 0, STYLE_STANDING})->getDesc();
    // y grows downwards, so a raised tile has the smaller value: 604 against 614.
    EXPECT_EQ(raised.y, 614 - 10);
    EXPECT_EQ(other.y, 614);
}

TEST_F(TilesBuilderTest, AfterTheHandTheRecordIsOnTheTableWithEveryHandFaceUp) {
    play();
    table();
    ASSERT_EQ(deliver("0x001E 0:u8=2"), 1);
    ASSERT_EQ(client->getStateId(), STATE_GAME_OVER);
    // Only seats 0 and 2 are filled in, so the collector also has to cope with seats that have no
    // hand or status.
    SafePtr<GameOverRecord> record(new GameOverRecord);
    record->deck = new Deck(64, 143, 16);
    record->dice = {3, 5, 2, 6};
    record->hands[0] = makeHand(0, tabletest::dealerCodes());
    record->statuses[0] = new PlayerStatus(0);
    record->hands[2] = makeHand(2, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 57, 61, 65});
    record->statuses[2] = new PlayerStatus(2);
    client->setGameOverRecord(record);
    frame();
    EXPECT_EQ(shownDescs(*this), descsOf(collectTilesGameOver(*record, -1, false, 0)));
    // Seat 2 was given 16 codes, so this proves that the expected set really contains its face-up
    // tiles.
    EXPECT_EQ(tabletest::ofStyle(collectTilesGameOver(*record, -1, false, 0), 2, STYLE_FACE_UP).size(), 16u);
}

TEST_F(TilesBuilderTest, WhileTheDealScriptRunsTheTableIsTheScripts) {
    deal();
    DealScript script(&view);
    // The view holds a plain pointer to a local object, so it must be cleared before the test
    // returns.
    view.script = &script;
    table();
    script.execute(new ShowWallStep);
    // The step deals four codes to seat 0, which gives the four standing tiles counted below,
    // although the model already holds a dealt round.
    script.execute(new DealStep(0, 0, {0, 4, 8, 12}));
    frame();
    EXPECT_EQ(shownDescs(*this), descsOf(collectTilesScript(model(), script, 0)));
    EXPECT_EQ(tabletest::ofStyle(collectTilesScript(model(), script, 0), 0, STYLE_STANDING).size(), 4u);
    view.script = nullptr;
}

// States whose table shows no tiles at all: the builder leaves the table
// as the pre-paint left it.
TEST_F(TilesBuilderTest, NoTilesOutsidePlayAndTheSettledHand) {
    play();
    frame();
    ASSERT_FALSE(shownTiles().empty());
    session->setStateCode(STATE_WAITING_SESSION);
    client->syncState();
    ASSERT_EQ(client->getStateId(), STATE_WAITING_SESSION);
    // A record alone must not bring tiles back: the client's state decides, and it is a waiting
    // state here.
    client->setGameOverRecord(SafePtr<GameOverRecord>(new GameOverRecord));
    frame();
    EXPECT_TRUE(shownTiles().empty());

    view.show(nullptr);
    // Pre-paint must come first, because the builder adds nothing here and the old tiles disappear
    // only through that step.
    table().prePaint();
    tiles().build(BuilderSlot::Tiles);
    EXPECT_TRUE(shownTiles().empty()) << "without a client";
}

}  // namespace
