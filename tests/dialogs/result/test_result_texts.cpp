// What the result and score detail movies are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BalanceLines.h"
#include "dialogs/result/record/AmountFormats.h"
#include "dialogs/result/record/ResultArguments.h"
#include "dialogs/result/scoredetail/ScoreDetailTexts.h"
#include "vtl/Text.h"

namespace {

using Texts = std::vector<std::wstring>;

BalanceInfo withTotals(std::vector<int64_t> totals, bool money, int32_t mySeat = 0) {
    BalanceInfo record;
    record.money = money;
    record.mySeat = mySeat;
    // There are four names, so totals must not hold more than four entries; a fifth would read
    // past the array.
    const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
    for (size_t seat = 0; seat < totals.size(); ++seat)
        record.lines.push_back(balanceLine(static_cast<uint8_t>(seat), names[seat], totals[seat]));
    return record;
}

// Only id 12 has a name. Any other id gives an empty text, which lets a test see what happens to
// an unknown fan.
std::wstring fanName(uint16_t id) { return id == 12 ? L"Pure" : std::wstring(); }

Texts arguments(const BalanceInfo& record) { return resultDataArguments(record, fanName, L" fan"); }

TEST(ResultArguments, AWonHand) {
    // With mySeat 1 the row lists begin at bob and wrap round to ann.
    BalanceInfo record = withTotals({-30, 50, -20, 0}, false, 1);
    record.setSummary(0, L"bob", L"ann", 2, 1);
    record.fireTile = 84;
    // The second member of a group decides where its tiles go: 1 makes it a meld, written with
    // semicolons between groups, and 0 adds its tiles to the one comma-separated hand list. Only
    // the tile number from pack is written, not the low byte.
    record.tileGroups = {
        {{BalanceTileGroup::pack(0, 3), BalanceTileGroup::pack(1, 3), BalanceTileGroup::pack(2, 3)}, 1},
        {{BalanceTileGroup::pack(8, 1), BalanceTileGroup::pack(9, 1), BalanceTileGroup::pack(10, 1)}, 1},
        {{BalanceTileGroup::pack(40, 1), BalanceTileGroup::pack(44, 1)}, 0},
        {{BalanceTileGroup::pack(84, 0)}, 0},
    };
    record.flowers = {136, 141};
    // Fan 99 has no name but keeps its empty entry, so the names "Pure," still match "8 fan,2 fan"
    // one to one.
    record.fans = {BalanceFan{12, 8, {}}, BalanceFan{99, 2, {}}};
    record.patternFan = 8;
    record.extraFan = 2;
    record.actualAnte = -4;
    record.rake = 5;
    record.base = 100;
    record.roundAmount = -900;
    record.resultNumber = 9876543210LL;
    // The movie reads these by position, so their order matters. The ante keeps its minus while
    // the round amount of -900 loses it, and the result number goes beyond 32 bits.
    const Texts expected = {
        L"0", L"84", L"bob", L"ann", L"40,44,84", L"0,1,2;8,9,10", L"136,141", L"Pure,",
        L"8 fan,2 fan", L"8", L"2", L"-4", L"bob\ncy\ndee\nann", L"+50\n-20\n0\n-30", L"1\n2\n3\n0",
        L"+5", L"100", L"900", L"9876543210",
    };
    EXPECT_EQ(expected, arguments(record));
}

TEST(ResultArguments, ADrawnGame) {
    BalanceInfo record = withTotals({0, -3, 12, 0}, false);
    record.tileGroups = {{{BalanceTileGroup::pack(5, 0), BalanceTileGroup::pack(6, 0)}, 0}};
    const Texts args = arguments(record);
    // The number of arguments stays 19 without a winner. Empty texts hold the places, so later
    // arguments do not shift.
    ASSERT_EQ(19u, args.size());
    EXPECT_EQ(L"2", args[0]);
    EXPECT_EQ(L"255", args[1]);
    EXPECT_EQ(L"", args[2]);
    EXPECT_EQ(L"", args[3]);
    EXPECT_EQ(L"5,6", args[4]);
    EXPECT_EQ(L"", args[5]);  // no melds
    EXPECT_EQ(L"", args[6]);
    EXPECT_EQ(L"", args[7]);
    EXPECT_EQ(L"", args[8]);
    EXPECT_EQ(L"0\n-3\n+12\n0", args[13]);
}

TEST(ResultArguments, MoneyRowsStartAtTheUsersSeat) {
    BalanceInfo record = withTotals({15000, -5000, -10000, 0}, true, 1);
    const Texts args = arguments(record);
    // The result rows show money with two decimals, 15000 as $1.50, but a zero stays a bare 0.
    EXPECT_EQ(L"-$0.50\n-$1.00\n0\n+$1.50", args[13]);
    EXPECT_EQ(L"1\n2\n3\n0", args[14]);
    EXPECT_EQ(L"bob\ncy\ndee\nann", args[12]);
}

TEST(ResultArguments, RowsAreFoundByTheirPosition) {
    BalanceInfo record = withTotals({7, 8, 9, 10}, false);
    for (size_t i = 0; i < 4; ++i) record.lines[i].position = static_cast<uint8_t>((i + 1) % 4);
    const Texts args = arguments(record);
    EXPECT_EQ(L"1\n2\n3\n0", args[14]);
    EXPECT_EQ(L"ann\nbob\ncy\ndee", args[12]);
    EXPECT_EQ(L"+7\n+8\n+9\n+10", args[13]);
}

TEST(ResultArguments, ResultsAreWrittenFromTheWholeTotal) {
    // The low 32 bits alone would read 5. As money the whole value is 429496.7301 dollars, cut to
    // two decimals.
    const int64_t big = (int64_t{1} << 32) + 5;
    EXPECT_EQ(L"+4294967301\n-4294967301", arguments(withTotals({big, -big}, false))[13]);
    EXPECT_EQ(L"+$429496.73\n-$429496.73", arguments(withTotals({big, -big}, true))[13]);
}

TEST(ResultArguments, FiguresOfTheHandWithoutTheirSign) {
    // The rake has a plus in front even at zero and when it is stored as negative. Base and round
    // amount are written without any sign, in whole dollars for money, so 20000 reads $2.
    const struct {
        bool money;
        int64_t rake, base, round;
        const wchar_t *rakeText, *baseText, *roundText;
    } cases[] = {
        {true, 1234, 20000, 150000, L"+$0.12", L"$2", L"$15"},
        {true, -1234, -20000, 0, L"+$0.12", L"$2", L"$0"},
        {false, -7, -40, 300, L"+7", L"40", L"300"},
        {false, 0, 0, 0, L"+0", L"0", L"0"},
    };
    for (const auto& c : cases) {
        BalanceInfo record = withTotals({0}, c.money);
        record.rake = c.rake;
        record.base = c.base;
        record.roundAmount = c.round;
        record.actualAnte = 25000;  // never as money
        const Texts args = arguments(record);
        EXPECT_EQ(c.rakeText, args[15]);
        EXPECT_EQ(c.baseText, args[16]);
        EXPECT_EQ(c.roundText, args[17]);
        EXPECT_EQ(L"25000", args[11]);
    }
}

// Names from the server, each one row whatever it holds.
const std::wstring kLongName(300, L'n');
// Every line break, tab or separator is replaced by exactly one space, so "x" followed by three of
// them gives three spaces. The 300-character name checks that nothing is cut off.
const struct HostileName {
    std::wstring name, shown;
} kHostileNames[] = {
    {L"Cid\nLine2", L"Cid Line2"}, {L"a\rb", L"a b"},     {L"a\tb", L"a b"},
    {L"x\r\n\u2028y\x85", L"x   y "}, {kLongName, kLongName},
};

// Breaks stand between rows, so there is one more row than breaks, and an empty text counts as one
// row.
size_t rowsOf(const std::wstring& joined) { return std::count(joined.begin(), joined.end(), L'\n') + 1; }

TEST(ResultArguments, EveryNameIsOneRow) {
    for (const HostileName& c : kHostileNames) {
        BalanceInfo record = withTotals({-30, 50, -20, 0}, false);
        record.lines[1].name = c.name;
        record.setSummary(0, c.name, L"ann\n", 2, 1);
        const Texts args = arguments(record);
        EXPECT_EQ(L"ann\n" + c.shown + L"\ncy\ndee", args[12]) << vtl::toAnsi(c.name);
        // Names and amounts are parallel lists. One extra break in a name would set every later
        // name against the wrong amount.
        EXPECT_EQ(rowsOf(args[13]), rowsOf(args[12]));
        EXPECT_EQ(c.shown, args[2]);
        EXPECT_EQ(L"ann ", args[3]);
    }
}

TEST(ResultArguments, EveryFanNameIsOneEntry) {
    BalanceInfo record = withTotals({0}, false);
    record.fans = {BalanceFan{1, 8, {}}, BalanceFan{2, 2, {}}};
    // The fan list is separated by commas, so a comma inside a name has to become a space too.
    // With the space already after it that makes two, and the trailing break makes the last one.
    const auto names = [](uint16_t id) { return id == 1 ? std::wstring(L"Pure, Straight\n") : L"Mixed"; };
    const Texts args = resultDataArguments(record, names, L" fan");
    EXPECT_EQ(L"Pure  Straight ,Mixed", args[7]);
    EXPECT_EQ(L"8 fan,2 fan", args[8]);
}

TEST(ResultArguments, NoLinesNoRows) {
    const Texts args = arguments(BalanceInfo());
    // No lines give empty texts, not a run of bare line breaks.
    EXPECT_EQ(L"", args[12]);
    EXPECT_EQ(L"", args[13]);
    EXPECT_EQ(L"", args[14]);
}

// The score detail.

TEST(ScoreDetail, CellFormats) {
    // Zero money reads $0.00 here, while the result rows write 0. The sign follows the stored
    // amount and not the rounded text, so 1 reads +$0.00.
    const struct {
        bool money;
        int64_t amount;
        const wchar_t* text;
    } cases[] = {
        {false, 80, L"+80"},      {false, 0, L"0"},         {false, -26, L"-26"},
        {true, 0, L"$0.00"},      {true, 15000, L"+$1.50"}, {true, -5000, L"-$0.50"},
        {true, 1, L"+$0.00"},     {false, int64_t{1} << 40, L"+1099511627776"},
    };
    for (const auto& c : cases) {
        BalanceInfo record;
        record.money = c.money;
        EXPECT_EQ(c.text, formatAmount(&record, c.amount)) << c.amount;
    }
    // Without a record it is not known whether the amount is points or money, so the cell stays
    // empty.
    EXPECT_EQ(L"", formatAmount(nullptr, 5));
}

TEST(ScoreDetail, APointsRow) {
    BalanceInfo record = withTotals({100, -100, 0, 0}, false);
    record.lines[0].scores = {80, 20, 0, 0, 0, 0};
    record.lines[0].extra1 = 3;
    record.lines[0].extra2 = -4;
    record.lines[0].extra3 = 0;
    const Texts args = scoreDetailArguments(record);
    ASSERT_EQ(6u, args.size());
    // Arguments 0 and 1 are the rake's share and the rake; 2 to 5 are the four rows. A row has 11
    // cells: the name, six scores, three extras and the total.
    EXPECT_EQ(L"ann\n+80\n+20\n0\n0\n0\n0\n+3\n-4\n0\n+100", args[2]);
    // The cells are numbered 0 to 10, so 11 is past the end and gives an empty text.
    EXPECT_EQ(L"", detailCellText(&record, 0, 11));
    EXPECT_EQ(L"", detailCellText(nullptr, 0, 0));
}

TEST(ScoreDetail, RakeAndItsShare) {
    // The share is rounded to a whole percent, 0.126 to 13%, and padded to three digits so that
    // the figures line up.
    const struct {
        bool money;
        float ratio;
        int64_t rake;
        const wchar_t *share, *rakeText;
    } cases[] = {
        {false, 0.05f, 5, L"  5%", L"+5"},   {true, 0.0f, 1234, L"  0%", L"+0.12"},
        {true, 1.0f, -5000, L"100%", L"+-0.50"}, {false, 0.126f, 0, L" 13%", L"+0"},
    };
    for (const auto& c : cases) {
        // The record has no lines: share and rake are read from the record itself.
        BalanceInfo record = withTotals({}, c.money);
        record.rakeRatio = c.ratio;
        record.rake = c.rake;
        const Texts args = scoreDetailArguments(record);
        EXPECT_EQ(c.share, args[0]);
        EXPECT_EQ(c.rakeText, args[1]);
    }
}

TEST(ScoreDetail, EmptySeatsAndMissingRowsGiveEmptyCells) {
    BalanceInfo record = withTotals({1, 2, 3, 4}, false);
    // Clearing the name blanks the whole row, although this seat still has a total of 3.
    record.lines[2].name.clear();
    const Texts args = scoreDetailArguments(record);
    // Ten breaks separate 11 empty cells, so a blank row keeps its full shape. Rows past the last
    // line look the same.
    EXPECT_EQ(std::wstring(10, L'\n'), args[4]);
    EXPECT_EQ(L"bob", detailCellText(&record, 1, 0));
    BalanceInfo twoLines = withTotals({1, 2}, false);
    EXPECT_EQ(std::wstring(10, L'\n'), scoreDetailArguments(twoLines)[4]);
    EXPECT_EQ(std::wstring(10, L'\n'), scoreDetailArguments(BalanceInfo())[2]);
}

TEST(ScoreDetail, EveryNameIsOneCell) {
    for (const HostileName& c : kHostileNames) {
        BalanceInfo record = withTotals({100, -100, 0, 0}, false);
        record.lines[0].name = c.name;
        const Texts args = scoreDetailArguments(record);
        // Cells are told apart only by breaks, so one left in a name would push every figure after
        // it down a cell.
        EXPECT_EQ(11u, rowsOf(args[2])) << vtl::toAnsi(c.name);
        EXPECT_EQ(c.shown + L"\n0\n0\n0\n0\n0\n0\n0\n0\n0\n+100", args[2]);
    }
}

TEST(ScoreDetail, TheFirstRowIsTheUsersSeatFoundByPosition) {
    BalanceInfo record = withTotals({1, 2, 3, 4}, true, 0);
    for (size_t i = 0; i < 4; ++i) record.lines[i].position = static_cast<uint8_t>((i + 1) % 4);
    EXPECT_EQ(L"ann", detailCellText(&record, 0, 0));
    EXPECT_EQ(L"+$0.00", detailCellText(&record, 0, 10));
    EXPECT_EQ(L"dee", detailCellText(&record, 3, 0));
}

TEST(AmountFormats, Pieces) {
    // The size of INT64_MIN is 2^63, one more than an int64_t can hold, so negating it as a signed
    // value would overflow.
    EXPECT_EQ(L"9223372036854775808", absoluteDecimal(INT64_MIN));
    EXPECT_EQ(L"5", absoluteDecimal(-5));
    // The second argument is the number of decimals, and the third is the text used for an amount
    // of zero.
    EXPECT_EQ(L"+$0.1234", signedDollars(1234, 4, L"0"));
    EXPECT_EQ(L"-$1.0000", signedDollars(-10000, 4, L"0"));
    EXPECT_EQ(L"0", signedDollars(0, 4, L"0"));
    EXPECT_EQ(L"$3", absoluteDollars(-30000, 0));
}

}  // namespace
