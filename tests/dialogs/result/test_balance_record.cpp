// The result record's queries and the score table of every mode.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "BalanceLines.h"
#include "dialogs/result/record/BalanceInfo.h"

namespace {


// Four named seats at positions 0..3 with the given totals.
BalanceInfo fourSeats(std::array<int64_t, 4> totals = {0, 0, 0, 0}) {
    BalanceInfo record;
    const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
    // Each line's position equals its index here, so the tests can use one number both for a seat
    // and for its place in lines.
    for (int seat = 0; seat < 4; ++seat)
        record.lines.push_back(balanceLine(static_cast<uint8_t>(seat), names[seat], totals[seat]));
    return record;
}

// A hand won by `winner` (seat) fed by `payer`, with the coefficients
// seeded into every line as the record building does.
BalanceInfo wonHand(uint8_t mode, int winner, int payer, int64_t unit,
                    std::vector<int64_t> coefficients, std::vector<uint8_t> payDetail) {
    BalanceInfo record = fourSeats();
    // The summary counts seats from 1 and keeps 0 for "none", while the tests count from 0, hence
    // the + 1 on both.
    record.setSummary(mode, L"w", L"p", static_cast<uint8_t>(winner + 1),
                      static_cast<uint8_t>(payer + 1));
    record.scoreUnit = unit;
    record.payDetail = std::move(payDetail);
    // Every line gets the same seeds, not just the winner's. The inner loop stops at the shorter
    // of the two lists, so a test may name only the columns it cares about.
    for (BalanceLine& each : record.lines)
        for (size_t k = 0; k < coefficients.size() && k < each.scores.size(); ++k)
            each.scores[k] = coefficients[k];
    return record;
}

// Column k of the four lines, seat 0 first.
using Column = std::array<int64_t, 4>;
Column column(const BalanceInfo& record, int k) {
    Column values{};
    // The index is not checked, so the record must hold at least four lines. A test that shortens
    // the list has to read its lines directly.
    for (size_t i = 0; i < 4; ++i) values[i] = record.lines[i].scores[k];
    return values;
}

// A function call is needed because the macros would split a bare braced list at its commas;
// commas inside parentheses are left alone.
Column seats(int64_t a, int64_t b, int64_t c, int64_t d) { return {a, b, c, d}; }

TEST(BalanceRecord, ANewRecordIsEmpty) {
    BalanceInfo record;
    EXPECT_EQ(BalanceInfo::NoWinner, record.mode);
    EXPECT_EQ(255, record.fireTile);
    EXPECT_TRUE(record.lines.empty());
    EXPECT_EQ(0, record.playerCount());
    EXPECT_EQ(255, record.seatAt(1));
    EXPECT_EQ(L"", record.nameOfSeat(0));
    EXPECT_EQ(0, record.amountOfSeat(0));
    EXPECT_EQ(0.0f, record.lossPercent(0));
    EXPECT_EQ(0, record.winner);
    EXPECT_EQ(0, record.payer);
    EXPECT_FALSE(record.money);
}

TEST(BalanceRecord, SummaryIsStoredAsGiven) {
    BalanceInfo record;
    record.setSummary(1, L"ann", L"bob", 3, 4);
    EXPECT_EQ(1, record.mode);
    EXPECT_EQ(L"ann", record.winnerName);
    EXPECT_EQ(L"bob", record.payerName);
    EXPECT_EQ(3, record.winner);
    EXPECT_EQ(4, record.payer);
}

TEST(BalanceRecord, RowsStartAtTheReferenceSeatAndWalkOn) {
    BalanceInfo record;
    // Positions 10 to 13 differ from the indexes 0 to 3, so a seatAt that returned the index would
    // fail.
    for (uint8_t position : {10, 11, 12, 13}) record.lines.push_back(balanceLine(position, L"x", 0));
    // Row k reads the line at mySeat + k - 1, wrapped round the end: with mySeat 2 the indexes are
    // 2, 3, 0, 1, giving 12, 13, 10, 11. A mySeat of -1 counts as 0, while 4, one past the last
    // line, gives 255 for every row.
    const struct {
        int32_t mySeat;
        std::array<uint8_t, 4> rows;
    } cases[] = {
        {2, {12, 13, 10, 11}}, {-1, {10, 11, 12, 13}}, {0, {10, 11, 12, 13}},
        {3, {13, 10, 11, 12}}, {4, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        record.mySeat = c.mySeat;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.rows[k - 1], record.seatAt(k)) << c.mySeat << " " << k;
        EXPECT_EQ(255, record.seatAt(0));
        EXPECT_EQ(255, record.seatAt(5));
    }
}

TEST(BalanceRecord, FewerLinesThanRowsGiveNoSeatPastTheWrap) {
    BalanceInfo record;
    record.lines = {balanceLine(7, L"a", 0), balanceLine(8, L"b", 0)};
    // From index 1 the four rows ask for 1, 2, 3 and 4. Taking the line count off once turns these
    // into 1, 0, 1 and 2, so the third row repeats the first. A full modulo would wrongly find a
    // line for the fourth.
    record.mySeat = 1;
    EXPECT_EQ(8, record.seatAt(1));
    EXPECT_EQ(7, record.seatAt(2));
    EXPECT_EQ(8, record.seatAt(3));
    EXPECT_EQ(255, record.seatAt(4));  // index 4 is past the two lines even after the wrap
}

TEST(BalanceRecord, NamesAndAmountsComeFromTheFirstLineOfAPosition) {
    BalanceInfo record;
    record.lines = {balanceLine(1, L"", 0), balanceLine(2, L"first", 40), balanceLine(2, L"second", 50)};
    EXPECT_EQ(L"first", record.nameOfSeat(2));
    EXPECT_EQ(40, record.amountOfSeat(2));
    EXPECT_EQ(L"", record.nameOfSeat(3));
    EXPECT_EQ(0, record.amountOfSeat(3));
    // There are three lines but the count is 2: the line with an empty name is not a player, and
    // the two that share position 2 both count.
    EXPECT_EQ(2, record.playerCount());
}

TEST(BalanceRecord, AmountOfSeatKeepsTheLowBitsAndTheTotalAllOfThem) {
    BalanceInfo record;
    const int64_t big = (int64_t{1} << 32) + 7;
    record.lines = {balanceLine(0, L"a", big), balanceLine(1, L"b", int64_t{3000000000})};
    EXPECT_EQ(7, record.amountOfSeat(0));
    // The 32-bit amount wraps: 3000000000 - 2^32 = -1294967296. Callers that need the real figure
    // have to use totalOfSeat.
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(3000000000u)), record.amountOfSeat(1));
    EXPECT_EQ(big, record.totalOfSeat(0));
    EXPECT_EQ(int64_t{3000000000}, record.totalOfSeat(1));
}

