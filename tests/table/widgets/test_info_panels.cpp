/*
 * Checks the text panels of the table: the seat back, the tournament panel, two waiting panels and
 * the player's profile. A test fills a panel, renders it and compares the node's place and
 * pictures, with expectLines() looking at the text objects that hang from the panel. Other checks
 * follow a panel over several passes: when it turns dirty, when it counts as shown and which text
 * an empty value leaves standing. The panels are made without a table view, so the profile has no
 * movie to appear in.
 */
#include <string>
#include <tuple>
#include <vector>

#include "WidgetTestSupport.h"
#include "table/widgets/InfoPanels.h"
#include "table/widgets/tblPlayerInfo2.h"
#include "vtl/Log.h"

namespace {

using widgettest::textOf;
using widgettest::WidgetTest;

std::tuple<int, int, float> placeOf(const GDIRenderNode& node) {
    return std::make_tuple(node.x(), node.y(), node.depth());
}

// A line of a panel: its text, where it stands and its look.
struct Line {
    std::wstring text;
    int x, y;
};

// Colour and depth are shared by the lines of a panel. The ASSERT on the sizes keeps expected[i]
// within bounds, but it returns from this helper only, so the calling test goes on.
void expectLines(tblObject& panel, std::vector<tblTextObj*> lines, const std::vector<Line>& expected,
                 uint32_t colour, float depth = -1.0f) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const tblTextObj& line = *lines[i];
        EXPECT_EQ(line.item().text, expected[i].text) << "line " << i + 1;
        EXPECT_EQ(line.item().fontName, "simsun") << "line " << i + 1;
        EXPECT_EQ(line.item().colour, colour) << "line " << i + 1;
        EXPECT_EQ(line.getParentObject(), &panel) << "line " << i + 1;
        const GDIRenderNode& node = *static_cast<const GDIRenderNode*>(line.node());
        EXPECT_EQ(placeOf(node), std::make_tuple(expected[i].x, expected[i].y, depth)) << "line " << i + 1;
        // The item above only proves that the text was set; one text in the node proves that it
        // was drawn too.
        EXPECT_EQ(node.texts().size(), 1u) << "line " << i + 1 << " is drawn";
    }
}

// N has to be given, as in linesOf<2>(back), while Panel is deduced. The pointers refer to the
// panel's own lines, so the panel must outlive them.
template <size_t N, class Panel>
std::vector<tblTextObj*> linesOf(Panel& panel) {
    std::vector<tblTextObj*> lines;
    for (size_t i = 0; i < N; ++i) lines.push_back(&panel.line(static_cast<int>(i)));
    return lines;
}

TEST_F(WidgetTest, SeatBackShowsTheWindsAndItsTwoLines) {
    tblBack back;
    back.setFrames(1, 2);
    back.setName(L"1200");
    back.setInfo(L"$1");
    back.renderPass();

    tblRectObj& background = back.background();
    EXPECT_EQ(background.getParentObject(), nullptr) << "a top-level node of its own";
    EXPECT_EQ(placeOf(nodeOf(background)), std::make_tuple(6, 3, 5.0f));
    EXPECT_EQ(images(background), std::vector<ImageItem>{picture(15, 32, 0, "3D_01T")});

    // The two frames given to setFrames() become two pictures, moved to x offsets 14 and 44 and
    // lowered in depth by 101.
    ImageItem wind1 = picture(15, 7, 1, "3D_01"), wind2 = picture(15, 7, 2, "3D_01");
    wind1.depth -= 101.0f;
    wind1.dst = wind1.dst.movedBy(14, 8);
    wind2.depth -= 101.0f;
    wind2.dst = wind2.dst.movedBy(44, 8);
    EXPECT_EQ(images(back), (std::vector<ImageItem>{wind1, wind2}));
    expectLines(back, linesOf<2>(back), {{L"1200", 35, 30}, {L"$1", 35, 50}}, 0x76B4CC, -101.0f);

    // Starts from a clean panel. Setting the same frames and name again leaves it clean, while
    // setInfo() marks it dirty even though the text is the same, so the order of these calls
    // matters to the two checks.
    back.renderPass();
    back.setFrames(1, 2);
    back.setName(L"1200");
    EXPECT_FALSE(back.isDirty()) << "the builder's values mark it only when they change";
    back.setInfo(L"$1");
    EXPECT_TRUE(back.isDirty());
}

TEST_F(WidgetTest, TournamentPanelShowsItsEightLines) {
    tblTourInfo panel;
    panel.setInfo(L"Spring Cup", L"stage", 12, 0);
    panel.renderPass();
    EXPECT_EQ(placeOf(nodeOf(panel)), std::make_tuple(248, 197, -101.0f));
    EXPECT_EQ(images(panel), std::vector<ImageItem>{picture(15, 35, 0, "3D_02T")});
    expectLines(panel, linesOf<8>(panel),
                {{textOf(503), 85, 45},
                 {textOf(504), 85, 65},
                 {textOf(510), 85, 85},
                 {textOf(511), 85, 104},
                 {L"Spring Cup", 155, 45},
                 {L"stage", 155, 65},
                 {L"12", 155, 85},
                 {textOf(433), 155, 104}},
                0xFFF0B9);
    // The roles are swapped: the third argument, -1, now gives text 433, and the fourth, 3, is
    // written as a number.
    panel.setInfo(L"", L"", -1, 3);
    panel.renderPass();
    EXPECT_EQ(panel.line(6).item().text, textOf(433));
    EXPECT_EQ(panel.line(7).item().text, L"3");
}

