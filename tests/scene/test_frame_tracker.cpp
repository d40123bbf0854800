/*
 * Checks which areas and items a frame repaints after nodes change. Nodes hold images and texts;
 * collectFrame() compares them with the frame before, adds the changed areas to the caller's dirty
 * set and returns them with the items to draw again, far to near. Many tests therefore call
 * frame() once to use up the first, full repaint, then change something and look at the next
 * result. The last two drive a FrameTracker directly, with made-up text sizes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestHelpers.h"
#include "scene/FrameTracker.h"
#include "scene/GDIRenderNode.h"

namespace {

// Texts measure 8 pixels a character, 10 high.
ItemRect fakeMeasure(const TextItem& t) {
    return {t.x, t.y, t.x + 8 * static_cast<int>(t.text.size()), t.y + 10};
}

// Nodes registered with a tracker, as a renderer would register them.
class FrameTrackerTest : public ::testing::Test {
protected:
    // Each node is held by pointer, so its address stays the same when the vector grows; the
    // renderer is given that address.
    GDIRenderNode& node() {
        nodes_.push_back(std::make_unique<GDIRenderNode>());
        return *nodes_.back();
    }
    GDIRenderNode& emitting(const ImageItem& item) {
        GDIRenderNode& n = node();
        n.addImage(item);
        renderer_->addNode(&n);
        return n;
    }
    // dirty_ goes in with the caller's rectangles and comes out with the changed ones added, so
    // tests can look at both it and the result.
    FrameTracker::Changes frame(DirtySet extra = {}) {
        dirty_ = extra;
        return renderer_->collectFrame(dirty_);
    }
    // Puts rectangles in a fixed order, so that a comparison does not depend on the order in which
    // changes were found.
    static std::vector<ItemRect> sorted(std::vector<ItemRect> rects) {
        std::sort(rects.begin(), rects.end(), DirtyRectOrder());
        return rects;
    }
    static std::vector<ItemRect> redrawnRects(const FrameTracker::Changes& c) {
        std::vector<ItemRect> result;
        // A text entry yields only its place, with zeros for right and bottom.
        for (const auto& e : c.redraw) result.push_back(e.isText ? ItemRect{e.text->x, e.text->y, 0, 0} : e.image->dst);
        return result;
    }

    CurrentRenderer renderer_;
    DirtySet dirty_;
    // Declared after renderer_ and so destroyed before it: the nodes go while their renderer still
    // exists.
    std::vector<std::unique_ptr<GDIRenderNode>> nodes_;
};

TEST_F(FrameTrackerTest, PositionsAndDepthsAddUpAlongTheNodeChain) {
    GDIRenderNode& root = node();
    GDIRenderNode& child = node();
    child.attach(&root);
    root.setPosition(100, 50, -1.0f);
    child.setPosition(10, 5, -0.5f);
    child.addImage(imageAt({0, 0, 20, 30}, "a", -0.25f, {40, 0, 60, 30}));
    child.addText(textAt(2, 3, L"hi", "nofont", -0.25f, 0x123456));
    // The offsets add up: x 100 + 10 = 110, y 50 + 5 = 55, depth -1.0 - 0.5 - 0.25 = -1.75, which
    // is the key of the single layer. The source rectangle addresses the picture and does not
    // move.
    frame();

    RenderFrame f = renderer_->frame().frame();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FLOAT_EQ(f.begin()->first, -1.75f);
    const RenderLayer& layer = f.begin()->second;
    ASSERT_EQ(layer.images.size(), 1u);
    EXPECT_EQ(layer.images[0].dst, (ItemRect{110, 55, 130, 85}));
    EXPECT_EQ(layer.images[0].src, (ItemRect{40, 0, 60, 30}));
    ASSERT_EQ(layer.texts.size(), 1u);
    EXPECT_EQ(layer.texts[0].x, 112);
    EXPECT_EQ(layer.texts[0].y, 58);
    EXPECT_EQ(layer.texts[0].colour, 0x123456u);
}

TEST_F(FrameTrackerTest, FirstFrameRepaintsEveryImageAndTheCallersRectangles) {
    emitting(imageAt({0, 0, 10, 10}));
    emitting(imageAt({500, 500, 520, 530}));
    auto c = frame({{900, 0, 950, 20}});
    EXPECT_EQ(sorted(c.rects),
              (std::vector<ItemRect>{{0, 0, 10, 10}, {500, 500, 520, 530}, {900, 0, 950, 20}}));
    EXPECT_EQ(dirty_.size(), 3u);
    // Only the two images, as the caller's rectangle meets neither of them.
    EXPECT_EQ(c.redraw.size(), 2u);
}

TEST_F(FrameTrackerTest, UnchangedFrameRepaintsNothing) {
    emitting(imageAt({0, 0, 10, 10}));
    // Overlaps the first image, which alone must not cause a repaint.
    emitting(imageAt({5, 5, 30, 30}));
    frame();
    auto c = frame();
    EXPECT_TRUE(c.rects.empty());
    EXPECT_TRUE(c.redraw.empty());
    EXPECT_TRUE(dirty_.empty());
}

TEST_F(FrameTrackerTest, RedrawnButEqualItemsAreNoChange) {
    GDIRenderNode& n = emitting(imageAt({0, 0, 10, 10}));
    frame();
    // Items are compared by content, so clearing and adding an equal one cancels out.
    n.clear();
    n.addImage(imageAt({0, 0, 10, 10}));
    EXPECT_TRUE(frame().rects.empty());

    // The same picture now drawn by another node is no change either.
    n.clear();
    emitting(imageAt({0, 0, 10, 10}));
    EXPECT_TRUE(frame().rects.empty());
}

TEST_F(FrameTrackerTest, MovedItemRepaintsItsOldAndNewPlace) {
    GDIRenderNode& moving = emitting(imageAt({0, 0, 10, 10}));
    emitting(imageAt({10, 0, 20, 10}, "neighbour"));
    emitting(imageAt({300, 300, 310, 310}, "far"));
    frame();
    // The new place ends at 11 and so reaches into the neighbour, which begins at 10.
    moving.moveBy(1, 0, 0.0f);
    auto c = frame();
    EXPECT_EQ(sorted(c.rects), (std::vector<ItemRect>{{0, 0, 10, 10}, {1, 0, 11, 10}}));
    EXPECT_EQ(dirty_, (DirtySet{{0, 0, 10, 10}, {1, 0, 11, 10}}));
    // The neighbour touches the changed area and is repainted; the far one not.
    EXPECT_EQ(sorted(redrawnRects(c)), (std::vector<ItemRect>{{1, 0, 11, 10}, {10, 0, 20, 10}}));
}

TEST_F(FrameTrackerTest, DepthAloneIsNoChange) {
    GDIRenderNode& n = emitting(imageAt({0, 0, 10, 10}));
    frame();
    // Nothing overlaps the item, so its new depth cannot alter what shows.
    n.moveBy(0, 0, -3.0f);
    EXPECT_TRUE(frame().rects.empty());
}

// Where items overlap, their depths decide which one shows: a depth that
// moves an item past another repaints it.
TEST_F(FrameTrackerTest, ADepthChangeOverAnotherItemRepaintsTheItem) {
    GDIRenderNode& lifted = emitting(imageAt({0, 0, 10, 10}, "tile", -1.0f));
    emitting(imageAt({5, 5, 15, 15}, "neighbour", -2.0f));
    frame();
    // -1.0 - 3.0 = -4.0 takes the tile past the neighbour at -2.0, smaller depths being nearer.
    // Its place is unchanged, so one rectangle is enough, but both items that meet it are drawn
    // again.
    lifted.moveBy(0, 0, -3.0f);
    auto c = frame();
    EXPECT_EQ(c.rects, (std::vector<ItemRect>{{0, 0, 10, 10}}));
    EXPECT_EQ(sorted(redrawnRects(c)), (std::vector<ItemRect>{{0, 0, 10, 10}, {5, 5, 15, 15}}));
    ASSERT_EQ(c.redraw.size(), 2u);
    EXPECT_EQ(c.redraw.back().image->imageName, "tile") << "now the nearer one, drawn last";
}

// A rebuild hides every object and shows again what it needs: what stands
// as it stood is no change, what was redrawn meanwhile is.
TEST_F(FrameTrackerTest, HiddenAndShownAgainBeforeAFrameOnlyTheRedrawnItemsChange) {
    GDIRenderNode& kept = emitting(imageAt({0, 0, 10, 10}, "kept"));
    GDIRenderNode& redrawn = emitting(imageAt({50, 0, 60, 10}, "old"));
    frame();
    for (GDIRenderNode* n : {&kept, &redrawn}) n->setVisible(false);
    redrawn.clear();
    redrawn.addImage(imageAt({50, 0, 60, 10}, "new"));
    for (GDIRenderNode* n : {&kept, &redrawn}) n->setVisible(true);
    auto c = frame();
    // The same rectangle twice: once for the old picture that went and once for the new one. This
    // list may hold duplicates.
    EXPECT_EQ(c.rects, (std::vector<ItemRect>{{50, 0, 60, 10}, {50, 0, 60, 10}}));
    ASSERT_EQ(c.redraw.size(), 1u);
    EXPECT_EQ(c.redraw[0].image->imageName, "new");
}

TEST_F(FrameTrackerTest, HiddenAncestorRemovesTheItemsAndShowingBringsThemBack) {
    GDIRenderNode& root = node();
    GDIRenderNode& child = emitting(imageAt({0, 0, 10, 10}));
    child.attach(&root);
    frame();
    // Hiding the root takes its child's item out of the frame too: the area is repainted with
    // nothing left to draw in it.
    root.setVisible(false);
    auto hidden = frame();
    EXPECT_EQ(hidden.rects, (std::vector<ItemRect>{{0, 0, 10, 10}}));
    EXPECT_TRUE(hidden.redraw.empty());
    EXPECT_EQ(renderer_->frame().itemCount(), 0u);
    root.setVisible(true);
    auto shown = frame();
    EXPECT_EQ(shown.rects, (std::vector<ItemRect>{{0, 0, 10, 10}}));
    EXPECT_EQ(shown.redraw.size(), 1u);
}

TEST_F(FrameTrackerTest, DestroyedNodeRepaintsWhereItStood) {
    emitting(imageAt({0, 0, 10, 10}));
    frame();
    // By the next frame the node can no longer be asked, so its old place must already be known.
    nodes_.clear();
    auto c = frame();
    EXPECT_EQ(c.rects, (std::vector<ItemRect>{{0, 0, 10, 10}}));
    EXPECT_EQ(renderer_->frame().itemCount(), 0u);
}

TEST_F(FrameTrackerTest, ItemTouchingSeveralChangedAreasIsRedrawnOnce) {
    emitting(imageAt({0, 0, 100, 100}, "big"));
    frame();
    // All three rectangles lie inside the one image, which is listed once rather than three times.
    auto c = frame({{0, 0, 5, 5}, {90, 90, 95, 95}, {50, 50, 60, 60}});
    ASSERT_EQ(c.redraw.size(), 1u);
    EXPECT_EQ(c.redraw[0].image->imageName, "big");
}

TEST_F(FrameTrackerTest, RedrawGoesFarToNearWithImagesBeforeTextsAtOneDepth) {
    GDIRenderNode& near = node();
    // The text is added before the image, yet is drawn after it at the shared depth of -5.0.
    near.addText(textAt(0, 0, L"t", "nofont", -5.0f));
    near.addImage(imageAt({0, 0, 10, 10}, "near", -5.0f));
    renderer_->addNode(&near);
    emitting(imageAt({0, 0, 10, 10}, "far", 3.0f));
    emitting(imageAt({0, 0, 10, 10}, "middle", 0.0f));
    auto c = frame();
    ASSERT_EQ(c.redraw.size(), 4u);
    EXPECT_EQ(c.redraw[0].image->imageName, "far");
    EXPECT_EQ(c.redraw[1].image->imageName, "middle");
    EXPECT_EQ(c.redraw[2].image->imageName, "near");
    EXPECT_TRUE(c.redraw[3].isText);
}

TEST_F(FrameTrackerTest, AtOneDepthANodePlacedLastDrawsOverTheOthersWithItsChildrenAfterIt) {
    GDIRenderNode& parent = emitting(imageAt({0, 0, 10, 10}, "parent"));
    GDIRenderNode& child = emitting(imageAt({0, 0, 10, 10}, "child"));
    child.attach(&parent);
    emitting(imageAt({0, 0, 10, 10}, "other"));
    auto names = [](const std::vector<FrameTracker::DrawEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.image->imageName);
        return out;
    };
    EXPECT_EQ(names(frame().redraw), (std::vector<std::string>{"parent", "child", "other"}))
        << "in the order they were made";

    // Moves the parent after "other" in drawing order and takes the child along, still behind its
    // parent in the list. Both report their unchanged place, hence two equal rectangles.
    parent.placeLast();
    auto c = frame();
    EXPECT_EQ(c.rects, (std::vector<ItemRect>{{0, 0, 10, 10}, {0, 0, 10, 10}}))
        << "each item placed again repaints where it stands over another";
    EXPECT_EQ(names(c.redraw), (std::vector<std::string>{"other", "parent", "child"}));
}

TEST_F(FrameTrackerTest, TextWithoutItsFontMeasuresEmptyAtItsPlace) {
    // Without the font the width and height are 0, so right equals left and bottom equals top. The
    // text itself is carried in imageName.
    ImageItem measured = renderer_->measureText(textAt(40, 50, L"abc", "missing", -1.0f));
    EXPECT_EQ(measured.dst, (ItemRect{40, 50, 40, 50}));
    EXPECT_EQ(measured.imageName, "abc");
    EXPECT_FLOAT_EQ(measured.depth, -1.0f);
}

TEST(FrameTrackerTextTest, TextsRepaintOnlyWhenTheyChange) {
    FrameTracker tracker(200, 100);
    GDIRenderNode n;
    n.addText(textAt(10, 10, L"12", "f"));
    tracker.addNode(&n);
    auto first = tracker.update({}, fakeMeasure);
    // fakeMeasure puts the right edge at 10 + 2 * 8 = 26; with three characters it becomes 34.
    EXPECT_EQ(first.rects, (std::vector<ItemRect>{{10, 10, 26, 20}}));

    // The test reports the change to the tracker itself here. A marked node with equal text still
    // repaints nothing.
    tracker.markChanged(&n);
    EXPECT_TRUE(tracker.update({}, fakeMeasure).rects.empty());

    n.clear();
    n.addText(textAt(10, 10, L"123", "f"));
    tracker.markChanged(&n);
    auto changed = tracker.update({}, fakeMeasure);
    std::sort(changed.rects.begin(), changed.rects.end(), DirtyRectOrder());
    EXPECT_EQ(changed.rects, (std::vector<ItemRect>{{10, 10, 26, 20}, {10, 10, 34, 20}}));
    ASSERT_EQ(changed.redraw.size(), 1u);
    EXPECT_EQ(changed.redraw[0].text->text, L"123");

    n.clear();
    n.addText(textAt(10, 10, L"123", "f", 0.0f, 0xFF));
    tracker.markChanged(&n);
    EXPECT_FALSE(tracker.update({}, fakeMeasure).rects.empty()) << "a new colour is a change";
}

TEST(FrameTrackerGridTest, ItemsBeyondTheWindowStillMeetTheirNeighbours) {
    FrameTracker tracker(128, 128);
    GDIRenderNode outside, inside;
    outside.addImage(imageAt({-500, -500, -100, -100}));
    inside.addImage(imageAt({5000, 5000, 5010, 5010}));
    tracker.addNode(&outside);
    tracker.addNode(&inside);
    // Uses up the first full repaint, so that the redraws below come only from the rectangles
    // passed in.
    tracker.update({}, fakeMeasure);
    // This rectangle and the next lie far outside the 128 x 128 window, each inside one item. The
    // last one, in the window's corner, meets neither, so items out there are matched by their
    // true place.
    EXPECT_EQ(tracker.update({{-200, -200, -150, -150}}, fakeMeasure).redraw.size(), 1u);
    EXPECT_EQ(tracker.update({{5005, 5005, 5006, 5006}}, fakeMeasure).redraw.size(), 1u);
    EXPECT_EQ(tracker.update({{0, 0, 10, 10}}, fakeMeasure).redraw.size(), 0u);
}

}  // namespace
