/*
 * Checks what a hand does when tiles are dealt, drawn, discarded, claimed, melded into kongs or
 * won on, both when the call is refused and when it goes through. Two parameterised tests carry
 * the bulk of it: a table row supplies a function that builds a fresh hand and another that runs
 * one operation on it, and the test body compares the hand before and after. Refusals must return
 * false, log exact texts and change nothing, while successes must return true, log nothing and
 * move the counters by the listed amounts. Visible and hidden hands get separate rows because
 * their checks and texts differ. The plain tests at the end cover what a row cannot express, such
 * as object identity or several operations in sequence.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hand_fixtures.h"
#include "hand_log.h"

namespace {

// 2B 3B 8B 9B 1T 2T 2T 5T 5T 5T EE EE EE EE SS WW: measure 16, seat 0.
HandPtr sixteen() {
    return visibleHand(0, {4, 8, 28, 32, 36, 40, 41, 52, 53, 54, 108, 109, 110, 111, 112, 116});
}

// The same after a draw of 7T1: measure 17.
HandPtr seventeen() {
    HandPtr hand = sixteen();
    hand->dealTile(Tile::create(60));
    return hand;
}

// Seat 0 holding five pungs and `freeCodes` free tiles.
HandPtr fivePungs(std::initializer_list<uint8_t> freeCodes) {
    // The two lists run in parallel, one flag to one tile. The pungs bring 15 to the measure, so
    // one free code makes 16, where a claim is possible, and two make 17, where a kong is. That
    // way the limit on melds is what refuses, not the measure.
    vtl::Bytes tiles, flags;
    for (uint8_t meld = 0; meld < 5; ++meld) {
        for (uint8_t copy = 0; copy < 3; ++copy) {
            // The step of 8 skips a kind between melds: they start at codes 0, 8, 16, 24 and 32,
            // which are 1B, 3B, 5B, 7B and 9B.
            tiles.push_back(static_cast<uint8_t>(meld * 8 + copy));
            // The third copy is marked as coming from seat 1, which makes the pung a claimed one.
            flags.push_back(makeTileFlag(copy == 2 ? 1 : 0, 4, meld));
        }
    }
    for (uint8_t code : freeCodes) {
        tiles.push_back(code);
        flags.push_back(freeFlag(0));
    }
    return Hand::create(0, tiles, flags, {}, {}, 255);
}

// A pung of 5T claimed from seat 3 plus free tiles, seat 0, measure 17 when `fourth`.
HandPtr pungOf5T(bool hidden, bool fourth) {
    vtl::Bytes tiles = {52, 53, 54};
    vtl::Bytes flags = {makeTileFlag(0, 4, 0), makeTileFlag(0, 4, 0), makeTileFlag(3, 4, 0)};
    // Thirteen free tiles without a 5T. With the pung they give measure 16, and code 55, the
    // fourth 5T, lifts it to 17.
    vtl::Bytes rest = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 56};
    if (fourth) rest.push_back(55);
    for (uint8_t code : rest) {
        // Only the free tiles are masked. The pung keeps its codes 52 to 54 even in a hidden hand,
        // as a claimed meld lies open.
        tiles.push_back(hidden ? kHiddenTileByte : code);
        flags.push_back(freeFlag(0));
    }
    return Hand::create(0, tiles, flags, {}, {}, 255);
}

// A concealed kong of EE, seat 0.
HandPtr kongOfEE() {
    // Four EE and 13 other tiles make 17, since a kong by code is refused at measure 16.
    HandPtr hand = visibleHand(0, {108, 109, 110, 111, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 56});
    hand->anGangByCode(108);
    return hand;
}

// Everything a refusal must leave as it was.
std::string snapshot(const Hand& hand) {
    // The texts show tiles and melds, and the counts per kind are added so that a refusal which
    // had already touched a counter is noticed too.
    std::string text = hand.dump() + hand.toString() + "counts=";
    for (int kind = 0; kind < kKindCount; ++kind) text += std::to_string(hand.getCountOfKind(kind)) + " ";
    return text;
}

// Fills the hand's dump into an expected text, which can't be written into the table because it
// depends on the hand. One replacement is enough, as no row uses the placeholder twice; a text
// without it passes through to asRecord unchanged.
std::string withDump(std::string text, const std::string& dump) {
    size_t at = text.find("{dump}");
    if (at != std::string::npos) text.replace(at, 6, dump);
    return HandLog::asRecord(text);
}

struct Refusal {
    const char* what;
    // Called inside the test body, so each row gets a new hand and no operation can affect another
    // row.
    std::function<HandPtr()> hand;
    std::function<bool(Hand&)> operation;
    // Compared as a whole list: number, order and wording must all match.
    std::vector<std::string> warnings;  // "{dump}" is the hand's dump
};

// googletest finds this by argument-dependent lookup and prints the row's name when a case fails,
// instead of the raw bytes of the struct. It has to stay in the namespace of Refusal.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.what; }

class HandRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(HandRefusalTest, LogsItsWarningsAndLeavesTheHandAsItWas) {
    const Refusal& c = GetParam();
    HandPtr hand = c.hand();
    ASSERT_TRUE(hand);
    std::string before = snapshot(*hand);
    // Taken before the operation, because the expected texts must show the untouched hand.
    std::string dump = hand->dump();
    // Set up after the hand is built, so that the lines compared below belong to the operation
    // alone. Some fixtures run an operation of their own, as kongOfEE() does.
    HandLog log;
    EXPECT_FALSE(c.operation(*hand));
    EXPECT_EQ(before, snapshot(*hand));
    std::vector<std::string> expected;
    for (const std::string& w : c.warnings) expected.push_back(withDump(w, dump));
    EXPECT_EQ(expected, log.texts());
    for (const HandLog::Line& line : log.lines()) EXPECT_EQ(7, line.level);
}

HandPtr hidden16() { return hiddenHand(0, 16); }
HandPtr hidden17() { return hiddenHand(0, 17); }
// Returns a closure because the table wants a builder without arguments. The count is captured by
// value, so it outlives this call.
std::function<HandPtr()> hiddenWith(int n) {
    return [n] { return hiddenHand(0, n); };
}
std::function<bool(Hand&)> deal(int16_t code) {
    return [code](Hand& h) { return h.dealTile(Tile::create(code)); };
}
std::function<bool(Hand&)> draw(int16_t code) {
    return [code](Hand& h) { return h.drawTile(code); };
}
std::function<bool(Hand&)> discard(int16_t code) {
    return [code](Hand& h) { return h.discardTile(code); };
}
// Takes the operation as a member pointer, so the plain claims and their takeAnd forms share one
// helper. The discarded tile is made anew on each run, which matters because a claim changes the
// tile it takes in.
std::function<bool(Hand&)> claim(bool (Hand::*op)(const TilePtr&), int16_t code, uint8_t from) {
    return [op, code, from](Hand& h) { return (h.*op)(discardOf(code, from)); };
}
std::function<bool(Hand&)> take(int16_t code, uint8_t from) {
    return [code, from](Hand& h) { return h.canTakeTile(discardOf(code, from)); };
}

// Tile codes run from 0 to 143, with flowers from 136, so 144 and 200 yield no tile and are
// reported as null. A hidden hand accepts only the hidden tile or a flower, and a visible hand
// rejects the hidden tile. The duplicate check goes by code: a hand with 4 (2B1) refuses another
// 4.
INSTANTIATE_TEST_SUITE_P(
    Deal, HandRefusalTest,
    ::testing::Values(
        Refusal{"null", sixteen, [](Hand& h) { return h.dealTile(TilePtr()); },
                {"Warning!!!Try to deal a null tile for {dump}"}},
        Refusal{"17 tiles", seventeen, deal(64),
                {"Warning!!!Too many tiles in hand while deal tile 8T1, hand = {dump}"}},
        Refusal{"visible tile to a hidden hand", hidden16, deal(4),
                {"Warning!!!Try to deal a visible tile 2B1 for {dump}"}},
        Refusal{"hidden tile to a visible hand", sixteen, deal(-2),
                {"Warning!!!Try to deal a hidden tile !HIDDEN! for {dump}"}},
        Refusal{"twice the same code", [] { return visibleHand(0, {4, 8}); }, deal(4),
                {"Warning!!!Tile 2B1 already exists in hand!!!, hand={dump}"}},
        Refusal{"hidden draw of a visible code", hidden16, draw(4),
                {"Warning!!!Try to deal a visible tile 2B1 for {dump}"}},
        Refusal{"hidden draw of the invalid code", hidden16, draw(tileCodeFromWire(0xFFFF)),
                {"Warning!!!Try to deal a visible tile !BOGUS ! for {dump}"}},
        Refusal{"hidden draw beyond the flowers", hidden16, draw(144),
                {"Warning!!!Try to deal a null tile for {dump}"}},
        Refusal{"visible draw beyond the flowers", sixteen, draw(200),
                {"Warning!!!Try to deal a null tile for {dump}"}},
        Refusal{"visible draw of the hidden code", sixteen, draw(tileCodeFromWire(0xFFFE)),
                {"Warning!!!Try to deal a hidden tile !HIDDEN! for {dump}"}}));

// A discard needs measure 17: sixteen() holds tile 4 and is still refused. Codes -1 and -2 have
// texts of their own, and other codes outside 0 to 135 are invalid values. For those a visible
// hand adds a second line, worded differently for flower 136 than for 200 or -5, while a hidden
// hand logs just the first. Code 5 is 2B2, and the hand holds 2B1, so a visible discard is matched
// by code and not by kind.
INSTANTIATE_TEST_SUITE_P(
    Discard, HandRefusalTest,
    ::testing::Values(
        Refusal{"invalid code", seventeen, discard(-1),
                {"Warning!!!Try to discard a null tile for {dump}"}},
        Refusal{"hidden code", seventeen, discard(-2),
                {"Warning!!!Try to discard a hidden tile for {dump}"}},
        Refusal{"measure 16", sixteen, discard(4),
                {"Warning!!!Invalid operation!Insufficient number of tiles in hand.Hand={dump}"}},
        Refusal{"visible flower", seventeen, discard(136),
                {"Warning!!!Invalid tile value : 136",
                 "Warning!!!Tile 136 does not exist in hand!!! hand={dump}"}},
        Refusal{"visible beyond the code space", seventeen, discard(200),
                {"Warning!!!Invalid tile value : 200",
                 "Warning!!!Error while discard tile 200, hand = {dump}"}},
        Refusal{"visible negative code", seventeen, discard(-5),
                {"Warning!!!Invalid tile value : -5",
                 "Warning!!!Error while discard tile -5, hand = {dump}"}},
        Refusal{"visible, not held", seventeen, discard(5),
                {"Warning!!!Tile 5 does not exist in hand!!! hand={dump}"}},
        Refusal{"hidden flower", hidden17, discard(136), {"Warning!!!Invalid tile value : 136"}},
        Refusal{"hidden beyond the code space", hidden17, discard(144),
                {"Warning!!!Invalid tile value : 144"}},
        Refusal{"hidden error code", hidden17, discard(-3), {"Warning!!!Invalid tile value : -3"}},
        Refusal{"ting discard, not held", seventeen, [](Hand& h) { return h.discardWithTing(5); },
                {"Warning!!!Tile 5 does not exist in hand!!! hand={dump}"}}));

// Calling diChi or peng directly skips the check that the takeAnd forms make first, so the plain
// rows reach the search for partner tiles. In diChi the claimed tile is the highest of the run, in
// zhongChi the middle one and in gaoChi the lowest. The gaochi row claims 8B2 (29) while the hand
// holds 9B and 1T, whose kinds 8 and 9 follow on from 7: a run must not cross into the next suit.
// Likewise 1T1 (36) has no two ranks below it, even for a hidden hand with tiles to spare.
INSTANTIATE_TEST_SUITE_P(
    Claims, HandRefusalTest,
    ::testing::Values(
        Refusal{"take null", sixteen, [](Hand& h) { return h.canTakeTile(TilePtr()); },
                {"Warning!!!Try to add a null tile for {dump}"}},
        Refusal{"take a flower", sixteen, take(136, 1), {"Warning!!!Try to add a flower tile for {dump}"}},
        Refusal{"take at measure 17", seventeen, take(0, 1),
                {"Warning!!!Incorrect number of tiles in hand!"}},
        Refusal{"take the own seat's tile", sixteen, take(0, 0), {"Warning!!!Invalid origin : 0"}},
        Refusal{"take a tile of no seat", sixteen, take(0, 4), {"Warning!!!Invalid origin : 4"}},
        Refusal{"take with five melds", [] { return fivePungs({60}); }, take(64, 1),
                {"Warning!!!Too many groups!"}},
        Refusal{"take a code held", sixteen, take(4, 1), {"Warning!!!Tile 2B1 is already in hand!"}},
        Refusal{"dichi", sixteen, claim(&Hand::diChi, 0, 1), {"Warning!!!Cannot DICHI tile 1B1, hand={dump}"}},
        Refusal{"zhongchi", sixteen, claim(&Hand::zhongChi, 9, 1),
                {"Warning!!!Cannot ZHONGCHI tile 3B2, hand={dump}"}},
        Refusal{"gaochi", sixteen, claim(&Hand::gaoChi, 29, 1),
                {"Warning!!!Cannot GAOCHI tile 8B2, hand={dump}"}},
        Refusal{"peng", sixteen, claim(&Hand::peng, 5, 1), {"Warning!!!Cannot PENG tile 2B2, hand={dump}"}},
        Refusal{"peng of the hidden tile", hidden16, claim(&Hand::peng, -2, 1),
                {"Warning!!!Cannot PENG tile !HIDDEN!, hand={dump}"}},
        Refusal{"take-and-dichi stops at the check", seventeen, claim(&Hand::takeAndDiChi, 12, 1),
                {"Warning!!!Incorrect number of tiles in hand!"}},
        Refusal{"hidden dichi below the first rank", hidden16, claim(&Hand::diChi, 36, 1),
                {"Warning!!!Cannot found t1 & t2 {dump}"}},
        Refusal{"hidden chow with one free tile", hiddenWith(1), claim(&Hand::gaoChi, 12, 1),
                {"Warning!!!Cannot found t1 & t2 {dump}"}},
        Refusal{"other-ming-gang", sixteen, claim(&Hand::otherMingGang, 42, 1),
                {"Warning!!!Cannot Other-MING-GANG tile 2T3, hand={dump}"}},
        Refusal{"hidden other-ming-gang with two free tiles", hiddenWith(2),
                claim(&Hand::otherMingGang, 55, 1),
                {"Warning!!!Cannot found 3 euqal tiles while other-ming-gang {dump}"}}));

// By code, a kong needs measure 17, so the four EE of sixteen() are refused. The rows that pass a
// tile object to anGang or selfMingGang get past that and fail in the search for tiles or melds.
// An added kong needs a pung already melded: three free 5T count as 0 frozen tiles, and a finished
// EE kong is not a pung that could grow. Both cases log the cause first and then the refusal
// itself.
INSTANTIATE_TEST_SUITE_P(
    Kongs, HandRefusalTest,
    ::testing::Values(
        Refusal{"code not held", seventeen, [](Hand& h) { return h.anGangByCode(5); },
                {"Warning!!!Null tile!!!"}},
        Refusal{"measure 16", sixteen, [](Hand& h) { return h.anGangByCode(108); },
                {"Warning!!!Invalid operation!Insufficient number of tiles in hand."}},
        Refusal{"five melds", [] { return fivePungs({60, 64}); },
                [](Hand& h) { return h.selfMingGangByCode(60); }, {"Warning!!!Too many groups!"}},
        Refusal{"tile object not held", seventeen,
                [](Hand& h) { return h.canGangFromHand(Tile::create(5)); },
                {"Warning!!!The tile 2B2 is not in hand!"}},
        Refusal{"an-gang of three", seventeen, [](Hand& h) { return h.anGangByCode(52); },
                {"Warning!!!Cannot AN-GANG tile 5T1, hand={dump}"}},
        Refusal{"hidden an-gang with three free tiles", hiddenWith(3),
                [](Hand& h) { return h.anGang(Tile::create(-2)); },
                {"Warning!!!Cannot find a quad of !HIDDEN!"}},
        Refusal{"self-ming-gang without a meld of the kind", seventeen,
                [](Hand& h) { return h.selfMingGangByCode(52); },
                {"Warning!!!getNumberOfFrozenTilesEq 5T1 == 0, is less than 3 !",
                 "Warning!!!Cannot SELF-MING-GANG tile 5T1, hand={dump}"}},
        Refusal{"self-ming-gang on a kong", kongOfEE,
                [](Hand& h) { return h.selfMingGang(Tile::create(108)); },
                {"Warning!!!Cannot find a PENG group of EE1",
                 "Warning!!!Cannot SELF-MING-GANG tile EE1, hand={dump}"}},
        Refusal{"self-ming-gang without the fourth tile", [] { return pungOf5T(false, false); },
                [](Hand& h) { return h.selfMingGang(Tile::create(55)); },
                {"Warning!!!Cannot SELF-MING-GANG tile 5T4, hand={dump}"}}));

// Winning on another seat's tile needs room for it, hence the refusal of 8T1 from seat 1 at
// measure 17. Null, missing, flower and hidden tiles are refused at measure 16, where the number
// of tiles can't be the reason.
INSTANTIATE_TEST_SUITE_P(
    Hu, HandRefusalTest,
    ::testing::Values(
        Refusal{"null", sixteen, [](Hand& h) { return h.hu(TilePtr()); },
                {"Warning!!!Try to deal a null tile for {dump}"}},
        Refusal{"code without a tile", sixteen, [](Hand& h) { return h.hu(144, 1); },
                {"Warning!!!Try to deal a null tile for {dump}"}},
        Refusal{"flower", sixteen, [](Hand& h) { return h.hu(137, 1); },
                {"Warning!!!Try to hu a flower tile for {dump}"}},
        Refusal{"hidden", sixteen, [](Hand& h) { return h.hu(-2, 1); },
                {"Warning!!!Try to hu a hidden tile !HIDDEN! for {dump}"}},
        Refusal{"another seat's tile at 17", seventeen, [](Hand& h) { return h.hu(64, 1); },
                {"Warning!!!Too many tiles in hand while hu tile 8T1, hand = {dump}"}}));

// Serves both as a reading of a hand and, in Success, as the expected difference between two
// readings. The rows fill it by position, so a change in the order of the fields would silently
// shift their numbers.
struct Counters {
    int free, melded, nTake, lastAction, groups, discards, flowers;
    static Counters of(const Hand& h) {
        // The sizes are cast because braces don't allow narrowing from size_t to int.
        return {h.getFree(),     h.getMelded(),
                h.getNTake(),    h.getLastAction(),
                int(h.getGroups().size()), int(h.getDiscards().size()),
                int(h.getFlowers().size())};
    }
};

struct Success {
    const char* what;
    std::function<HandPtr()> hand;
    std::function<bool(Hand&)> operation;
    Counters delta;       // lastAction: the value after, -1 unchanged
    int kind, countAfter;  // count of that kind after (kind -1: none checked)
    const char* lastMeld;  // debug text of the last meld, or "" when not checked
};

void PrintTo(const Success& c, std::ostream* out) { *out << c.what; }

class HandOperationTest : public ::testing::TestWithParam<Success> {};

// Runs one operation that must succeed and compares the counters as differences, so a row needn't
// know what its fixture started with.
TEST_P(HandOperationTest, ChangesTheHandAsTheOperationSays) {
    const Success& c = GetParam();
    HandPtr hand = c.hand();
    ASSERT_TRUE(hand);
    Counters before = Counters::of(*hand);
    HandLog log;
    ASSERT_TRUE(c.operation(*hand));
    // The streamed text is evaluated only when the check fails, so indexing the empty list is
    // never reached on success.
    EXPECT_TRUE(log.texts().empty()) << log.texts()[0];
    Counters after = Counters::of(*hand);
    EXPECT_EQ(c.delta.free, after.free - before.free);
    EXPECT_EQ(c.delta.melded, after.melded - before.melded);
    EXPECT_EQ(c.delta.nTake, after.nTake - before.nTake);
    // The one field that is an absolute value and not a difference: a discard leaves 1, a chow 2,
    // a pung 3 and a kong 4. Dealing and winning rows give -1 and expect the old value.
    EXPECT_EQ(c.delta.lastAction < 0 ? before.lastAction : c.delta.lastAction, after.lastAction);
    EXPECT_EQ(c.delta.groups, after.groups - before.groups);
    EXPECT_EQ(c.delta.discards, after.discards - before.discards);
    EXPECT_EQ(c.delta.flowers, after.flowers - before.flowers);
    if (c.kind >= 0) {
        EXPECT_EQ(c.countAfter, hand->getCountOfKind(c.kind));
    }
    // An empty text skips the check, which also keeps back() away from hands without melds.
    if (*c.lastMeld) {
        EXPECT_EQ(c.lastMeld, hand->getGroups().back()->toString());
    }
    // Holds for every row: no operation may bring a kind above its four copies.
    for (int kind = 0; kind < kKindCount; ++kind) EXPECT_LE(hand->getCountOfKind(kind), 4);
}

// A normal tile raises the free tiles and the take count by one. A flower goes to its own list and
// touches neither, which is why 143 is accepted at measure 17 and kind 34 stays at 0. A hidden
// draw also goes through at 17, unlike a visible deal.
INSTANTIATE_TEST_SUITE_P(
    Deal, HandOperationTest,
    ::testing::Values(
        Success{"visible deal", sixteen, deal(60), {1, 0, 1, -1, 0, 0, 0}, 15, 1, ""},
        Success{"visible draw", sixteen, draw(60), {1, 0, 1, -1, 0, 0, 0}, 15, 1, ""},
        Success{"flower", sixteen, deal(137), {0, 0, 0, -1, 0, 0, 1}, 34, 0, ""},
        Success{"flower at 17", seventeen, draw(143), {0, 0, 0, -1, 0, 0, 1}, -1, 0, ""},
        Success{"hidden deal", hidden16, deal(-2), {1, 0, 1, -1, 0, 0, 0}, -1, 0, ""},
        Success{"hidden draw", hidden16, draw(-2), {1, 0, 1, -1, 0, 0, 0}, -1, 0, ""},
        Success{"hidden draw at 17", hidden17, draw(-2), {1, 0, 1, -1, 0, 0, 0}, -1, 0, ""},
        Success{"hidden flower", hidden16, draw(136), {0, 0, 0, -1, 0, 0, 1}, 34, 0, ""}));

// Tile 4 is the only 2B, so its kind drops to 0. The hidden hand discards 40 without having known
// that code: one hidden tile goes and the discard list shows 2T1.
INSTANTIATE_TEST_SUITE_P(
    Discard, HandOperationTest,
    ::testing::Values(Success{"visible", seventeen, discard(4), {-1, 0, 0, 1, 0, 1, 0}, 1, 0, ""},
                      Success{"hidden", hidden17, discard(40), {-1, 0, 0, 1, 0, 1, 0}, 10, 0, ""},
                      Success{"ting", seventeen, [](Hand& h) { return h.discardWithTing(60); },
                              {-1, 0, 0, 1, 0, 1, 0}, 15, 0, ""}));

// A chow or pung moves two free tiles and the claimed one into a meld, so free falls by 2 and
// melded rises by 3; a kong moves three and gives -3 and +4. In the meld text, G is the index, T
// the type and F the source seat, and the digits after a tile are index, type and origin. For 4B1
// from seat 3 that reads 4B1/013. Hidden hands turn hidden tiles into named ones: claiming 4B2 as
// the middle tile yields 3B1 and 5B1.
INSTANTIATE_TEST_SUITE_P(
    Claims, HandOperationTest,
    ::testing::Values(
        Success{"dichi", sixteen, claim(&Hand::takeAndDiChi, 12, 3), {-2, 3, 1, 2, 1, 0, 0}, 3, 1,
                "{G0T1F3:2B1/010,3B1/010,4B1/013}"},
        Success{"gaochi", sixteen, claim(&Hand::takeAndGaoChi, 1, 1), {-2, 3, 1, 2, 1, 0, 0}, 0, 1,
                "{G0T3F1:1B2/031,2B1/030,3B1/030}"},
        Success{"hidden zhongchi", hidden16, claim(&Hand::takeAndZhongChi, 13, 2),
                {-2, 3, 1, 2, 1, 0, 0}, 4, 1, "{G0T2F2:3B1/020,4B2/022,5B1/020}"},
        Success{"peng", sixteen, claim(&Hand::takeAndPeng, 42, 2), {-2, 3, 1, 3, 1, 0, 0}, 10, 3,
                "{G0T4F2:2T1/040,2T2/040,2T3/042}"},
        Success{"hidden peng", hidden16, claim(&Hand::takeAndPeng, 21, 1), {-2, 3, 1, 3, 1, 0, 0}, 5,
                3, "{G0T4F1:6B1/040,6B1/040,6B2/041}"},
        Success{"other-ming-gang", sixteen, claim(&Hand::takeAndOtherMingGang, 55, 3),
                {-3, 4, 1, 4, 1, 0, 0}, 13, 4, "{G0T6F3:5T1/060,5T2/060,5T3/060,5T4/063}"},
        Success{"hidden other-ming-gang", hidden16, claim(&Hand::takeAndOtherMingGang, 55, 3),
                {-3, 4, 1, 4, 1, 0, 0}, 13, 1, "{G0T6F3:5T4/060,5T4/060,5T4/060,5T4/063}"}));

// A concealed kong takes four free tiles and adds a meld. An added kong takes one and adds none:
// the pung changes from type 4 to 6, 5T3 keeps origin 3 and the new 5T4 has origin 0. Neither
// draws a tile, so the take count stays. With pungOf5T(true, true) a hidden free tile becomes 5T4.
INSTANTIATE_TEST_SUITE_P(
    Kongs, HandOperationTest,
    ::testing::Values(
        Success{"an-gang", seventeen, [](Hand& h) { return h.anGangByCode(109); },
                {-4, 4, 0, 4, 1, 0, 0}, 27, 4, "{G0T5F0:EE1/050,EE2/050,EE3/050,EE4/050}"},
        Success{"hidden an-gang of the hidden tile", hidden17,
                [](Hand& h) { return h.anGangByCode(-2); }, {-4, 4, 0, 4, 1, 0, 0}, 27, 0,
                "{G0T5F0:!HIDDEN!/050,!HIDDEN!/050,!HIDDEN!/050,!HIDDEN!/050}"},
        Success{"hidden an-gang shown", hidden17, [](Hand& h) { return h.anGangByCode(108); },
                {-4, 4, 0, 4, 1, 0, 0}, 27, 1, "{G0T5F0:EE1/050,EE1/050,EE1/050,EE1/050}"},
        Success{"self-ming-gang", [] { return pungOf5T(false, true); },
                [](Hand& h) { return h.selfMingGangByCode(55); }, {-1, 1, 0, 4, 0, 0, 0}, 13, 4,
                "{G0T6F3:5T1/060,5T2/060,5T3/063,5T4/060}"},
        Success{"hidden self-ming-gang", [] { return pungOf5T(true, true); },
                [](Hand& h) { return h.selfMingGangByCode(55); }, {-1, 1, 0, 4, 0, 0, 0}, 13, 4,
                "{G0T6F3:5T1/060,5T2/060,5T3/063,5T4/060}"}));

// A tile won from seat 2 joins neither the free tiles nor the count of its kind, so nothing moves.
// A self-drawn tile leaves the free tiles, yet its kind still counts 1. In the hidden row, seat 0
// is the hand's own seat, which makes it a self-drawn win.
INSTANTIATE_TEST_SUITE_P(
    Hu, HandOperationTest,
    ::testing::Values(
        Success{"on a discard", sixteen, [](Hand& h) { return h.hu(60, 2); }, {0, 0, 0, -1, 0, 0, 0},
                15, 0, ""},
        Success{"self-drawn", seventeen, [](Hand& h) { return h.hu(h.getTile(60)); },
                {-1, 0, 0, -1, 0, 0, 0}, 15, 1, ""},
        Success{"self-drawn, hidden", hidden17, [](Hand& h) { return h.hu(60, 0); },
                {-1, 0, 0, -1, 0, 0, 0}, -1, 0, ""}));

// Stands outside the table because this call succeeds and logs a warning as well, while the
// table's test demands an empty log. Tile 7T2 isn't among the 16 free tiles, so none is removed,
// but it still becomes the winning tile.
TEST(HandOperations, SelfDrawnWinOnAMissingTileKeepsTheFreeCount) {
    HandPtr hand = sixteen();
    HandLog log;
    EXPECT_TRUE(hand->hu(61, 0));
    EXPECT_EQ(std::vector<std::string>{"Warning!!! cannot found zimo hutile 7T2"}, log.texts());
    EXPECT_EQ(16, hand->getFree());
    ASSERT_TRUE(hand->getWinningTile());
    EXPECT_EQ(61, hand->getWinningTile()->getCode());
}

// The pointer comparisons ask for the same object, not just an equal code. After the win hasTile
// no longer sees the tile, while findTile and getAllTiles still do.
TEST(HandOperations, WinningTileLeavesTheFreeTilesAndEndsTheTileList) {
    HandPtr hand = seventeen();
    TilePtr drawn = hand->getTile(60);
    ASSERT_TRUE(hand->hu(drawn));
    EXPECT_FALSE(hand->hasTile(60));
    EXPECT_EQ(drawn, hand->getWinningTile());
    EXPECT_EQ(drawn, hand->getAllTiles().back());
    EXPECT_EQ(drawn, hand->findTile(60));
    HandPtr other = sixteen();
    ASSERT_TRUE(other->hu(60, 2));
    EXPECT_EQ(2, other->getWinningTile()->getOrigin());
}

TEST(HandOperations, DealFilesTheTileAsAFreeTileOfTheSeat) {
    HandPtr hand = visibleHand(3, {6, 4, 5});
    EXPECT_EQ((std::vector<std::string>{"2B1", "2B2", "2B3"}), tileNames(hand->getFreeTiles()));
    // Given origin 1 and index 2 on purpose, so that the checks below prove both are overwritten:
    // with the seat, and with 7, the index of a free tile.
    TilePtr tile = Tile::create(7, makeTileFlag(1, 0, 2));
    ASSERT_TRUE(hand->dealTile(tile));
    EXPECT_EQ(3, tile->getOrigin());
    EXPECT_EQ(7, tile->getGroupIndex());
}

// The hidden hand never held a tile with code 40, so the recorded discard has to get its seat and
// free marking from the hand.
TEST(HandOperations, HiddenDiscardIsRecordedWithTheSeatsFreeFlag) {
    HandPtr hand = hiddenHand(2, 17);
    ASSERT_TRUE(hand->discardTile(40));
    const Tile& tile = *hand->getLastDiscard();
    EXPECT_EQ(40, tile.getCode());
    EXPECT_EQ(2, tile.getOrigin());
    EXPECT_EQ(0, tile.getGroupType());
    EXPECT_EQ(7, tile.getGroupIndex());
}

// Tile 4 goes to position 0 without ting and 64 to position 1 with it, so the index is 1. The
// later ting discard at position 2 must not move it. The deals in between restore measure 17,
// without which the next discard would be refused.
TEST(HandOperations, TingIndexIsTheFirstTingDiscardsPosition) {
    HandPtr hand = seventeen();
    ASSERT_TRUE(hand->discardTile(4));
    ASSERT_TRUE(hand->dealTile(Tile::create(64)));
    ASSERT_TRUE(hand->discardWithTing(64));
    EXPECT_EQ(1, hand->getTingIdx());
    ASSERT_TRUE(hand->dealTile(Tile::create(68)));
    ASSERT_TRUE(hand->discardWithTing(68));
    EXPECT_EQ(1, hand->getTingIdx());
    EXPECT_EQ(3u, hand->getDiscards().size());
}

// A kong counts as three in the measure although it has four tiles. The added tile therefore
// lowers 17 to 16, and the hand can take a replacement.
TEST(HandOperations, AddedKongLowersTheMeasureForTheReplacementDraw) {
    HandPtr hand = pungOf5T(false, true);
    ASSERT_EQ(17, hand->getMeasure());
    ASSERT_TRUE(hand->selfMingGangByCode(55));
    EXPECT_EQ(16, hand->getMeasure());
    for (const TilePtr& t : hand->getGroups()[0]->tiles()) EXPECT_EQ(TileGroup::MingGang, t->getGroupType());
    EXPECT_EQ(4, hand->getNumberOfFrozenTilesEq(Tile::create(52)));
}

TEST(HandOperations, ClaimedTileKeepsItsOriginAndTheMeldItsSource) {
    HandPtr hand = hiddenHand(0, 16);
    ASSERT_TRUE(hand->takeAndPeng(discardOf(20, 1)));
    const TileGroup& meld = *hand->getGroups()[0];
    EXPECT_EQ(1, meld.getSource());
    int fromSeat1 = 0;
    for (const TilePtr& t : meld.tiles()) {
        // Clearing the two lowest bits drops the copy number: 20 to 23 all give 20, so any copy of
        // 6B passes.
        EXPECT_EQ(20, t->getCode() & ~3);
        // Counted over the whole meld because tiles are kept in tile order, so the claimed one has
        // no fixed place.
        fromSeat1 += t->getOrigin() == 1;
    }
    EXPECT_EQ(1, fromSeat1);
}

// Without discards the result is null and not an error. Otherwise the very object getLastDiscard
// returned comes back and leaves the list.
TEST(HandOperations, PopLastDiscard) {
    HandPtr hand = seventeen();
    EXPECT_FALSE(hand->popLastDiscard());
    ASSERT_TRUE(hand->discardTile(4));
    TilePtr last = hand->getLastDiscard();
    EXPECT_EQ(last, hand->popLastDiscard());
    EXPECT_TRUE(hand->getDiscards().empty());
}

}  // namespace
