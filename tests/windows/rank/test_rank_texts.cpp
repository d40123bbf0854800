// The rank-info movie's and the ranking list's texts: money, numbers read
// from the movie, the "<items>" documents and the ranking cells.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "RankTestHost.h"
#include "windows/rank/ChipAmount.h"
#include "windows/rank/ItemsDocument.h"
#include "windows/rank/RankTexts.h"

namespace {

TEST(ChipAmount, FourDecimalsFromOneFiveBelow) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {123.45, "123.4500"}, {1, "1.0000"},       {0.5, "0.5000"},   {0.05, "0.05000"},
        {0.0001, "0.00010"},  {0.12345, "0.1234"}, {9.99999, "9.9999"}, {0.000015, "0.00002"},
        {0.000004, "0"},      {0, "0"},            {-2.5, "2.5000"},  {1234567.0001, "1234567.0001"},
        {std::nan(""), "0"},  {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatChipAmount(c.value), c.text) << c.value;
}

TEST(ChipAmount, ChipUnitsAreExactOverSixtyFourBits) {
    const struct {
        int64_t units;
        const char* text;
    } cases[] = {
        {12345, "1.2345"},
        {500, "0.05000"},
        {1, "0.00010"},
        {0, "0"},
        {10000, "1.0000"},
        // Past 32 bits: the low half alone would read 0.00050.
        {4294967301LL, "429496.7301"},
        {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<int64_t>::min(), "922337203685477.5808"},
        {-12345, "1.2345"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatChipUnits(c.units), c.text) << c.units;
    // The same digits as the amount in money wherever a double holds them.
    for (int64_t units : {1LL, 7LL, 99LL, 500LL, 12345LL, 987654321LL})
        EXPECT_EQ(formatChipUnits(units), formatChipAmount(units * 0.0001)) << units;
}

TEST(MovieArguments, NumbersAreReadAsDecimalPrefixes) {
    const struct {
        const wchar_t* text;
        int32_t value;
    } cases[] = {
        {L"20", 20},          {L"  -5x", -5}, {L"+7", 7},  {L"abc", 0},      {L"", 0},
        {L" 12 3", 12},       {L"-", 0},      {L"0x10", 0}, {L"\t42", 42},
        {L"99999999999", std::numeric_limits<int32_t>::max()},
        {L"-99999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(readDecimalArgument(c.text), c.value) << c.text;
}

TEST(ItemsDocumentText, EveryDocumentKindWithEscapedTexts) {
    ItemsDocument empty;
    EXPECT_EQ(empty.text(), L"<items></items>");
    EXPECT_EQ(empty.getItemCount(), 0);

    ItemsDocument document;
    document.addRankingRow(-3, L"a<b", L"12");
    document.addSeriesMember(L"x&y", L"\"Gold\"");
    document.addRingPlayer(L"it's", L"1.0000");
    EXPECT_EQ(document.getItemCount(), 3);
    EXPECT_EQ(document.text(),
              L"<items><item><rank>-3</rank><nickname>a&lt;b</nickname><point>12</point></item>"
              L"<item><nickname>x&amp;y</nickname><rankInfo>&quot;Gold&quot;</rankInfo></item>"
              L"<item><nickname>it&apos;s</nickname><point>$1.0000</point></item></items>");
    // Taken from a document that is done with, the text is the same.
    const std::wstring copied = document.text();
    EXPECT_EQ(std::move(document).text(), copied);
    EXPECT_EQ(ItemsDocument().text(), L"<items></items>");
}

TEST(ItemsDocumentText, EveryTextIsOneEntryWithoutControlCharacters) {
    ItemsDocument document;
    document.addRankingRow(1, L"Cid\nLine2", L"12");
    document.addSeriesMember(L"a\tb\x01", L"Gold\r");
    document.addRingPlayer(std::wstring(300, L'n'), L"1.0000");
    EXPECT_EQ(document.text(),
              L"<items><item><rank>1</rank><nickname>Cid Line2</nickname><point>12</point></item>"
              L"<item><nickname>a b </nickname><rankInfo>Gold </rankInfo></item>"
              L"<item><nickname>" + std::wstring(300, L'n') + L"</nickname><point>$1.0000</point></item></items>");
}

// The lobby's count of rows is the server's: a window as wide as the
// integer over a count at its limit must cost the rows loaded. Each window is
// asked for many times, as the lobby's updates come, so that a walk over its
// indexes could not end within the test's time-out.
TEST(RankingRowsDocument, WindowsAtTheIntegerLimitsHoldTheLoadedRowsOnly) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    vtl::RankingRowsModel rows;
    rows.setCount(kMax);
    // Index -3 lies before the ranking and kMax on its count: never sent.
    for (int32_t index : {-3, 0, 5, kMax - 1, kMax}) {
        SafePtr<vtl::RankingRow> row(new vtl::RankingRow);
        row->setRank(static_cast<int16_t>(index % 1000 + 1));
        row->setPoints(index == 5 ? 0 : 7);
        row->setNickname(L"n" + std::to_wstring(index));
        rows.setRow(index, row);
    }
    rows.setRow(6, nullptr);  // a row the lobby holds empty
    const std::wstring first = L"<item><rank>1</rank><nickname>n0</nickname><point>7</point></item>";
    const std::wstring fifth = L"<item><rank>6</rank><nickname>n5</nickname><point>zero</point></item>";
    const std::wstring last = L"<item><rank>647</rank><nickname>n2147483646</nickname><point>7</point></item>";
    const struct {
        int32_t first, last;
        std::wstring items;
    } cases[] = {
        {0, kMax - 1, first + fifth + last},
        {kMin, kMax, first + fifth + last},
        {6, kMax, last},
        {1, 4, L""},
        {5, 6, fifth},
        {kMax, kMin, L""},
        {kMax, kMax, L""},
    };
    for (int update = 0; update < 200; ++update)
        for (const auto& c : cases) {
            const ItemsDocument document = rankingRowsDocument(rows, c.first, c.last, L"zero");
            ASSERT_EQ(document.text(), L"<items>" + c.items + L"</items>") << c.first << ".." << c.last;
        }
    // A count of none, or below, holds no row whatever is loaded.
    for (int32_t count : {0, -1, kMin}) {
        rows.setCount(count);
        EXPECT_EQ(rankingRowsDocument(rows, kMin, kMax, L"zero").getItemCount(), 0) << count;
    }
}

class RankCells : public ::testing::Test {
protected:
    ranktest::RankHost host{vtl::ActiveSession::TournamentSeat};
};

TEST_F(RankCells, PlacesAndPoints) {
    const struct {
        uint16_t value;
        const wchar_t* text;
    } numbers[] = {{1, L"1"}, {120, L"120"}, {32768, L"-32768"}, {65534, L"-2"}, {65535, L""}};
    for (const auto& c : numbers) EXPECT_EQ(formatRankNumber(c.value), c.text) << c.value;
    const struct {
        int64_t points;
        const wchar_t* text;
    } points[] = {{0, L"T620"}, {-1, L""}, {-2, L"-2"}, {990, L"990"}, {5000000000LL, L"5000000000"}};
    for (const auto& c : points) EXPECT_EQ(formatRankPoints(c.points), c.text) << c.points;
}

}  // namespace