TEST(BalanceRecord, LossIsAShareOfAllWinnings) {
    // The divisor is the sum of the positive totals, here 300, so a loss of 100 is 33.33 percent.
    // Winners, seats at zero and positions without a line report 0.
    BalanceInfo record = fourSeats(seats(300, -100, -200, 0));
    EXPECT_NEAR(33.33f, record.lossPercent(1), 0.01f);
    EXPECT_NEAR(66.67f, record.lossPercent(2), 0.01f);
    EXPECT_EQ(0.0f, record.lossPercent(0));
    EXPECT_EQ(0.0f, record.lossPercent(3));
    EXPECT_EQ(0.0f, record.lossPercent(9));
    // With no positive total the divisor would be zero, so the answer is 0 even for the seat that
    // lost 5.
    BalanceInfo nobodyWon = fourSeats(seats(0, -5, 0, 0));
    EXPECT_EQ(0.0f, nobodyWon.lossPercent(1));
}

TEST(BalanceRecord, LossOfWinningsBeyondTheLimitIsAShareOfTheWholeSum) {
    // The two winnings add up to 2^64 - 2, which no int64_t can hold; a wrapped sum would be -2
    // and spoil the share. Each loser carries half of the true sum.
    const BalanceInfo record = fourSeats({INT64_MAX, INT64_MAX, -INT64_MAX, -INT64_MAX});
    EXPECT_FLOAT_EQ(50.0f, record.lossPercent(2));
    EXPECT_FLOAT_EQ(50.0f, record.lossPercent(3));
}

TEST(BalanceRecord, CopiesOfTheLists) {
    BalanceInfo record;
    record.flowers = {136, 140};
    record.fans = {BalanceFan{12, 8, {1, 2}}};
    record.tileGroups = {BalanceTileGroup{{BalanceTileGroup::pack(5, 1)}, 1}};
    std::vector<uint8_t> flowers = record.getFlowers();
    flowers.push_back(1);
    EXPECT_EQ(2u, record.getFlowers().size());
    ASSERT_EQ(1u, record.getFans().size());
    EXPECT_EQ(12, record.getFans()[0].id);
    ASSERT_EQ(1u, record.getTileGroups().size());
    // pack puts its first argument in the high byte and its second in the low one, so 5 and 1
    // become 0x0501.
    EXPECT_EQ(0x0501, record.getTileGroups()[0].tiles[0]);
}

