#include <string>
#include <tuple>
#include <vector>

#include "WidgetTestSupport.h"
#include "table/widgets/tblButton1.h"
#include "table/widgets/tblButton2.h"

namespace {

using widgettest::WidgetTest;

class TestButton : public tblButton {
public:
    void onClick() override { ++clicks; }
    int clicks = 0;
};

ImageItem named(const std::string& name) {
    ImageItem item;
    item.imageName = name;
    item.dst = {0, 0, 10, 10};
    return item;
}

// A button with the pictures of the indexes given, named "p<index>".
void givePictures(tblButton& button, const std::vector<int>& indexes) {
    for (int i : indexes) button.setPicture(i, named("p" + std::to_string(i)));
}

struct ChoiceCase {
    const char* name;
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
    for (int s : c.mouse) button.setMouseState(s);
    button.setEnabled(c.enabled);
    button.setHighlight(c.highlighted ? 1 : 0);
    button.renderPass();
    ASSERT_EQ(images(button).size(), 1u);
    EXPECT_EQ(images(button)[0].imageName, c.drawn);
    EXPECT_EQ(button.pictureCount(), c.pictures.size()) << "drawing never adds a picture";
}

const std::vector<int> kAll = {0, 1, 2, 3, 4};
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
    const Step steps[] = {{0, 2, 0, true},  {1, 2, 0, false}, {2, 1, 0, true}, {3, 0, 1, true},
                          {0, 2, 1, true},  {3, 0, 2, true},  {4, 0, 2, false}, {0, 2, 2, true},
                          {4, 0, 2, true},  {7, 0, 2, false}};
    for (const Step& s : steps) {
        button.setMouseState(s.mouse);
        EXPECT_EQ(button.getState(), s.state) << "after mouse state " << s.mouse;
        EXPECT_EQ(button.clicks, s.clicks) << "after mouse state " << s.mouse;
        EXPECT_EQ(button.isDirty(), s.dirty) << "after mouse state " << s.mouse;
        button.renderPass();
    }
}

TEST_F(WidgetTest, DisabledButtonIgnoresTheMouse) {
    TestButton button;
    button.setMouseState(0);
    button.setEnabled(false);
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
    EXPECT_FALSE(copy.hasBlinkAnimation());
    EXPECT_EQ(copy.getKind(), tblButton1::TING);
    EXPECT_NE(copy.getBlinkAnimation(), original.getBlinkAnimation());
}

// Feeds the mouse and the flags that make a button draw picture `index`.
void showPicture(tblButton& button, int index) {
    button.setEnabled(index != tblButton::PIC_DISABLED);
    button.setHighlight(index == tblButton::PIC_HIGHLIGHTED ? 1 : 0);
    button.setMouseState(4);
    if (index == tblButton::PIC_HOVERED || index == tblButton::PIC_PRESSED) button.setMouseState(0);
    if (index == tblButton::PIC_PRESSED) button.setMouseState(2);
}

class ButtonArt : public WidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonArt, HandButtonTakesItsFivePicturesAndPlace) {
    const int kind = GetParam();
    struct Place {
        int x, y;
    };
    const Place places[] = {{653, 560}, {739, 560}, {567, 560}, {739, 560}, {292, 602}};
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

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonArt, ::testing::Range(0, 5));

TEST_F(WidgetTest, CancelButtonIsKindFourOfItsOwnClass) {
    tblCancelAutoPlayButton button;
    EXPECT_EQ(button.getKind(), 4);
    EXPECT_EQ(button.className(), "tblCancelAutoPlayButton");
    EXPECT_EQ(makeButton1(0).className(), "tblButton1");
    EXPECT_EQ(makeButton2(0).className(), "tblButton2");
}

class OptionButtonArt : public WidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionButtonArt, TakesFourPicturesAndNoHighlightedOne) {
    const int kind = GetParam();
    const int xs[] = {369, 369, 369, 369, 369, 369, 369, 369, 356};
    const int ys[] = {345, 350, 381, 411, 350, 411, 372, 345, 414};
    const int pictureOfFrame[] = {0, 2, 1, 4};
    tblButton2 button = makeButton2(kind);
    for (int frame = 0; frame < 4; ++frame) {
        ImageItem expected;
        ASSERT_TRUE(art().getOptionButtonDescription(kind, frame, expected));
        showPicture(button, pictureOfFrame[frame]);
        button.renderPass();
        EXPECT_EQ(images(button).at(0), expected) << "frame " << frame;
    }
    showPicture(button, tblButton::PIC_HIGHLIGHTED);
    button.renderPass();
    EXPECT_EQ(images(button).at(0).imageName, "") << "highlighted at rest: the empty item";
    EXPECT_EQ(button.pictureCount(), 4u);
    EXPECT_EQ(std::make_tuple(nodeOf(button).x(), nodeOf(button).y(), nodeOf(button).depth()),
              std::make_tuple(xs[kind], ys[kind], -113.0f));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OptionButtonArt, ::testing::Range(0, 9));

}  // namespace
