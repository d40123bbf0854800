/*
 * Exercises the table's buttons: which picture they choose, how mouse states move them, how they
 * blink and where they stand. A test sets a button up through its setters, calls renderPass() and
 * then reads back the drawn items and the node's place. The parameterised suites run one body over
 * a table of cases or over the button kinds. The art tests and the overlap test share
 * showPicture(), which turns a picture index into the flags and mouse states that lead to it. The
 * overlap test also draws hand tiles, flower tiles and the seat's flag, and compares their
 * rectangles with those of the button.
 */
#include <string>
#include <tuple>
#include <vector>

#include "WidgetTestSupport.h"
#include "model/Tile.h"
#include "table/layout/TableMetrics.h"
#include "table/layout/TilePositions.h"
#include "table/tiles/tblSimpleTile.h"
#include "table/widgets/SeatWidgets.h"
#include "table/widgets/tblButton1.h"
#include "table/widgets/tblButton2.h"

namespace {

using widgettest::WidgetTest;

// Counts its clicks, so a test can tell a release that clicks from a state change that does not.
class TestButton : public tblButton {
public:
    void onClick() override { ++clicks; }
    int clicks = 0;
};

// Tests recognise the item by its name alone; the 10 by 10 rectangle just gives it an extent.
ImageItem named(const std::string& name) {
    ImageItem item;
    item.imageName = name;
    item.dst = {0, 0, 10, 10};
    return item;
}

// A button with the pictures of the indexes given, named "p<index>".
void givePictures(tblButton& button, const std::vector<int>& indexes) {
    // Each picture goes in under its own index rather than at the end, so a list such as {0, 1, 2,
    // 4} leaves a hole at 3 that a case can aim for.
    for (int i : indexes) button.setPicture(i, named("p" + std::to_string(i)));
}

struct ChoiceCase {
    const char* name;
    // Also gives the count expected after drawing, so the indexes must be distinct.
    std::vector<int> pictures;
    bool enabled;
    bool highlighted;
    std::vector<int> mouse;  // states fed before drawing
    std::string drawn;       // image name drawn, "" for the empty item
};

class PictureChoice : public WidgetTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PictureChoice, DrawsThePictureOfItsState) {
    const ChoiceCase& c = GetParam();
    TestButton button;
    givePictures(button, c.pictures);
    // The mouse states come before setEnabled(), because a disabled button ignores them: the case
    // that is hovered and then disabled could not reach its hovered state in the other order.
    for (int s : c.mouse) button.setMouseState(s);
    button.setEnabled(c.enabled);
    button.setHighlight(c.highlighted ? 1 : 0);
    button.renderPass();
    // One item is drawn even when the state has no picture, so the first element can be read once
    // this has passed.
    ASSERT_EQ(images(button).size(), 1u);
    EXPECT_EQ(images(button)[0].imageName, c.drawn);
    // A lookup that inserted a default item for a missing index would still satisfy the name
    // check, but with {0, 1, 2, 4} and the highlight on, the count would grow from 4 to 5.
    EXPECT_EQ(button.pictureCount(), c.pictures.size()) << "drawing never adds a picture";
}