// The score table.

TEST(ScoreTable, SelfDrawnSplitsAndNamedColumns) {
    // The winner's cell is unit x coefficient / 240, so 2400 x 8 / 240 = 80. The entry 255 splits
    // a self-drawn column over the three others, each paying 19200 / 720; entry 1 makes seat 1 pay
    // the whole 20. Because every share is truncated by itself, a split column need not sum to
    // zero: 80 against 78.
    BalanceInfo record = wonHand(1, 0, 0, 2400, {8, 2, 0, 0, 0, 0}, {255, 1, 255, 255, 255, 255});
    record.computeScores();
    EXPECT_EQ(seats(80, -26, -26, -26), column(record, 0));  // 19200 / 720 truncated
    EXPECT_EQ(seats(20, -20, 0, 0), column(record, 1));
    for (int k = 2; k < 6; ++k) EXPECT_EQ(Column{}, column(record, k)) << k;
}

TEST(ScoreTable, DiscardWinChargesTheFeederOrTheNamedSeat) {
    // Entry 2 names the winner's own seat, which in a discard win means that the feeder, seat 0,
    // pays 480 x 3 / 240 = 6. Entry 3 names another seat, and that one pays instead of the feeder.
    BalanceInfo record = wonHand(0, 2, 0, 480, {3, 1, 0, 0, 0, 0}, {2, 3, 255, 255, 255, 255});
    record.lines[1].scores = {9, 9, 9, 9, 9, 9};  // seeds of another line are overwritten
    record.computeScores();
    EXPECT_EQ(seats(-6, 0, 6, 0), column(record, 0));
    EXPECT_EQ(seats(0, 0, 2, -2), column(record, 1));
    for (int k = 2; k < 6; ++k) EXPECT_EQ(Column{}, column(record, k)) << k;
}

TEST(ScoreTable, AColumnWithoutAPayerChargesNobody) {
    // 255 in a discard win, a value that is no seat, and a missing entry.
    const struct {
        uint8_t mode;
        std::vector<uint8_t> payDetail;
    } cases[] = {
        {0, {255}}, {0, {9}}, {0, {}}, {1, {9}}, {1, {}}, {1, {4}},
    };
    for (const auto& c : cases) {
        BalanceInfo record = wonHand(c.mode, 1, c.mode == 1 ? 1 : 3, 480, {5}, c.payDetail);
        record.computeScores();
        EXPECT_EQ(seats(0, 10, 0, 0), column(record, 0)) << int(c.mode) << " " << c.payDetail.size();
    }
}

TEST(ScoreTable, NoWinnerClearsEverything) {
    // The record is first filled like a won hand, with seeds, rake and a winner's total, so that
    // the zeros below must come from computeScores and not from an untouched record.
    BalanceInfo record = wonHand(2, 0, 0, 480, {5, 5, 5, 5, 5, 5}, {255, 255, 255, 255, 255, 255});
    record.rake = 25;
    record.lines[0].total = 475;
    record.setSummary(2, L"", L"", 0, 0);
    record.computeScores();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Column{}, column(record, k));
    EXPECT_EQ(0.0f, record.rakeRatio);
}

TEST(ScoreTable, RakeRatio) {
    // The ratio is rake / (rake + winner's total): 25 / (25 + 475) = 0.05. It is 0 when the total
    // is 0 and also when the sum is 0, as with -100 and 100, which avoids a division by zero. A
    // negative sum is still divided: 10 / -10 = -1.
    const struct {
        int64_t rake, total;
        float ratio;
    } cases[] = {{25, 475, 0.05f}, {25, 0, 0.0f}, {0, 100, 0.0f}, {-100, 100, 0.0f}, {10, -20, -1.0f}};
    for (const auto& c : cases) {
        BalanceInfo record = wonHand(0, 1, 2, 240, {1}, {1});
        record.rake = c.rake;
        record.lines[1].total = c.total;
        record.computeScores();
        EXPECT_FLOAT_EQ(c.ratio, record.rakeRatio) << c.rake << " " << c.total;
    }
}

TEST(ScoreTable, ANegativeUnitSwapsTheSignsAndTruncatesTowardZero) {
    BalanceInfo record = wonHand(0, 0, 1, -250, {1}, {0});
    record.computeScores();
    // -250 / 240 is about -1.04 and becomes -1; rounding down would give -2.
    EXPECT_EQ(seats(-1, 1, 0, 0), column(record, 0));
}

