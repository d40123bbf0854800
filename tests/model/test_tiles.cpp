/*
 * Checks tile codes, their names and the flag byte. Codes run from 0 to 143: suits B, T and W with
 * 36 codes each, honours from 108 with four copies of a kind, and flowers from 136. Names are
 * looked up in both directions, with -2 for the hidden tile and -1 for what is not recognised. A
 * separate test covers PrePostRun, a guard that runs a pair of functions and logs a warning for
 * one that returns false.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/PrePostRun.h"
#include "model/Tile.h"
#include "model/TileNames.h"

namespace {

struct NameCase {
    int16_t code;
    const char* shortName;
    const char* fullName;
};

class TileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TileNameTest, ShortAndFullName) {
    const NameCase& c = GetParam();
    EXPECT_EQ(c.shortName, tileShortName(c.code));
    EXPECT_EQ(c.fullName, tileName(c.code));
}

// The samples sit at the edges of the groups. 107 is 72 + 8 * 4 + 3, the ninth W and its fourth
// copy, so 9W4. The flowers sampled each have their own short name and copy 1. Codes -1 to -3 have
// marker texts, while 144 and -4, just outside, share another.
INSTANTIATE_TEST_SUITE_P(Codes, TileNameTest,
                         ::testing::Values(NameCase{0, "1B", "1B1"}, NameCase{35, "9B", "9B4"},
                                           NameCase{36, "1T", "1T1"}, NameCase{52, "5T", "5T1"},
                                           NameCase{72, "1W", "1W1"}, NameCase{107, "9W", "9W4"},
                                           NameCase{108, "EE", "EE1"}, NameCase{111, "EE", "EE4"},
                                           NameCase{114, "SS", "SS3"}, NameCase{132, "BB", "BB1"},
                                           NameCase{135, "BB", "BB4"}, NameCase{136, "SP", "SP1"},
                                           NameCase{139, "WI", "WI1"}, NameCase{140, "ME", "ME1"},
                                           NameCase{143, "ZH", "ZH1"},
                                           NameCase{-1, "!BOGUS !", "!BOGUS !"},
                                           NameCase{-2, "!HIDDEN!", "!HIDDEN!"},
                                           NameCase{-3, "!ERROR !", "!ERROR !"},
                                           NameCase{144, "!INVALID!", "!INVALID!"},
                                           NameCase{-4, "!INVALID!", "!INVALID!"},
                                           NameCase{tileCodeFromWire(0xFFFE), "!HIDDEN!", "!HIDDEN!"}));

TEST(TileNames, EveryFullNameGivesItsCodeBackInAnyCase) {
    for (int16_t code = 0; code < kTileCodeCount; ++code) {
        std::string name = tileName(code);
        std::string lower;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(code, tileCode(name)) << name;
        EXPECT_EQ(code, tileCode(lower)) << lower;
    }
}

// A tile needs its full name: 1B lacks the copy, and 9W5 asks for a fifth one. The hidden tile is
// found by the bare word and not by the marker text that tileName prints for it.
TEST(TileNames, LookupOfNames) {
    struct Case {
        const char* name;
        int16_t code;
    } cases[] = {{"1b1", 0},          {"ee3", 110},         {"hidden", -2},  {"HIDDEN", -2},
                 {"SP2", -1},         {"", -1},             {"1B", -1},      {"!BOGUS !", -1},
                 {"!HIDDEN!", -1},    {"!ERROR !", -1},     {"zh1", 143},    {"9W5", -1}};
    for (const Case& c : cases) EXPECT_EQ(c.code, tileCode(c.name)) << '"' << c.name << '"';
}

TEST(Tile, CreateAcceptsOnlyTheCodeSpaceAndTheHiddenTile) {
    struct Case {
        int16_t code;
        bool made;
    } cases[] = {{0, true},   {143, true},  {-2, true},  {-1, false},
                 {-3, false}, {144, false}, {-4, false}, {tileCodeFromWire(0xFFFE), true}};
    for (const Case& c : cases) {
        TilePtr tile = Tile::create(c.code);
        ASSERT_EQ(c.made, bool(tile)) << c.code;
        if (!tile) continue;
        EXPECT_EQ(c.code, tile->getCode());
        // Without a flag the origin is 4, a value no flag byte can give, since its two origin bits
        // end at 3.
        EXPECT_EQ(4, tile->getOrigin());
        EXPECT_EQ(0, tile->getGroupType());
        EXPECT_EQ(7, tile->getGroupIndex());
        EXPECT_FALSE(bool(Tile::create(-1, 0x9A)));
    }
}

// The byte splits into two bits of origin, three of group type and three of index: 0x9A is 10 011
// 010, so 2, 3 and 2. makeTileFlag must put the same byte together again.
TEST(Tile, FlagByteGivesOriginGroupTypeAndIndex) {
    struct Case {
        uint8_t flag;
        int origin, type, index;
    } cases[] = {{0x9A, 2, 3, 2}, {0x07, 0, 0, 7}, {0xC7, 3, 0, 7}, {0xFF, 3, 7, 7}, {0x0A, 0, 1, 2}};
    for (const Case& c : cases) {
        TilePtr tile = Tile::create(5, c.flag);
        ASSERT_TRUE(tile);
        EXPECT_EQ(c.origin, tile->getOrigin()) << int(c.flag);
        EXPECT_EQ(c.type, tile->getGroupType()) << int(c.flag);
        EXPECT_EQ(c.index, tile->getGroupIndex()) << int(c.flag);
        EXPECT_EQ(c.flag, makeTileFlag(tile->getOrigin(), tile->getGroupType(), tile->getGroupIndex()));
    }
}

TEST(Tile, NamesAndKind) {
    TilePtr tile = Tile::create(110);
    EXPECT_EQ("EE3", tile->getName());
    EXPECT_EQ("EE", tile->getShortName());
    EXPECT_EQ("EE3", tile->toText());
    EXPECT_EQ(27, tile->getKind());
    TilePtr hidden = Tile::create(kTileHidden);
    // Kind -1 keeps a hidden tile from matching the kind of a real one, which starts at 0.
    EXPECT_EQ(-1, hidden->getKind());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ("!HIDDEN!", hidden->getName());
    EXPECT_TRUE(Tile::create(136)->isFlower());
    EXPECT_FALSE(Tile::create(135)->isFlower());
}

// The byte and 16-bit forms mark a hidden tile differently, 254 against 0xFFFE, but both become
// -2. Bytes 144 and 255 become -1, and a code outside 0 to 143 has no kind.
TEST(Tile, WireValues) {
    EXPECT_EQ(-2, tileCodeFromByte(254));
    EXPECT_EQ(143, tileCodeFromByte(143));
    EXPECT_EQ(-1, tileCodeFromByte(144));
    EXPECT_EQ(-1, tileCodeFromByte(255));
    EXPECT_EQ(-2, tileCodeFromWire(0xFFFE));
    for (int code : {-1, -2, -3, -5, 144, 200}) EXPECT_EQ(-1, tileKind(code)) << code;
    EXPECT_EQ(35, tileKind(143));
}

TEST(Tile, LogRecordWritesFullNameAndBareCodesAsNumbers) {
    HandLog log;
    TilePtr tile = Tile::create(37);
    int16_t code = 37;
    // A Tile prints as a name, but an int16_t holding the same code stays a plain number in the
    // log.
    VTL_LOG(vtl::kLogInfo) << *tile << " " << code;
    ASSERT_EQ(1u, log.texts().size());
    EXPECT_EQ("1T2 37", log.texts()[0]);
}

TEST(CompareTiles, OrderOfMeldTiles) {
    TilePtr b1 = Tile::create(0), b1again = Tile::create(0), b2 = Tile::create(1);
    TilePtr hiddenA = Tile::create(-2), hiddenB = Tile::create(-2);
    struct Case {
        // These refer to the handles above, so b1 against b1 compares an object with itself, while
        // b1 against b1again compares two tiles of equal code; both must give 0.
        const TilePtr& a;
        const TilePtr& b;
        int result;
    } cases[] = {{hiddenA, b1, -1}, {b1, hiddenA, 1}, {b1, b2, -1},     {b2, b1, 1},
                 {b1, b1again, 0},  {b1, b1, 0},      {hiddenA, hiddenA, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.result, compareTiles(*c.a, *c.b)) << c.a->getName() << " " << c.b->getName();
    // For two different hidden tiles just -1 is ruled out, in both directions: if each came before
    // the other, a sort would have no consistent order.
    EXPECT_NE(-1, compareTiles(*hiddenA, *hiddenB));
    EXPECT_NE(-1, compareTiles(*hiddenB, *hiddenA));
}

// The guarded functions take no arguments, so they report through these globals. The assignment
// yields true, which succeed returns and the two failing functions negate.
bool g_preRan = false;
bool g_postRan = false;
bool succeed() { return g_preRan = true; }
bool failPre() { return !(g_preRan = true); }
bool failPost() { return !(g_postRan = true); }

TEST(PrePostRun, RunsBothFunctionsAndWarnsAtLevel5WhenOneFails) {
    struct Case {
        PrePostRun::Function pre, post;
        std::vector<std::string> texts;
    } cases[] = {
        {succeed, nullptr, {}},
        {failPre, nullptr, {"Warning!!! Prerun function returns false "}},
        {nullptr, failPost, {"Warning!!! Postrun function returns false "}},
        {failPre, failPost,
         {"Warning!!! Prerun function returns false ", "Warning!!! Postrun function returns false "}},
        {nullptr, nullptr, {}},
    };
    // A null function is skipped without a warning, and a failing pre function does not stop the
    // post function: the fourth case expects both warnings, pre first.
    for (const Case& c : cases) {
        HandLog log;
        // The flags are cleared for each case, and the inner block ends the guard's life before
        // the checks read them.
        g_preRan = g_postRan = false;
        { PrePostRun guard(c.pre, c.post); }
        EXPECT_EQ(c.pre != nullptr, g_preRan);
        EXPECT_EQ(c.post != nullptr, g_postRan);
        EXPECT_EQ(c.texts, log.texts());
        for (const HandLog::Line& line : log.lines()) EXPECT_EQ(5, line.level);
    }
}

// A further build must return true and leave both directions of the lookup as they were.
TEST(TileNames, BuildingAgainChangesNothing) {
    EXPECT_TRUE(initTileNames());
    EXPECT_EQ("!HIDDEN!", tileShortName(-2));
    EXPECT_EQ(-2, tileCode("HIDDEN"));
}

}  // namespace
