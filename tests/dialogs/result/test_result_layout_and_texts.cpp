// Where the drawn result windows put things, what they write, and the
// result window's title.
#include <gtest/gtest.h>

#include <string>

#include "BalanceLines.h"
#include "WindowsTestHost.h"
#include "dialogs/result/bitmaps/ResultLayout.h"
#include "dialogs/result/gdi/GdiResultTexts.h"
#include "dialogs/result/window/ResultTitle.h"
#include "model/GameOverRecord.h"

namespace {

TEST(ResultLayout, FixedPositions) {
    EXPECT_EQ(wxPoint(16, 31), ResultLayout::huMarkPos());
    EXPECT_EQ(wxPoint(65, 32), ResultLayout::winTilePos());
    EXPECT_EQ(wxPoint(116, 32), ResultLayout::flowerPos());
    EXPECT_EQ(wxPoint(17, 77), ResultLayout::handPos());
    EXPECT_EQ(4, ResultLayout::groupGap());
    EXPECT_EQ(wxPoint(220, 120), ResultLayout::summaryPos1());
    EXPECT_EQ(wxPoint(22, 120), ResultLayout::summaryPos2());
    EXPECT_EQ(wxPoint(112, 119), ResultLayout::summaryPos3());
    EXPECT_EQ(wxPoint(22, 227), ResultLayout::summaryPos4());
    EXPECT_EQ(wxPoint(129, 227), ResultLayout::summaryPos5());
}

TEST(ResultLayout, RowsOneToFour) {
    using RowFunction = void (*)(int, wxPoint&);
    // The steps between rows are uneven, for example 25, 25 and 24 on the right, so each row is
    // checked against its own number and not against a fixed spacing.
    const struct {
        RowFunction position;
        wxPoint rows[4];
    } cases[] = {
        {ResultLayout::rowPosRight, {{203, 260}, {203, 285}, {203, 310}, {203, 334}}},
        {ResultLayout::rowPosMiddle, {{50, 259}, {50, 285}, {50, 311}, {50, 336}}},
        {ResultLayout::rowPosLeft, {{24, 259}, {24, 285}, {24, 311}, {24, 336}}},
        {ResultLayout::addMarkPos, {{222, 258}, {222, 283}, {222, 308}, {222, 332}}},
    };
    for (const auto& c : cases) {
        for (int row = 1; row <= 4; ++row) {
            // No row lies at (-1, -1), so a function that fails to write its point is caught.
            wxPoint at(-1, -1);
            c.position(row, at);
            EXPECT_EQ(c.rows[row - 1], at) << row;
        }
        for (int row : {0, 5, -1}) {
            // A row outside 1 to 4 must not touch the caller's point, so whatever the caller put
            // there stays in force.
            wxPoint at(7, 9);
            c.position(row, at);
            EXPECT_EQ(wxPoint(7, 9), at) << "row " << row << " leaves it";
        }
    }
    EXPECT_EQ(ResultLayout::addMarkPos3(), wxPoint(222, 308));
}

TEST(ResultLayout, FansStandInTwoColumns) {
    // Odd numbers stand in the left column and even ones in the right, and each pair moves down 24
    // pixels. Fan 9 is in row (9 - 1) / 2 = 4, so its name is at y = 1 + 4 x 24 = 97.
    const struct {
        int k;
        wxPoint name, value;
    } cases[] = {{1, {4, 1}, {111, 2}}, {2, {202, 1}, {290, 2}}, {3, {4, 25}, {111, 26}},
                 {4, {202, 25}, {290, 26}}, {9, {4, 97}, {111, 98}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, ResultLayout::fanNamePos(c.k)) << c.k;
        EXPECT_EQ(c.value, ResultLayout::fanValuePos(c.k)) << c.k;
    }
    // The height counts whole rows: five fans need three rows, 3 x 24 = 72, the same as six.
    EXPECT_EQ(72, ResultLayout::fanListHeight(5));
    EXPECT_EQ(72, ResultLayout::fanListHeight(6));
    EXPECT_EQ(0, ResultLayout::fanListHeight(0));
}

TEST(GdiResultTexts, AmountsRakeLossAndFan) {
    BalanceInfo points, money;
    money.money = true;
    const int64_t big = (int64_t{1} << 32) + 1;
    // Money is held in ten-thousandths of a dollar and written here with all four decimals, so
    // 15000 reads $1.5000. Zero is a bare 0 in both kinds of record, without sign or dollar mark.
    const struct {
        const BalanceInfo* record;
        int64_t amount;
        const wchar_t* text;
    } cases[] = {
        {&points, 12, L"+12"},       {&points, 0, L"0"},          {&points, -3, L"-3"},
        {&points, big, L"+4294967297"}, {&money, 15000, L"+$1.5000"}, {&money, 0, L"0"},
        {&money, -5000, L"-$0.5000"}, {&money, -big, L"-$429496.7297"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, gdiAmountText(*c.record, c.amount)) << c.amount;

    points.rake = -5;
    money.rake = 1234;
    // The rake is written as its size behind a fixed plus, so -5 reads +5.
    EXPECT_EQ(L"+5", gdiRakeText(points));
    EXPECT_EQ(L"+$0.1234", gdiRakeText(money));
    // A loss of 0 gives no suffix at all, not even empty brackets.
    EXPECT_EQ(L"", gdiLossSuffix(L"lost ", 0));
    EXPECT_EQ(L" (lost 33.33%)", gdiLossSuffix(L"lost ", 33.333f));
    points.patternFan = 8;
    points.extraFan = 2;
    EXPECT_EQ(L"8 + 2", gdiFanText(points));
    // The rate is in hundredths of a percent, so 2500 is 25%. One digit is padded with a space to
    // keep the width.
    EXPECT_EQ(L"25%", gdiRateText(2500));
    EXPECT_EQ(L" 5%", gdiRateText(500));
}

// Texts of our own for the title's pieces.
class TitleTest : public ::testing::Test {
protected:
    TitleTest() {
        // Each row is a text number, a tab and the text. The marked texts make it visible in the
        // title which number was used where.
        folder.write("strings.txt",
                     "629\t<629>\n630\t<630>\n631\t<631>\n708\tE\n709\tS\n710\tW\n711\tN\n");
        host.setFolder("mahjong", folder.path());
    }
    // Members are destroyed in reverse order, so the folder declared first outlives the host that
    // was pointed at it.
    windowstest::TempFolder folder;
    windowstest::ModuleFolders host;
};

TEST_F(TitleTest, FromTheSessionOfTheGameOverRecord) {
    GameOverRecord record;
    // Without a record, or with one that has no session, only the closing text 631 is left.
    EXPECT_EQ(L"<631>", resultWindowTitle(nullptr));
    EXPECT_EQ(L"<631>", resultWindowTitle(&record));
    SafePtr<SessionInfo> session(new SessionInfo);
    session->sessionText = L"Table 5";
    session->GameID = 9001;
    // The two winds come from the low four bits of the round: the upper pair picks the first, the
    // lower pair the second. 0x6 is 1 x 4 + 2, so S then W. In 0xFF the bits above those four are
    // ignored and both pairs are 3, N.
    const struct {
        uint8_t round;
        const wchar_t* title;
    } cases[] = {
        {0x6, L"Table 5  S<629>W<630>9001)<631>"},
        {0x0, L"Table 5  E<629>E<630>9001)<631>"},
        {0xFF, L"Table 5  N<629>N<630>9001)<631>"},
    };
    for (const auto& c : cases) {
        session->RoundNo = c.round;
        record.setSessionInfo(session);
        EXPECT_EQ(c.title, resultWindowTitle(&record)) << int(c.round);
    }
    // A table's name from the server stays on the title's one line.
    session->sessionText = L"Table\n5\t";
    session->RoundNo = 0;
    record.setSessionInfo(session);
    // Three spaces follow the 5: one replaces the tab, and two are the title's usual gap before
    // the wind.
    EXPECT_EQ(L"Table 5   E<629>E<630>9001)<631>", resultWindowTitle(&record));
}

}  // namespace
