/*
 * Checks how a meld keeps its tiles: their order, the marking they take over from it, what it
 * refuses, and the texts it prints. Groups are filled directly through addTile without a hand
 * around them, so the tiles needn't form a real chow or pung.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/TileGroup.h"

namespace {

// Sets the seat after creation; a tile made by Tile::create(code) alone prints origin 4 in the
// debug text, as the fifth-tile case shows.
TilePtr tileFrom(int16_t code, uint8_t origin) {
    TilePtr tile = Tile::create(code);
    tile->setOrigin(origin);
    return tile;
}

std::vector<std::string> names(const TileGroup& group) {
    std::vector<std::string> out;
    for (const TilePtr& t : group.getTiles()) out.push_back(t->getName());
    return out;
}

// The hidden code -2 is below all real codes, so it sorts to the front. Two separate tiles of code
// 52 are both kept.
TEST(TileGroup, KeepsTilesInTileOrderHiddenFirst) {
    struct Case {
        std::vector<int16_t> added;
        std::vector<std::string> order;
    } cases[] = {
        {{3, 2, 1}, {"1B2", "1B3", "1B4"}},
        {{8, 4, 0}, {"1B1", "2B1", "3B1"}},
        {{5, -2, 1, -2}, {"!HIDDEN!", "!HIDDEN!", "1B2", "2B2"}},
        {{52, 52, 53}, {"5T1", "5T1", "5T2"}},
    };
    for (const Case& c : cases) {
        TileGroup group(0, TileGroup::DiChi, 1);
        for (int16_t code : c.added) group.addTile(Tile::create(code));
        EXPECT_EQ(c.order, names(group));
    }
}

TEST(TileGroup, TilesTakeTheMeldsIndexAndType) {
    TileGroup group(3, TileGroup::Peng, 2);
    TilePtr tile = Tile::create(40, 0x07);
    group.addTile(tile);
    EXPECT_EQ(3, tile->getGroupIndex());
    EXPECT_EQ(TileGroup::Peng, tile->getGroupType());
    EXPECT_EQ(0, tile->getOrigin());
    // Changing the type must reach the tiles already inside, as happens when a pung grows into a
    // kong.
    group.setType(TileGroup::MingGang);
    EXPECT_EQ(TileGroup::MingGang, group.getType());
    EXPECT_EQ(TileGroup::MingGang, tile->getGroupType());
}

TEST(TileGroup, RefusesAFifthTileAndTheSameTileTwice) {
    HandLog log;
    TileGroup group(0, TileGroup::MingGang, 1);
    TilePtr first = tileFrom(0, 1);
    group.addTile(first);
    // Refused because it is the same object; the code alone doesn't matter, as the next additions
    // show.
    group.addTile(first);
    ASSERT_EQ(1u, group.size());
    EXPECT_EQ(std::vector<std::string>{"Warning!!!Tilegroup already contains 1B1, tg = {G0T6F1:1B1/061}"},
              log.texts());
    log.clear();
    group.addTile(Tile::create(0));  // another object with the same code is welcome
    group.addTile(Tile::create(1));
    group.addTile(Tile::create(2));
    ASSERT_EQ(4u, group.size());
    EXPECT_TRUE(log.texts().empty());
    TilePtr fifth = Tile::create(3);
    group.addTile(fifth);
    EXPECT_EQ(4u, group.size());
    // Index 7 marks a free tile: a refused tile must not be marked as part of the meld.
    EXPECT_EQ(7, fifth->getGroupIndex());
    ASSERT_EQ(1u, log.lines().size());
    EXPECT_EQ(7, log.lines()[0].level);
    EXPECT_EQ("Warning!!!Size of tilegroup is already up to 4"
              "{G0T6F1:1B1/061,1B1/064,1B2/064,1B3/064}, but you ",
              log.texts()[0]);
}

// The tile list writes an origin only where it isn't 0: the pung shows /2 on 5T3 alone, the kong
// /3 on all four tiles.
TEST(TileGroup, DebugAndTileListTexts) {
    TileGroup pung(1, TileGroup::Peng, 2);
    pung.addTile(tileFrom(54, 2));
    pung.addTile(tileFrom(52, 0));
    pung.addTile(tileFrom(53, 0));
    EXPECT_EQ("{G1T4F2:5T1/140,5T2/140,5T3/142}", pung.toString());
    EXPECT_EQ("(5T1,5T2,5T3/2)", pung.tileListText());

    TileGroup kong(0, TileGroup::AnGang, 3);
    // Added out of order so that the texts also prove the sorting.
    for (int16_t code : {111, 108, 110, 109}) kong.addTile(tileFrom(code, 3));
    EXPECT_EQ("{G0T5F3:EE1/053,EE2/053,EE3/053,EE4/053}", kong.toString());
    EXPECT_EQ("(EE1/3,EE2/3,EE3/3,EE4/3)", kong.tileListText());

    TileGroup empty(2, TileGroup::GaoChi, 0);
    EXPECT_EQ("{G2T3F0:}", empty.toString());
    EXPECT_EQ("()", empty.tileListText());
}

// Streaming a group into a log record must give the same form as toString.
TEST(TileGroup, LogRecordWritesTheDebugText) {
    HandLog log;
    TileGroup group(0, TileGroup::ZhongChi, 1);
    group.addTile(tileFrom(4, 1));
    VTL_LOG(vtl::kLogInfo) << group;
    EXPECT_EQ(std::vector<std::string>{"{G0T2F1:2B1/021}"}, log.texts());
}

}  // namespace