TEST_F(WidgetTest, TournamentPanelRecordsItsVisibilityOnEveryPass) {
    vtl::LogCapture log;
    tblTourInfo panel;
    panel.renderPass();
    EXPECT_TRUE(panel.isShown());
    panel.setVisible(false);
    panel.renderPass();
    EXPECT_FALSE(panel.isShown());
    panel.setVisible(true);
    panel.renderPass();
    // Only the next pass sets the shown mark again, so isShown() has to be read before rendering.
    panel.setInfo(L"a", L"b", 1, 1);
    EXPECT_FALSE(panel.isShown()) << "new figures make the panel tell the movie again";
    // Checked while the resources are still present, so that the message found at the end must
    // come from the pass without them.
    EXPECT_FALSE(log.contains("Cannot find the resource of mahjong!"));
    host.present = false;
    panel.renderPass();
    EXPECT_TRUE(panel.isShown()) << "without the module's resources the visibility is still kept";
    EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!"));
}

struct WaitingCase {
    const char* name;
    bool money;
    int64_t amount;
    std::wstring shown;
};

class WaitingList : public WidgetTest, public ::testing::WithParamInterface<WaitingCase> {};

TEST_P(WaitingList, ShowsTheAmountAsMoneyOrWhole) {
    const WaitingCase& c = GetParam();
    tblWaitingInfo panel;
    panel.setMoney(c.money);
    panel.setInfo(L"Table 5", c.amount, 7, 42);
    panel.renderPass();
    EXPECT_EQ(placeOf(nodeOf(panel)), std::make_tuple(282, 231, 5.0f));
    EXPECT_EQ(images(panel), std::vector<ImageItem>{picture(15, 29, 0, "3D_02T")});
    expectLines(panel, linesOf<4>(panel),
                {{L"Table 5", 90, 27}, {c.shown, 90, 49}, {L"7", 90, 69}, {L"42" + textOf(434), 90, 92}},
                0xEFDE8D);
}

// Money is counted in ten-thousandths and written with two decimals: 2500 becomes $0.25 and
// 5000000000 becomes $500000.00. The large amount exceeds 32 bits; cut to them it would read
// 705032704.
INSTANTIATE_TEST_SUITE_P(
    Amounts, WaitingList,
    ::testing::Values(WaitingCase{"Money", true, 2500, L"$0.25"},
                      WaitingCase{"Whole", false, 2500, L"2500"},
                      WaitingCase{"WholeBeyond32Bits", false, 5000000000LL, L"5000000000"},
                      WaitingCase{"MoneyBeyond32Bits", true, 5000000000LL, L"$500000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, TournamentWaitingKeepsTheLastPrizeWhenNoneComes) {
    tblTWaitingInfo panel;
    panel.setInfo(L"Spring Cup", L"1st: 100", 32, 7);
    panel.renderPass();
    EXPECT_EQ(placeOf(nodeOf(panel)), std::make_tuple(282, 236, 5.0f));
    EXPECT_EQ(images(panel), std::vector<ImageItem>{picture(15, 34, 0, "3D_02T")});
    expectLines(panel, linesOf<4>(panel),
                {{L"Spring Cup", 90, 25}, {L"1st: 100", 90, 48}, {L"32", 90, 69}, {L"7", 90, 92}},
                0xEFDE8D);
    // The empty prize leaves the earlier line standing, while the name, given in the same call, is
    // replaced.
    panel.setInfo(L"Autumn Cup", L"", 16, 3);
    panel.renderPass();
    EXPECT_EQ(panel.line(0).item().text, L"Autumn Cup");
    EXPECT_EQ(panel.line(1).item().text, L"1st: 100");
    EXPECT_EQ(nodeOf(panel.line(1)).texts().size(), 1u) << "still shown";
}

struct AmountCase {
    const char* name;
    int64_t amount;
    // Handed to setProfileFlag(). When it is true, money has no effect on a positive amount.
    bool integer;
    bool money;
    std::wstring argument;
};

class ProfileAmount : public WidgetTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(ProfileAmount, WritesTheFifthArgument) {
    const AmountCase& c = GetParam();
    tblPlayerInfo2 panel;
    panel.setAmount(c.amount);
    panel.setProfileFlag(c.integer);
    panel.setMoney(c.money);
    EXPECT_EQ(panel.amountArgument(), c.argument);
}

// A negative amount gives an empty argument even with both flags set, whereas zero is written as
// 0. With the integer flag only the low 32 bits count, so 2^32 + 7 becomes 7 and no dollar sign
// appears although money is set.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ProfileAmount,
    ::testing::Values(AmountCase{"Negative", -5, true, true, L""},
                      AmountCase{"IntegerKeepsLow32Bits", (int64_t{1} << 32) + 7, true, true, L"7"},
                      AmountCase{"Money", 2500, false, true, L"$0.25"},
                      AmountCase{"Whole64Bits", 5000000000LL, false, false, L"5000000000"},
                      AmountCase{"Zero", 0, false, false, L"0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, ProfileWithoutATableKeepsItsModeAndShowsNothing) {
    tblPlayerInfo2 panel;
    EXPECT_EQ(panel.getStatus(), 1);
    panel.setMode(3);
    EXPECT_EQ(panel.getStatus(), 1) << "the mode changes only while the table window exists";
    // Without a table the profile does not count as shown after a pass, unlike the tournament
    // panel, which keeps its visibility even then.
    panel.renderPass();
    EXPECT_FALSE(panel.isShown());
    EXPECT_TRUE(images(panel).empty() && texts(panel).empty());
}

}  // namespace
