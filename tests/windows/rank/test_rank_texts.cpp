// The rank-info movie's and the ranking list's texts: money, numbers read
// from the movie, the "<items>" documents and the ranking cells.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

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
