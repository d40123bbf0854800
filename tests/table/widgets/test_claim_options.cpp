/*
 * Checks what a claim option and the strip of waits show, and where they stand. An option works
 * out four tile slots from a tile code and an action code, and takes its place from the count and
 * index it is given. The strip gives a wait a tile and two labels, for its FAN and its flag, and
 * grows with the number of waits. Tests set the values, call renderPass() and then compare places,
 * pictures and label texts; an option's meld tiles are read straight after construction.
 */
#include <string>
#include <tuple>
#include <vector>

#include "WidgetTestSupport.h"
#include "model/PlayerAction.h"
#include "model/PlayerOption.h"
#include "table/widgets/tblOption.h"
#include "table/widgets/tblTingOption.h"

namespace {

using widgettest::textOf;
using widgettest::WidgetTest;

// The cast is unchecked, so the object's node must be a GDIRenderNode. Returning the three values
// as one tuple lets a single comparison cover the whole place.
std::tuple<int, int, float> placeOf(const tblObject& object) {
    const GDIRenderNode& node = *static_cast<const GDIRenderNode*>(object.node());
    return std::make_tuple(node.x(), node.y(), node.depth());
}

// The tiles an option shows, as (value, flag) pairs; -1 for none.
using Shown = std::vector<std::pair<int, int>>;

// Keeps the order of the slots and includes the empty ones, so a case also fixes in which slot a
// tile stands.
Shown shownTiles(const tblOption& option) {
    Shown out;
    for (const TileDesc& d : option.meldTiles()) out.push_back({d.value, d.flag});
    return out;
}

struct MeldCase {
    const char* name;
    int32_t action;
    uint16_t tile;
    Shown tiles;
};

class OptionTiles : public WidgetTest, public ::testing::WithParamInterface<MeldCase> {};

TEST_P(OptionTiles, ShowTheMeldTheClaimMakes) {
    const MeldCase& c = GetParam();
    tblOption option(PlayerOption(c.tile, c.action));
    EXPECT_EQ(shownTiles(option), c.tiles);
    // These fields hold for empty slots as well as for filled ones: style and origin are set, and
    // the position stays at zero.
    for (const TileDesc& d : option.meldTiles()) {
        EXPECT_EQ(d.style, STYLE_DISCARD);
        EXPECT_EQ(d.fromSeat, kFromNoSeat);
        EXPECT_EQ(std::make_tuple(d.seat, d.wallIndex, d.x, d.y, d.order), std::make_tuple(0, 0, 0, 0, 0));
    }
}

// Empty slots are not closed up. A low chow of 4 would need 4 - 8 = -4 as its first tile, so slot
// 0 stays empty while 0 and 4 keep slots 1 and 2.
const std::pair<int, int> kNone{-1, 0};
// Neighbouring ranks lie four codes apart, so a claim on 40 shows 32, 36, 40 as a low chow, 36,
// 40, 44 as a middle one and 40, 44, 48 as a high one. In a chow the claimed tile has flag 0 and
// the other two have flag 1. A pung or kong repeats the claimed code itself, so 77 stays 77; only
// the concealed kong flags three of its four tiles. Code 132 is still a tile, but 136 and 140
// beyond it give empty slots.
INSTANTIATE_TEST_SUITE_P(
    Claims, OptionTiles,
    ::testing::Values(
        MeldCase{"LowChow", PAT_DICHI, 40, {{32, 1}, {36, 1}, {40, 0}, kNone}},
        MeldCase{"MiddleChow", PAT_ZHONGCHI, 40, {{36, 1}, {40, 0}, {44, 1}, kNone}},
        MeldCase{"HighChow", PAT_GAOCHI, 40, {{40, 0}, {44, 1}, {48, 1}, kNone}},
        MeldCase{"Pung", PAT_PENG, 77, {{77, 0}, {77, 0}, {77, 0}, kNone}},
        MeldCase{"KongOfOwnPung", PAT_SELF_MINGGANG, 9, {{9, 0}, {9, 0}, {9, 0}, {9, 0}}},
        MeldCase{"KongOfADiscard", PAT_OTHER_MINGGANG, 9, {{9, 0}, {9, 0}, {9, 0}, {9, 0}}},
        MeldCase{"ConcealedKong", PAT_ANGANG, 120, {{120, 1}, {120, 1}, {120, 1}, {120, 0}}},
        MeldCase{"OtherCode", PAT_HU, 40, {kNone, kNone, kNone, kNone}},
        MeldCase{"ChowBelowTheFirstTile", PAT_DICHI, 4, {kNone, {0, 1}, {4, 0}, kNone}},
        MeldCase{"ChowPastTheHonours", PAT_GAOCHI, 132, {{132, 0}, kNone, kNone, kNone}},
        MeldCase{"FlowerIsNoMeld", PAT_PENG, 140, {kNone, kNone, kNone, kNone}},
        MeldCase{"CodeOutOfRange", PAT_ZHONGCHI, 60000, {kNone, kNone, kNone, kNone}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, OptionDrawsBackgroundLabelAndTiles) {
    struct Case {
        int32_t action;
        int labelFrame;
        int rowY;
    };
    // A chow uses label frame 0, a pung frame 1 and both kongs frame 2. The kongs also start their
    // row 6 lower, at 25.
    for (const Case c : {Case{PAT_ZHONGCHI, 0, 19}, Case{PAT_PENG, 1, 19}, Case{PAT_ANGANG, 2, 25},
                         Case{PAT_OTHER_MINGGANG, 2, 25}}) {
        tblOption option(PlayerOption(40, c.action));
        option.renderPass();
        ImageItem label = picture(15, 1, c.labelFrame, "3D_01T");
        // The label's depth is one less than that of its picture, while the background keeps its
        // own. The comparison also fixes the order, background first.
        label.depth -= 1.0f;
        EXPECT_EQ(images(option), (std::vector<ImageItem>{picture(15, 2, 0, "3D_01T"), label}))
            << c.action;
        const bool kong = c.action != PAT_ZHONGCHI && c.action != PAT_PENG;
        for (int i = 0; i < 4; ++i) {
            tblSimpleTile& t = option.tile(i);
            EXPECT_EQ(t.getParentObject(), &option);
            EXPECT_EQ(t.isVisible(), i < 3 || kong) << c.action << " tile " << i;
            if (!t.isVisible()) continue;
            // The first three tiles stand at x 75, 111 and 147. The fourth lies over the middle
            // one: same x 111, 15 higher and one less in depth, so a kong with its row at 25 has
            // it at y 10.
            EXPECT_EQ(placeOf(t), i < 3 ? std::make_tuple(75 + 36 * i, c.rowY, -1.0f)
                                        : std::make_tuple(111, c.rowY - 15, -2.0f))
                << c.action << " tile " << i;
            EXPECT_FALSE(t.isDirty()) << "drawn with the option";
        }
    }
}

TEST_F(WidgetTest, OptionOfAnotherCodeShowsNoTiles) {
    tblOption option(PlayerOption(40, PAT_DISCARD_TILE));
    option.renderPass();
    EXPECT_EQ(images(option).size(), 2u) << "background and label";
    // The lambda is called on the spot, because the expected label is a picture with its depth
    // changed, and it captures this to reach picture(). An action that is neither chow, pung nor
    // kong gets label frame 0, the same as a chow.
    EXPECT_EQ(images(option)[1], [this] {
        ImageItem label = picture(15, 1, 0, "3D_01T");
        label.depth -= 1.0f;
        return label;
    }());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(option.tile(i).isVisible());
}

TEST_F(WidgetTest, HoveredOptionKeepsItsOnePicture) {
    tblOption option(PlayerOption(40, PAT_PENG));
    // Mouse state 0 is a hover, which would switch to a hover picture if the option had one; the
    // background must stay frame 0.
    option.setMouseState(0);
    option.renderPass();
    EXPECT_EQ(images(option).at(0), picture(15, 2, 0, "3D_01T"));
}

TEST_F(WidgetTest, OptionsStandByTheirCountAndIndex) {
    struct Place {
        int count, index, x, y;
    };
    // The lower row is at y 508 and the upper one at 419, with columns 193 apart at x 173 and 366.
    // Three options put index 0 alone above a pair, and four fill both rows. With five, index 2
    // takes a third column at 366 + 193 = 559, with its y between the two rows.
    const Place places[] = {{1, 0, 326, 508}, {2, 0, 173, 508}, {2, 1, 366, 508}, {3, 0, 270, 419},
                            {3, 1, 173, 508}, {3, 2, 366, 508}, {4, 0, 173, 419}, {4, 1, 366, 419},
                            {4, 2, 173, 508}, {4, 3, 366, 508}, {5, 0, 173, 419}, {5, 1, 366, 419},
                            {5, 2, 559, 464}, {5, 3, 173, 508}, {5, 4, 366, 508}};
    for (const Place& p : places) {
        tblOption option(PlayerOption(40, PAT_PENG));
        option.setCount(p.count);
        option.setIndex(p.index);
        option.renderPass();
        EXPECT_EQ(placeOf(option), std::make_tuple(p.x, p.y, -109.0f)) << p.count << "/" << p.index;
    }
    // A count without a layout, or an index outside 0 to count - 1, leaves the node at the origin
    // with depth 0 instead of at a neighbour's place.
    for (const auto& [count, index] : {std::pair{6, 0}, std::pair{0, 0}, std::pair{2, 2}, std::pair{3, -1}}) {
        tblOption option(PlayerOption(40, PAT_PENG));
        option.setCount(count);
        option.setIndex(index);
        option.renderPass();
        EXPECT_EQ(placeOf(option), std::make_tuple(0, 0, 0.0f)) << "no place for " << count << "/" << index;
    }
}

TEST_F(WidgetTest, TingStripFitsItsWaits) {
    struct Case {
        std::vector<uint16_t> waits;
        int middle, x;
    };
    // The strip keeps one middle piece even without waits. Its left edge moves left as it grows,
    // from x 269 with no waits to 16 with eight.
    for (const Case& c : {Case{{4, 8}, 3, 206}, Case{{0, 4, 8, 12, 16, 20, 24, 28}, 10, 16},
                          Case{{}, 1, 269}, Case{{5}, 2, 238}}) {
        tblTingOption strip;
        // Only the number of waits matters here, so flags and FAN are filled with constants of the
        // same length.
        strip.setOptions(c.waits, std::vector<uint8_t>(c.waits.size(), 1),
                         std::vector<int16_t>(c.waits.size(), 2));
        strip.renderPass();
        EXPECT_EQ(tblTingOption::middlePieces(c.waits.size()), c.middle);
        EXPECT_EQ(placeOf(strip), std::make_tuple(c.x, 507, -109.0f)) << c.waits.size() << " waits";
        std::vector<ImageItem> expected{picture(15, 3, 0, "3D_01T")};
        // Pieces are 62 wide and the left end takes the first place, so counting starts at 1. With
        // two waits the middle pieces stand at 62, 124 and 186, and the right end at 248.
        for (int k = 1; k <= c.middle; ++k) {
            ImageItem middle = picture(15, 3, 1, "3D_01T");
            middle.dst = middle.dst.movedBy(62 * k, 0);
            expected.push_back(middle);
        }
        ImageItem end = picture(15, 3, 2, "3D_01T");
        end.dst = end.dst.movedBy(62 * (c.middle + 1), 0);
        expected.push_back(end);
        EXPECT_EQ(images(strip), expected) << c.waits.size() << " waits";
    }
}

TEST_F(WidgetTest, TingStripShowsEachWaitWithItsFanAndCount) {
    // The two texts are set here so that the label strings can be written out in full below.
    host.resources->texts = {{501, L" FAN"}, {502, L" left"}};
    tblTingOption strip;
    // The lists run in parallel: wait 0 is tile 9 with flag 2 and FAN 12. Code 137 is a flower,
    // and the last wait takes a flag of 255 and a negative FAN.
    strip.setOptions({9, 137, 100}, {2, 1, 255}, {12, 5, -1});
    strip.renderPass();
    for (int i = 0; i < 3; ++i) {
        tblSimpleTile& t = strip.tile(i);
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.getParentObject(), &strip);
        EXPECT_EQ(placeOf(t), std::make_tuple(75 + 76 * i, 19, -1.0f));
        const TileDesc& d = t.getDesc();
        // The tile's own flag stays 0 for each wait; the flags given to setOptions() appear in the
        // labels only.
        EXPECT_EQ(std::make_tuple(int(d.value), d.style, d.fromSeat, d.flag, d.seat),
                  std::make_tuple(int(std::vector<uint16_t>{9, 137, 100}[i]), 3, 4, 0, 0));
    }
    EXPECT_FALSE(strip.hasLabel(2) || strip.hasLabel(3)) << "a flower wait has no labels";
    struct Label {
        int key;
        std::wstring text;
        int x, y;
    };
    // Wait i has its FAN under key 2 * i and its flag under 2 * i + 1, so wait 2 uses keys 4 and
    // 5. Numbers are padded to three places, and x moves by 76 a wait: 105 + 2 * 76 = 257.
    for (const Label& l : {Label{0, L" 12 FAN", 105, 35}, Label{1, L"  2 left", 105, 20},
                           Label{4, L" -1 FAN", 257, 35}, Label{5, L"255 left", 257, 20}}) {
        tblTextObj& label = strip.label(l.key);
        EXPECT_EQ(label.item().text, l.text);
        EXPECT_EQ(label.item().fontName, "bsimsun");
        EXPECT_EQ(label.item().colour, 0x32506Eu);
        EXPECT_TRUE(label.isVisible());
        EXPECT_EQ(placeOf(label), std::make_tuple(l.x, l.y, -1.0f)) << "label " << l.key;
    }
}

TEST_F(WidgetTest, FewerWaitsHideTheRest) {
    tblTingOption strip;
    strip.setOptions({0, 4, 8}, {1, 1, 1}, {1, 1, 1});
    strip.renderPass();
    strip.setOptions({12}, {1}, {1});
    strip.renderPass();
    EXPECT_TRUE(strip.tile(0).isVisible());
    EXPECT_EQ(strip.tile(0).getDesc().value, 12);
    // Tiles and labels of the longer list are hidden, not removed, so they can still be asked for
    // here. Tile 0 is used again with its new code.
    for (int i : {1, 2}) EXPECT_FALSE(strip.tile(i).isVisible()) << "tile " << i;
    for (int key : {2, 3, 4, 5}) EXPECT_FALSE(strip.label(key).isVisible()) << "label " << key;
    EXPECT_TRUE(strip.label(0).isVisible() && strip.label(1).isVisible());
}

// Every wait is shown; a flag or FAN that a shorter list lacks counts as 0.
TEST_F(WidgetTest, ShortFlagOrFanListsGiveZeroForWhatTheyLack) {
    host.resources->texts = {{501, L" FAN"}, {502, L" left"}};
    struct Case {
        std::vector<uint8_t> flags;
        std::vector<int16_t> fan;
        std::vector<std::wstring> labels;  // by key: FAN of wait 0, flag of wait 0, ...
    };
    // In the first case wait 2 has FAN 5 but no flag, which gives "  5 FAN" and "  0 left", and
    // wait 3 lacks both. The number of waits decides how many are shown, whatever the length of
    // the other lists.
    for (const Case& c : {Case{{1, 2}, {3, 4, 5}, {L"  3 FAN", L"  1 left", L"  4 FAN", L"  2 left",
                                                 L"  5 FAN", L"  0 left", L"  0 FAN", L"  0 left"}},
                          Case{{}, {}, {L"  0 FAN", L"  0 left", L"  0 FAN", L"  0 left", L"  0 FAN",
                                        L"  0 left", L"  0 FAN", L"  0 left"}}}) {
        tblTingOption strip;
        strip.setOptions({0, 4, 8, 12}, c.flags, c.fan);
        EXPECT_EQ(strip.shownCount(), 4u);
        strip.renderPass();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(strip.hasTile(i)) << "wait " << i << " of " << c.flags.size() << " flags";
            EXPECT_TRUE(strip.tile(i).isVisible());
            EXPECT_EQ(strip.tile(i).getDesc().value, 4 * i);
        }
        for (int key = 0; key < 8; ++key) {
            ASSERT_TRUE(strip.hasLabel(key)) << "label " << key;
            EXPECT_EQ(strip.label(key).item().text, c.labels[key]) << "label " << key;
            EXPECT_TRUE(strip.label(key).isVisible());
        }
        EXPECT_EQ(placeOf(strip), std::make_tuple(143, 507, -109.0f)) << "laid out for four waits";
    }
}

TEST_F(WidgetTest, TingStripSkipsAWaitThatIsNoTile) {
    tblTingOption strip;
    // Code 500 makes neither a tile nor labels, and the wait before it is shown as usual.
    strip.setOptions({4, 500}, {1, 1}, {1, 1});
    strip.renderPass();
    EXPECT_TRUE(strip.tile(0).isVisible());
    EXPECT_FALSE(strip.hasTile(1));
    EXPECT_FALSE(strip.hasLabel(2) || strip.hasLabel(3));
}

}  // namespace
