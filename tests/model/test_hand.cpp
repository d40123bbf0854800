/*
 * Checks how a player's hand is built from tile and flag bytes, what it answers about its tiles,
 * and how it is written as text. A tile code holds the kind in code / 4 and the copy in code % 4,
 * so 52 to 55 are the four 5T. The flag beside each tile gives the seat it came from, the meld
 * type and the meld slot, with slot 7 for free tiles. Visible hands answer from the tiles they
 * hold, while hidden ones know little more than counts and so answer most claim questions with
 * yes. HandLog collects the warnings, and must exist before the call that is expected to log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hand_fixtures.h"
#include "hand_log.h"

namespace {

// Thirteen different kinds with one first copy of each, so no kind forms a pair by itself.
const vtl::Bytes kThirteen = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 56};

TEST(HandFactory, RefusesUnusableSeatsAndLists) {
    struct Case {
        int seat;
        vtl::Bytes tiles, flags;
        const char* warning;
    } cases[] = {
        {4, kThirteen, freeFlags(0, 13), "Warning!!!Invalid Origin! origin=4"},
        {-1, kThirteen, freeFlags(0, 13), "Warning!!!Invalid Origin! origin=-1"},
        {0, {}, freeFlags(0, 13), "Warning!!!Invalid arguments! NULL tiles or flags!"},
        {0, kThirteen, {}, "Warning!!!Invalid arguments! NULL tiles or flags!"},
        {0, kThirteen, freeFlags(0, 12),
         "Warning!!!Invalid arguments! length of flags and tiles do not match!"},
        {0, vtl::Bytes(kThirteen.begin(), kThirteen.end() - 1), freeFlags(0, 12),
         "Warning!!!Invalid number of tiles in hand!"},
    };
    // Each case breaks one rule and expects exactly one warning. A new log for each round of the
    // loop keeps earlier warnings out of the comparison.
    for (const Case& c : cases) {
        HandLog log;
        EXPECT_FALSE(Hand::create(c.seat, c.tiles, c.flags, {}, {}, 255)) << c.warning;
        EXPECT_EQ(std::vector<std::string>{c.warning}, log.texts());
    }
}

TEST(HandFactory, BuildsAVisibleHandOfFreeTiles) {
    HandLog log;
    // The last five arguments are tiles, flags, flowers, discards and the ready-hand index, where
    // 255 stands for none.
    HandPtr hand = Hand::create(2, kThirteen, freeFlags(2, 13), {}, {}, 255);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_FALSE(hand->isHidden());
    EXPECT_EQ(2, hand->getMyOrigin());
    EXPECT_EQ(13, hand->getFree());
    EXPECT_EQ(0, hand->getMelded());
    EXPECT_EQ(0, hand->getNTake());
    EXPECT_EQ(255, hand->getTingIdx());
    // The limits of 17 tiles and 5 groups apply even though only 13 tiles were dealt.
    EXPECT_EQ(17, hand->getMaxTiles());
    EXPECT_EQ(5, hand->getMaxGroups());
    EXPECT_EQ(1, hand->getCountOfKind(1));
    for (const TilePtr& t : hand->getFreeTiles()) {
        EXPECT_EQ(2, t->getOrigin());
        EXPECT_EQ(7, t->getGroupIndex());
    }
}

// One byte of 254 among the tiles is enough to make the whole hand hidden. Two of the 16 bytes are
// overwritten with melded 5T and a third 5T is added, which leaves 14 free tiles and 3 melded
// ones.
TEST(HandFactory, AnyHiddenByteMakesAHiddenHandThatOnlyCounts) {
    vtl::Bytes tiles(16, 254);
    tiles[3] = 52;  // a visible tile among hidden ones cannot be filed
    tiles[4] = 53;
    vtl::Bytes flags = freeFlags(1, 16);
    flags[3] = flags[4] = makeTileFlag(1, 4, 0);
    tiles.push_back(54);
    flags.push_back(makeTileFlag(3, 4, 0));
    HandPtr hand = Hand::create(1, tiles, flags, {}, {40}, 0);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->isHidden());
    EXPECT_EQ(14, hand->getFree());
    EXPECT_EQ(3, hand->getMelded());
    EXPECT_EQ(3, hand->getCountOfKind(13));
    // Tile 55 is not in the hand; the count goes by kind, and 55 / 4 is 13 like the three melded
    // tiles.
    EXPECT_EQ(3, hand->getNumberOfFrozenTilesEq(Tile::create(55)));
    TileList shown = hand->getFreeTiles();
    EXPECT_EQ(17u, shown.size());  // free + 3
    for (const TilePtr& t : shown) {
        EXPECT_TRUE(t->isHidden());
        EXPECT_EQ(1, t->getOrigin());
        EXPECT_EQ(7, t->getGroupIndex());
    }
    EXPECT_EQ(2, hand->getNTake());  // a discard and a meld
}

TEST(HandFactory, BuildsMeldsFromFlagBytes) {
    // Seat 1: a pung of 5T claimed from seat 3, a chow of 2B 3B 4B whose 4B came from seat 0.
    vtl::Bytes tiles = {52, 4, 53, 8, 54, 12, 20, 24, 28, 32, 36, 40, 44, 48, 56, 60};
    // The meld tiles are interleaved on purpose: slot and type in the flag decide where a tile
    // goes, not its place in the list. All tiles start as free and the six melded ones are then
    // overwritten.
    vtl::Bytes flags = freeFlags(1, tiles.size());
    flags[0] = flags[2] = makeTileFlag(1, 4, 0);
    flags[4] = makeTileFlag(3, 4, 0);
    flags[1] = flags[3] = makeTileFlag(1, 1, 1);
    flags[5] = makeTileFlag(0, 1, 1);
    HandPtr hand = Hand::create(1, tiles, flags, {}, {}, 255);
    ASSERT_TRUE(hand);
    ASSERT_EQ(2u, hand->getGroups().size());
    const TileGroup& pung = *hand->getGroups()[0];
    const TileGroup& chow = *hand->getGroups()[1];
    // The three digits after a tile are slot, type and seat of origin, so 043 is slot 0, type 4,
    // from seat 3. F names the seat that the claimed tile came from.
    EXPECT_EQ("{G0T4F3:5T1/041,5T2/041,5T3/043}", pung.toString());
    EXPECT_EQ("{G1T1F0:2B1/111,3B1/111,4B1/110}", chow.toString());
    EXPECT_EQ(6, hand->getMelded());
    EXPECT_EQ(10, hand->getFree());
    // The measure is 10 free tiles plus 6 melded ones.
    EXPECT_EQ(16, hand->getMeasure());
    EXPECT_EQ(2, hand->getNTake());
    EXPECT_EQ(3, hand->getNumberOfFrozenTilesEq(Tile::create(55)));
    EXPECT_EQ(1, hand->getNumberOfFrozenTilesEq(Tile::create(4)));
    // A 6B is held but free, so it does not count as frozen.
    EXPECT_EQ(0, hand->getNumberOfFrozenTilesEq(Tile::create(20)));
    EXPECT_EQ(0, hand->getNumberOfFrozenTilesEq(Tile::create(-2)));
}

TEST(HandFactory, DropsAMeldAfterAnEmptySlotWithoutCountingIt) {
    vtl::Bytes tiles = kThirteen;
    vtl::Bytes flags = freeFlags(0, 13);
    tiles.push_back(100);
    // Slots 0 and 1 stay empty, so the meld in slot 2 is dropped. Its tile then appears in no
    // count and cannot be found, though the hand itself is still made.
    flags.push_back(0x0A);  // origin 0, type 1, index 2
    HandPtr hand = Hand::create(0, tiles, flags, {}, {}, 255);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->getGroups().empty());
    EXPECT_EQ(0, hand->getMelded());
    EXPECT_EQ(0, hand->getCountOfKind(25));
    EXPECT_FALSE(hand->findTile(100));
}

TEST(HandFactory, SkipsBytesThatAreNoTileWithTheDealWarning) {
    HandLog log;
    vtl::Bytes tiles = kThirteen;
    vtl::Bytes flags = freeFlags(0, 13);
    tiles.push_back(200);
    flags.push_back(freeFlag(0));
    tiles.push_back(201);
    flags.push_back(makeTileFlag(0, 4, 0));  // a meld slot just skips it
    tiles.push_back(64);
    flags.push_back(makeTileFlag(0, 0, 0));  // a meld without a type
    // Bytes 200 and 201 are no tiles: the free one logs a warning, the melded one is passed over
    // silently. Among flowers and discards 250 and 255 vanish without a warning too, while 254
    // stays as a hidden tile.
    HandPtr hand = Hand::create(0, tiles, flags, {136, 250, 137}, {3, 255, 254}, 255);
    ASSERT_TRUE(hand);
    EXPECT_EQ(13, hand->getFree());
    EXPECT_TRUE(hand->getGroups().empty());
    std::vector<std::string> texts = log.texts();
    ASSERT_EQ(2u, texts.size());
    // Only the first 38 characters are compared, which leaves the rest of the message free to
    // change.
    EXPECT_EQ("Warning!!!Try to deal a null tile for ", texts[0].substr(0, 38));
    EXPECT_EQ("Warning!!!Invalid group type 0 of tile 8T1", texts[1]);
    EXPECT_EQ((std::vector<std::string>{"SP1", "SU1"}), tileNames(hand->getFlowers()));
    EXPECT_EQ((std::vector<std::string>{"1B4", "!HIDDEN!"}), tileNames(hand->getDiscards()));
    for (const TilePtr& t : hand->getDiscards()) EXPECT_EQ(0, t->getOrigin());
    // No meld was formed, so the count comes from the two discards that were kept.
    EXPECT_EQ(2, hand->getNTake());
}

TEST(HandFactory, KeepsTheFourTilesOfAKindCountedOnce) {
    // A concealed kong sent with a fifth copy of its kind claims no fifth count.
    HandLog log;
    vtl::Bytes tiles = {108, 109, 110, 111, 108, 4, 8, 12, 16, 20, 24, 28, 32};
    vtl::Bytes flags = freeFlags(0, tiles.size());
    // All five tiles go to slot 0, but a group stops at four. The second 108 is refused with a
    // warning, and the count of kind 27 stays at 4.
    for (int i = 0; i < 5; ++i) flags[i] = makeTileFlag(0, 5, 0);
    HandPtr hand = Hand::create(0, tiles, flags, {}, {}, 255);
    ASSERT_TRUE(hand);
    EXPECT_EQ(4u, hand->getGroups()[0]->size());
    EXPECT_EQ(4, hand->getCountOfKind(27));
    ASSERT_EQ(1u, log.texts().size());
    EXPECT_EQ(0u, log.texts()[0].find("Warning!!!Size of tilegroup is already up to 4"));
}

// 2B 3B 8B 9B 1T 2T 2T 5T 5T 5T EE EE EE EE SS WW: measure 16.
HandPtr sixteen() { return visibleHand(0, {4, 8, 28, 32, 36, 40, 41, 52, 53, 54, 108, 109, 110, 111, 112, 116}); }

TEST(HandQueries, VisibleHandClaimTests) {
    HandPtr hand = sixteen();
    using Test = bool (Hand::*)(const TilePtr&) const;
    // The three chow tests differ in where the claimed tile sits: highest for canDiChi, middle for
    // canZhongChi, lowest for canGaoChi. Ranks must stay within one suit: 8B (code 28) would need
    // kinds 8 and 9, and both are held, but kind 9 is 1T. A pung accepts two or more copies,
    // canOtherMingGang exactly three, and canAnGang needs four.
    struct Case {
        Test test;
        int16_t code;
        bool result;
        const char* what;
    } cases[] = {
        {&Hand::canDiChi, 12, true, "4B on 2B 3B"},
        {&Hand::canDiChi, 36, false, "1T is the lowest rank, 8B 9B do not make it"},
        {&Hand::canDiChi, 44, true, "3T on 1T 2T"},
        {&Hand::canZhongChi, 8, false, "3B without 4B"},
        {&Hand::canZhongChi, 4, false, "2B without 1B"},
        {&Hand::canGaoChi, 0, true, "1B on 2B 3B"},
        {&Hand::canGaoChi, 24, true, "7B on 8B 9B"},
        {&Hand::canGaoChi, 28, false, "8B would need a tenth rank"},
        {&Hand::canGaoChi, 108, false, "honours never chow"},
        {&Hand::canDiChi, 116, false, "honours never chow"},
        {&Hand::canZhongChi, 137, false, "flowers never chow"},
        {&Hand::canDiChi, -2, false, "no kind"},
        {&Hand::canPeng, 40, true, "two 2T"},
        {&Hand::canPeng, 52, true, "three 5T"},
        {&Hand::canPeng, 4, false, "one 2B"},
        {&Hand::canPeng, 136, false, "flower"},
        {&Hand::canPeng, -2, false, "no kind"},
        {&Hand::canOtherMingGang, 55, true, "three 5T"},
        {&Hand::canOtherMingGang, 40, false, "two 2T"},
        {&Hand::canOtherMingGang, 108, false, "four EE"},
        {&Hand::canAnGang, 108, true, "four EE"},
        {&Hand::canAnGang, 52, false, "three 5T"},
        {&Hand::canAnGang, -2, false, "no kind"},
    };
    for (const Case& c : cases) {
        // A member pointer is applied to the raw pointer here, so one loop can run all the tests
        // in the table.
        EXPECT_EQ(c.result, (hand.get()->*c.test)(Tile::create(c.code))) << c.what;
        EXPECT_FALSE((hand.get()->*c.test)(TilePtr())) << "null: " << c.what;
    }
}

TEST(HandQueries, HiddenHandAnswersEveryClaimTestForASuitedTile) {
    HandPtr hand = hiddenHand(2, 16);
    using Test = bool (Hand::*)(const TilePtr&) const;
    for (Test test : {&Hand::canDiChi, &Hand::canZhongChi, &Hand::canGaoChi, &Hand::canPeng,
                      &Hand::canOtherMingGang, &Hand::canAnGang}) {
        // The codes are the ends of the suits, where a visible hand would refuse some chows by
        // rank. A hidden hand cannot rule out the other tiles and says yes.
        for (int16_t code : {0, 35, 36, 72, 107}) EXPECT_TRUE((hand.get()->*test)(Tile::create(code))) << code;
    }
    // Honours are still refused for a chow, since that follows from the claimed tile alone.
    EXPECT_FALSE(hand->canDiChi(Tile::create(108)));
    EXPECT_TRUE(hand->canPeng(Tile::create(108)));
    EXPECT_TRUE(hand->canAnGang(Tile::create(-2)));
}

TEST(HandQueries, CodeLookups) {
    HandPtr visible = sixteen();
    HandPtr hidden = hiddenHand(3, 16);
    struct Case {
        int16_t code;
        bool visibleHas, hiddenHas, visibleKind;
    } cases[] = {{4, true, true, true},   {5, false, true, true},    {0, false, true, false},
                 {-2, false, true, false}, {-1, false, true, false}, {144, false, true, false},
                 {tileCodeFromWire(0xFFFE), false, true, false}};
    // Code 5 shows the difference: the visible hand holds 2B1 but not 2B2, so hasTile fails and
    // hasKind succeeds. A hidden hand says yes to hasTile for all these codes, even 144, but no to
    // hasKind.
    for (const Case& c : cases) {
        EXPECT_EQ(c.visibleHas, visible->hasTile(c.code)) << c.code;
        EXPECT_EQ(c.hiddenHas, hidden->hasTile(c.code)) << c.code;
        EXPECT_EQ(c.visibleKind, visible->hasKind(c.code)) << c.code;
        EXPECT_FALSE(hidden->hasKind(c.code)) << c.code;
    }
}

TEST(HandQueries, GetTileGivesTheHeldTileOrAnOwnNewOne) {
    HandPtr visible = sixteen();
    // The comparison is by pointer: a visible hand returns the very tile it holds.
    EXPECT_EQ(visible->getFirstFreeTile(), visible->getTile(4));
    EXPECT_FALSE(visible->getTile(5));
    EXPECT_FALSE(visible->getTile(-2));
    EXPECT_FALSE(visible->getTile(144));
    EXPECT_FALSE(visible->getTile(-1));

    HandPtr hidden = hiddenHand(3, 16);
    // A hidden hand makes a tile to order, marked with its own seat and the free slot 7.
    for (int16_t code : {0, 143, -2}) {
        TilePtr tile = hidden->getTile(code);
        ASSERT_TRUE(tile) << code;
        EXPECT_EQ(code, tile->getCode());
        EXPECT_EQ(3, tile->getOrigin());
        EXPECT_EQ(7, tile->getGroupIndex());
    }
    // A yes from hasTile does not promise a tile: the hidden hand says yes to 144, yet getTile
    // returns null for it.
    EXPECT_FALSE(hidden->getTile(144));
    EXPECT_FALSE(hidden->getTile(-3));
}

TEST(HandQueries, TileOfKindAndEnds) {
    HandPtr hand = sixteen();
    // Any code of the kind will do: 7 / 4 is 1, which finds tile 4, and 111 finds 108, the first
    // EE.
    EXPECT_EQ(4, hand->getTileOfKind(7)->getCode());
    EXPECT_EQ(108, hand->getTileOfKind(111)->getCode());
    EXPECT_FALSE(hand->getTileOfKind(0));
    EXPECT_FALSE(hand->getTileOfKind(136));
    EXPECT_FALSE(hand->getTileOfKind(-2));
    EXPECT_EQ(4, hand->getFirstFreeTile()->getCode());
    EXPECT_EQ(116, hand->getLastFreeTile()->getCode());
    HandPtr empty(new Hand(0, false));
    EXPECT_FALSE(empty->getFirstFreeTile());
    EXPECT_FALSE(empty->getLastFreeTile());
    HandPtr hidden = hiddenHand(1, 2);
    EXPECT_TRUE(hidden->getFirstFreeTile()->isHidden());
    EXPECT_EQ(1, hidden->getLastFreeTile()->getOrigin());
    // With free tiles known only as hidden, no particular kind can be returned.
    EXPECT_FALSE(hidden->getTileOfKind(4));
}

TEST(HandQueries, FreeTilesInKindOrder) {
    // The tiles are given out of order, with copy 5 before copy 4, and come back sorted by kind
    // and then by copy.
    HandPtr hand = visibleHand(0, {116, 5, 4, 40, 6});
    EXPECT_EQ((std::vector<std::string>{"2B1", "2B2", "2B3", "2T1", "WW1"}),
              tileNames(hand->getFreeTiles()));
}

TEST(HandQueries, FindTileLooksAtDiscardsFirst) {
    vtl::Bytes tiles = kThirteen;
    HandPtr hand = Hand::create(0, tiles, freeFlags(0, 13), {140}, {4}, 255);
    ASSERT_TRUE(hand);
    // Tile 4 is both a free tile and a discard here, and the pointer shows that the discard is
    // returned.
    EXPECT_EQ(hand->getDiscards()[0], hand->findTile(4));
    EXPECT_EQ(hand->getTile(8), hand->findTile(8));
    EXPECT_EQ(hand->getFlowers()[0], hand->findTile(140));
    EXPECT_FALSE(hand->findTile(141));
    EXPECT_FALSE(hand->findTile(-2));
    EXPECT_FALSE(hand->findTile(144));
    EXPECT_FALSE(hand->findTile(0));
}

TEST(HandQueries, InvalidSeatIsReportedButTheHandIsMade) {
    HandLog log;
    // The constructor only warns about a bad seat and keeps the number, whereas Hand::create
    // returns null for one.
    Hand hand(6, false);
    EXPECT_EQ(6, hand.getMyOrigin());
    EXPECT_EQ(std::vector<std::string>{"Warning!!!Invalid position!"}, log.texts());
}

TEST(HandText, OnlyTheTilesLineWithoutMeldsDiscardsOrFlowers) {
    HandPtr hand = visibleHand(0, {4, 8, 108});
    EXPECT_EQ("\n\tHand={\n\t\tTiles=[2B1,3B1,EE1]\n\t}\n", hand->toString());
    // Free tiles show slot 7, type 0 and their seat, hence 700 for seat 0.
    EXPECT_EQ("\n\tTILE: 2B1,3B1,EE1\n\tGEO : 700,700,700"
              "\n\tOther: free=3,lastAction=0,tingIdx=255,myOrigin=0,nTake=3\n",
              hand->dump());
}

// Seat 1 with a pung of 5T claimed from seat 3, ten free tiles, two flowers and three discards.
// The final 1 is the ready-hand index, so the second discard, 8W2, carries the star in both text
// forms.
HandPtr fullHand() {
    vtl::Bytes tiles = {52, 53, 54, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
    vtl::Bytes flags = freeFlags(1, tiles.size());
    flags[0] = flags[1] = makeTileFlag(1, 4, 0);
    flags[2] = makeTileFlag(3, 4, 0);
    return Hand::create(1, tiles, flags, {136, 141}, {100, 101, 124}, 1);
}

TEST(HandText, TextFormWithMeldsDiscardsAndFlowers) {
    HandPtr hand = fullHand();
    ASSERT_TRUE(hand);
    EXPECT_EQ("\n\tHand={"
              "\n\t\tTiles=[5T1,5T2,5T3,2B1,3B1,4B1,5B1,6B1,7B1,8B1,9B1,1T1,2T1]"
              "\n\t\tGroups=[(5T1,5T2,5T3/3)]"
              "\n\t\tDiscarded=[8W1,8W2*,ZZ1]"
              "\n\t\tFlowers=[SP1,LA1]"
              "\n\t}\n",
              hand->toString());
}

TEST(HandText, DumpWithMeldsDiscardsAndFlowers) {
    HandPtr hand = fullHand();
    ASSERT_TRUE(hand);
    // The count nTake=4 is three discards plus one meld, and free=10 leaves out the melded tiles
    // although the TILE line lists them first.
    EXPECT_EQ("\n\tTILE: 5T1,5T2,5T3,2B1,3B1,4B1,5B1,6B1,7B1,8B1,9B1,1T1,2T1"
              "\n\tGEO : 041,041,043,701,701,701,701,701,701,701,701,701,701"
              "\n\tGroups: {G0T4F3:5T1/041,5T2/041,5T3/043}"
              "\n\tDiscarded: 8W1,8W2*,ZZ1"
              "\n\tFlowers: SP1,LA1"
              "\n\tOther: free=10,lastAction=0,tingIdx=1,myOrigin=1,nTake=4\n",
              hand->dump());
    HandLog log;
    // Streaming a hand to the log has to write the same text as dump; asRecord puts that text into
    // the form the log stores.
    VTL_LOG(vtl::kLogInfo) << *hand;
    EXPECT_EQ(std::vector<std::string>{HandLog::asRecord(hand->dump())}, log.texts());
}

TEST(HandText, HiddenHandShowsItsFreeTilesAsHidden) {
    HandPtr hand = hiddenHand(2, 2);
    // The tiles are unknown but their place is not: 702 is slot 7, type 0, seat 2.
    EXPECT_EQ("\n\tTILE: !HIDDEN!,!HIDDEN!\n\tGEO : 702,702"
              "\n\tOther: free=2,lastAction=0,tingIdx=255,myOrigin=2,nTake=2\n",
              hand->dump());
}

}  // namespace