// By the cases below, 0 is the picture at rest, 1 pressed, 2 hovered, 3 highlighted and 4
// disabled.
const std::vector<int> kAll = {0, 1, 2, 3, 4};
// The cases fix a precedence: disabled beats hover and highlight, hover beats highlight, and
// highlight beats rest. Missing pictures are treated differently: without a hover picture the
// button falls back to picture 0, but without a highlight picture it draws the empty item.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PictureChoice,
    ::testing::Values(
        ChoiceCase{"Normal", kAll, true, false, {}, "p0"},
        ChoiceCase{"HighlightedAtRest", kAll, true, true, {}, "p3"},
        ChoiceCase{"HoveredWinsOverHighlight", kAll, true, true, {0}, "p2"},
        ChoiceCase{"Pressed", kAll, true, false, {0, 2}, "p1"},
        ChoiceCase{"DisabledEvenWhileHighlighted", kAll, false, true, {}, "p4"},
        ChoiceCase{"DisabledKeepsItsHoveredState", kAll, false, false, {0}, "p4"},
        ChoiceCase{"HoveredWithoutHoverPicture", {0}, true, false, {0}, "p0"},
        ChoiceCase{"HighlightWithoutItsPictureDrawsNothing", {0, 1, 2, 4}, true, true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, MouseStatesMoveTheButtonAndReleaseClicks) {
    TestButton button;
    givePictures(button, kAll);
    button.renderPass();
    struct Step {
        int mouse, state, clicks;
        bool dirty;
    };
    // Each row starts from the state the row before left. Mouse 0 gives state 2, mouse 2 gives
    // state 1, mouse 3 gives state 0 and a click, and mouse 4 gives state 0 without one; 1 and 7
    // change nothing. The button turns dirty just when its state changes: mouse 4 right after a
    // release finds state 0 already and leaves it clean, but after a hover it takes 2 back to 0.
    const Step steps[] = {{0, 2, 0, true},  {1, 2, 0, false}, {2, 1, 0, true}, {3, 0, 1, true},
                          {0, 2, 1, true},  {3, 0, 2, true},  {4, 0, 2, false}, {0, 2, 2, true},
                          {4, 0, 2, true},  {7, 0, 2, false}};
    for (const Step& s : steps) {
        button.setMouseState(s.mouse);
        EXPECT_EQ(button.getState(), s.state) << "after mouse state " << s.mouse;
        EXPECT_EQ(button.clicks, s.clicks) << "after mouse state " << s.mouse;
        EXPECT_EQ(button.isDirty(), s.dirty) << "after mouse state " << s.mouse;
        // Drawing clears the dirty mark, so the next row's isDirty() speaks for that row alone.
        button.renderPass();
    }
}

TEST_F(WidgetTest, DisabledButtonIgnoresTheMouse) {
    TestButton button;
    button.setMouseState(0);
    button.setEnabled(false);
    // The release (3) in this list would raise the count to 1 if it got through. State 2 is the
    // hover fed before the button was disabled.
    for (int s : {2, 3, 4, 0}) button.setMouseState(s);
    EXPECT_EQ(button.getState(), 2);
    EXPECT_EQ(button.clicks, 0);
    button.setEnabled(true);
    button.setMouseState(3);
    EXPECT_EQ(button.clicks, 1) << "a release clicks whether or not the press began here";
}

TEST_F(WidgetTest, BlinkHighlightsFrames81To240OfEachPeriod) {
    tblButton1 button(tblButton1::HU);
    tblAnimation* blink = button.getBlinkAnimation();
    ASSERT_EQ(blink, button.getBlinkAnimation()) << "made once";
    EXPECT_EQ(blink->getFrameCount(), 320);
    EXPECT_TRUE(blink->isLooping());
    blink->start();
    // Advances are relative to the frame reached so far. From 241, another 160 makes 401, which a
    // loop of 320 frames brings round to 81; 160 more gives 241 again.
    struct Frame {
        int advance;
        int highlight;
    };
    // 80, 81, 240, 241, then round the loop to 81 and 241 again.
    for (const Frame f : {Frame{80, 0}, Frame{1, 1}, Frame{159, 1}, Frame{1, 0}, Frame{160, 1},
                          Frame{160, 0}}) {
        blink->advance(f.advance);
        EXPECT_EQ(button.getHighlight(), f.highlight) << "at frame " << blink->getCurrentFrame();
    }
    blink->finish();
    EXPECT_EQ(button.getHighlight(), 0) << "a finished blink ends dark";
    EXPECT_FALSE(blink->isRunning());
}

TEST_F(WidgetTest, CopiedButtonStartsWithoutTheBlinkOfItsOriginal) {
    tblButton1 original(tblButton1::TING);
    original.getBlinkAnimation()->start();
    tblButton1 copy(original);
    // Asked before the copy's getBlinkAnimation() below, since that call makes the animation when
    // there is none yet.
    EXPECT_FALSE(copy.hasBlinkAnimation());
    EXPECT_EQ(copy.getKind(), tblButton1::TING);
    EXPECT_NE(copy.getBlinkAnimation(), original.getBlinkAnimation());
}

// Feeds the mouse and the flags that make a button draw picture `index`.
void showPicture(tblButton& button, int index) {
    // Enabling comes first because a disabled button ignores the mouse. When picture 3 is asked
    // for after picture 4, the button must be awake again before mouse state 4 can bring it to
    // rest.
    button.setEnabled(index != tblButton::PIC_DISABLED);
    button.setHighlight(index == tblButton::PIC_HIGHLIGHTED ? 1 : 0);
    // Goes back to rest without a click, so that a hover or press left by an earlier call does not
    // win over the picture wanted now.
    button.setMouseState(4);
    if (index == tblButton::PIC_HOVERED || index == tblButton::PIC_PRESSED) button.setMouseState(0);
    // Pressed is reached through hovered, so the button's state runs 0, 2, 1.
    if (index == tblButton::PIC_PRESSED) button.setMouseState(2);
}

class ButtonArt : public WidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonArt, HandButtonTakesItsFivePicturesAndPlace) {
    const int kind = GetParam();
    struct Place {
        int x, y;
    };
    // Indexed by kind. Kinds 1 and 3 share a place, while kind 4, the cancel button's, stands
    // apart at (292, 602).
    const Place places[] = {{653, 560}, {739, 560}, {567, 560}, {739, 560}, {292, 602}};
    // The art keeps its frames in another order than the button keeps its pictures: frame 1 is the
    // highlighted picture 3 and frame 3 the pressed picture 1.
    const int pictureOfFrame[] = {0, 3, 2, 1, 4};
    tblButton1 button = makeButton1(kind);
    for (int frame = 0; frame < 5; ++frame) {
        ImageItem expected;
        ASSERT_TRUE(art().getButtonDescription(kind, frame, expected));
        showPicture(button, pictureOfFrame[frame]);
        button.renderPass();
        ASSERT_EQ(images(button).size(), 1u);
        EXPECT_EQ(images(button)[0], expected) << "frame " << frame;
    }
    EXPECT_EQ(std::make_tuple(nodeOf(button).x(), nodeOf(button).y(), nodeOf(button).depth()),
              std::make_tuple(places[kind].x, places[kind].y, -113.0f));
}