TEST(ScoreTable, ASplitColumnChargesEveryOtherLineByTheNamedPlayers) {
    BalanceInfo record = wonHand(1, 0, 0, 480, {3}, {255});
    record.lines[3].name.clear();  // three named players: B x c / 480 each
    record.computeScores();
    // Three named players, the winner among them, leave two payers, so the share is 1440 / (240 x
    // 2) = 3. The unnamed seat 3 is charged as well, because names only set the divisor.
    EXPECT_EQ(seats(6, -3, -3, -3), column(record, 0));
}

TEST(ScoreTable, ASplitColumnWithoutOtherPlayersChargesNobody) {
    // One name leaves no other player to divide by, and no name would make the divisor negative.
    // The winner's 6 is written in both cases, even when the winner's line has no name.
    for (int named : {0, 1}) {
        BalanceInfo record = wonHand(1, 0, 0, 480, {3}, {255});
        for (int i = named; i < 4; ++i) record.lines[i].name.clear();
        record.computeScores();
        EXPECT_EQ(seats(6, 0, 0, 0), column(record, 0)) << named;
    }
}

TEST(ScoreTable, CoefficientsAreReadAsTheirAbsoluteValue) {
    // A unit of 240 cancels the divisor, so the cells show the coefficient exactly as it was read.
    BalanceInfo record = wonHand(0, 0, 1, 240, {-7, 0x10005}, {0, 0});
    record.computeScores();
    EXPECT_EQ(seats(7, -7, 0, 0), column(record, 0));
    EXPECT_EQ(seats(5, -5, 0, 0), column(record, 1));  // low 16 bits
}

// Units and coefficients at the ends of their range: every column is the
// whole quotient kept within 64 bits, and a payer pays what the winner gets.
TEST(ScoreTable, AmountsBeyondTheLimitStopAtIt) {
    BalanceInfo discard = wonHand(0, 0, 1, INT64_MIN, {255, 1}, {0, 2});
    discard.computeScores();
    // The quotient lies below INT64_MIN and stops there. Its negation, 2^63, does not fit either,
    // so the payer's cell stops at INT64_MAX.
    EXPECT_EQ(seats(INT64_MIN, INT64_MAX, 0, 0), column(discard, 0));
    EXPECT_EQ(seats(INT64_MIN / 240, 0, -(INT64_MIN / 240), 0), column(discard, 1));

    BalanceInfo selfDrawn = wonHand(1, 0, 0, INT64_MAX, {255, 240}, {255, 1});
    selfDrawn.computeScores();
    // The unit times 255 is beyond the range; each share of it over 720 is not.
    const int64_t share = -3266610929719399764;
    EXPECT_EQ(seats(INT64_MAX, share, share, share), column(selfDrawn, 0));
    EXPECT_EQ(seats(INT64_MAX, -INT64_MAX, 0, 0), column(selfDrawn, 1));
}

TEST(ScoreTable, TheLowestSeededCoefficientIsReadAsItsLowBits) {
    // The absolute value is taken before the cut to 16 signed bits, so a coefficient can still
    // come out negative.
    BalanceInfo record = wonHand(0, 0, 1, 240, {INT64_MIN, INT64_MIN + 3}, {0, 0});
    record.computeScores();
    EXPECT_EQ(seats(0, 0, 0, 0), column(record, 0));  // 2^63 has no low bits
    EXPECT_EQ(seats(-3, 3, 0, 0), column(record, 1));  // 2^63 - 3: low bits 0xFFFD, read as -3
}

TEST(ScoreTable, AWinnerWithoutALineClearsTheColumns) {
    BalanceInfo record = wonHand(0, 0, 1, 240, {4}, {0});
    // The mode still says a hand was won, but winner 0 points to no line and the seeds must not
    // stay behind as scores.
    record.winner = 0;
    record.computeScores();
    EXPECT_EQ(Column{}, column(record, 0));
    BalanceInfo shortRecord = wonHand(1, 3, 3, 240, {4}, {255});
    // The winner sits at seat 3, so cutting the list to two lines removes the winner's line.
    shortRecord.lines.resize(2);
    shortRecord.computeScores();
    EXPECT_EQ(0, shortRecord.lines[0].scores[0]);
}

TEST(ScoreTable, AnotherModeKeepsItsColumns) {
    BalanceInfo record = wonHand(7, 0, 1, 240, {4}, {0});
    record.computeScores();
    // A mode the table does not handle leaves the seeds in place, unlike a game without a winner,
    // which zeroes them.
    EXPECT_EQ(seats(4, 4, 4, 4), column(record, 0));
}

}  // namespace