// Range() leaves out its end, so kinds 0 to 4 run. A further kind would also need an entry in
// places, which is indexed by kind.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonArt, ::testing::Range(0, 5));

// The kind alone does not tell the classes apart, since makeButton1(0) and makeButton2(0) both
// have kind 0; className() does.
TEST_F(WidgetTest, CancelButtonIsKindFourOfItsOwnClass) {
    tblCancelAutoPlayButton button;
    EXPECT_EQ(button.getKind(), 4);
    EXPECT_EQ(button.className(), "tblCancelAutoPlayButton");
    EXPECT_EQ(makeButton1(0).className(), "tblButton1");
    EXPECT_EQ(makeButton2(0).className(), "tblButton2");
}

// Where pictures drawn at (x, y) lie on the table.
std::vector<ItemRect> drawnRects(const std::vector<ImageItem>& items, int x, int y) {
    std::vector<ItemRect> out;
    // Rectangles are normalised before they are moved because overlap() relies on left lying
    // before right and top above bottom.
    for (const ImageItem& item : items) out.push_back(item.dst.normalized().movedBy(x, y));
    return out;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 10 and another starting at x 10 pass.
bool overlap(const ItemRect& a, const ItemRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The blinking cancel button stands under the bottom seat's flowers and
// wind and over its hand: it covers no tile of the hand (nor one raised by
// the pointer), whatever the seat's melds, and none of eight flowers (the
// tiles laid out and the count beside the wind).
TEST_F(WidgetTest, CancelAutoPlayButtonCoversNeitherTheHandNorTheFlowers) {
    initTilePositions();
    tblCancelAutoPlayButton button;
    std::vector<ItemRect> buttonRects;
    // Each picture adds its own rectangle, since the blink and the mouse swap pictures while the
    // button stands still.
    for (int picture = 0; picture < 5; ++picture) {
        showPicture(button, picture);
        button.renderPass();
        for (const ItemRect& r : drawnRects(images(button), nodeOf(button).x(), nodeOf(button).y())) buttonRects.push_back(r);
    }
    ASSERT_EQ(buttonRects.size(), 5u);

    std::vector<std::pair<ItemRect, std::string>> others;
    // Each meld takes three slots from the hand: without melds the slots run from 0 to 16, with
    // one meld from 0 to 13.
    for (int melds = 0; melds <= kMaxTableMelds; ++melds)
        for (int slot = 0; slot <= 16 - 3 * melds; ++slot) {
            const TilePosition* at = handPosition(0, melds, slot);
            ASSERT_NE(at, nullptr);
            // y grows downwards, so a raised tile is tested at a y smaller by hoverOffset.
            for (int raised : {0, tableMetrics().hoverOffset}) {
                TileDesc desc;  // a tile object stands at its descriptor's place
                desc.value = 0;
                desc.style = STYLE_STANDING;
                tblSimpleTile tile;
                tile.setDesc(desc);
                tile.renderPass();
                for (const ItemRect& r : drawnRects(images(tile), at->x, at->y - raised))
                    others.push_back({r, "hand slot " + std::to_string(slot) + " with " + std::to_string(melds) +
                                             " melds" + (raised ? ", raised" : "")});
            }
        }
    for (int i = 0; i < kMaxTableFlowers; ++i) {
        TileDesc desc;
        desc.value = static_cast<int16_t>(kFirstFlowerCode + i);
        desc.style = STYLE_FLOWER;
        tblSimpleTile flower;
        flower.setDesc(desc);
        flower.renderPass();
        const TilePosition* at = flowerPosition(0, i);
        ASSERT_NE(at, nullptr);
        for (const ItemRect& r : drawnRects(images(flower), at->x, at->y))
            others.push_back({r, "flower tile " + std::to_string(i)});
    }
    // Unlike the tiles, which are moved to looked-up positions, the flag's items are moved by the
    // place of its own node. The highest count is set.
    tblHandFlag flowers;
    flowers.setRelativeSeat(0);
    flowers.setFlowerCount(tblHandFlag::kMaxFlowers);
    flowers.renderPass();
    for (const ItemRect& r : drawnRects(images(flowers), nodeOf(flowers).x(), nodeOf(flowers).y())) others.push_back({r, "flowers and wind"});
    // Guards the loops below, which would pass without comparing anything if nothing had been
    // gathered.
    ASSERT_GT(others.size(), 9u);

    for (const ItemRect& b : buttonRects)
        for (const auto& [r, what] : others)
            EXPECT_FALSE(overlap(b, r)) << "the button (" << b.left << "," << b.top << ")-(" << b.right << ","
                                        << b.bottom << ") over " << what << " (" << r.left << "," << r.top
                                        << ")-(" << r.right << "," << r.bottom << ")";
}

class OptionButtonArt : public WidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionButtonArt, TakesFourPicturesAndNoHighlightedOne) {
    const int kind = GetParam();
    const int xs[] = {369, 369, 369, 369, 369, 369, 369, 369, 356};
    const int ys[] = {345, 350, 381, 411, 350, 411, 372, 345, 414};
    // There are four frames and none for the highlight, so the hovered picture 2 comes from frame
    // 1 here, not from frame 2 as for the hand buttons.
    const int pictureOfFrame[] = {0, 2, 1, 4};
    tblButton2 button = makeButton2(kind);
    for (int frame = 0; frame < 4; ++frame) {
        ImageItem expected;
        ASSERT_TRUE(art().getOptionButtonDescription(kind, frame, expected));
        showPicture(button, pictureOfFrame[frame]);
        button.renderPass();
        EXPECT_EQ(images(button).at(0), expected) << "frame " << frame;
    }
    // The loop ended with the button disabled and still pressed underneath. showPicture() enables
    // it, sets the highlight and brings it to rest, so the highlight decides and finds no picture
    // 3.
    showPicture(button, tblButton::PIC_HIGHLIGHTED);
    button.renderPass();
    EXPECT_EQ(images(button).at(0).imageName, "") << "highlighted at rest: the empty item";
    EXPECT_EQ(button.pictureCount(), 4u);
    EXPECT_EQ(std::make_tuple(nodeOf(button).x(), nodeOf(button).y(), nodeOf(button).depth()),
              std::make_tuple(xs[kind], ys[kind], -113.0f));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OptionButtonArt, ::testing::Range(0, 9));

}  // namespace
