/*
 * Exercises a scene node on its own: its position, its lists of images and texts, hit testing, and
 * its links to a parent and to the current renderer. A hit test starts at one node and works down
 * through its children, adding up offsets and depths on the way, and reports 260 when it finds
 * nothing. Tests that look at the renderer's node set declare the CurrentRenderer before the
 * nodes, so the nodes are destroyed while it still exists.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SceneTestHelpers.h"
#include "scene/GDIRenderNode.h"
#include "vtl/Log.h"

namespace {

TEST(RenderNodeTest, NewNodeIsVisibleAtTheOrigin) {
    GDIRenderNode node;
    int x = -1, y = -1;
    float depth = -1.0f;
    node.getPosition(x, y, depth);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(depth, 0.0f);
    EXPECT_TRUE(node.isVisible());
    EXPECT_EQ(node.parentNode(), nullptr);
}

TEST(RenderNodeTest, MoveByAddsToThePosition) {
    GDIRenderNode node;
    node.setPosition(10, 20, -1.0f);
    node.moveBy(-3, 4, -0.5f);
    int x, y;
    float depth;
    node.getPosition(x, y, depth);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 24);
    EXPECT_FLOAT_EQ(depth, -1.5f);
}

struct HitCase {
    ItemRect dst;
    int x, y;
    bool hit;
};

TEST(RenderNodeHitTest, EdgesAndReversedRectangles) {
    // Both edges belong to the rectangle: 10..20 is hit at 10 and at 20, but not at 21 or 9.
    // Swapped corners cover the same area, so left 20 and right 10 still take x = 15.
    const HitCase cases[] = {
        {{10, 10, 20, 20}, 15, 15, true},   {{10, 10, 20, 20}, 20, 20, true},
        {{10, 10, 20, 20}, 10, 10, true},   {{10, 10, 20, 20}, 21, 15, false},
        {{10, 10, 20, 20}, 15, 9, false},   {{20, 10, 10, 20}, 15, 15, true},
        {{10, 20, 20, 10}, 12, 20, true},   {{20, 20, 10, 10}, 9, 15, false},
    };
    for (const HitCase& c : cases) {
        GDIRenderNode node;
        node.addImage(imageAt(c.dst));
        float z = 0.0f;
        EXPECT_EQ(node.hitTest(c.x, c.y, z), c.hit)
            << c.dst.left << "," << c.dst.top << "," << c.dst.right << "," << c.dst.bottom << " @ "
            << c.x << "," << c.y;
    }
}

TEST(RenderNodeHitTest, DepthIsTheNearestItemPlusTheNodeChain) {
    GDIRenderNode parent;
    GDIRenderNode child;
    child.attach(&parent);
    parent.setPosition(100, 0, -2.0f);
    child.setPosition(5, 5, -1.0f);
    child.addImage(imageAt({0, 0, 10, 10}, "a", -0.5f));
    child.addImage(imageAt({0, 0, 10, 10}, "a", -0.25f));
    float z = 0.0f;
    // The point is in the parent's parent space: the root's offset applies.
    ASSERT_TRUE(parent.hitTest(107, 7, z));
    // The smaller depth is nearer, so -0.5 wins over -0.25. With the child's -1 and the parent's
    // -2 that makes -3.5, added to the base of 260.
    EXPECT_FLOAT_EQ(z, 260.0f - 3.5f);
    // Offsets of 100 and 5 put the item at x 105..115, so 107 hits it and 7 does not.
    EXPECT_FALSE(parent.hitTest(7, 7, z));
    EXPECT_FLOAT_EQ(z, 260.0f);
}

TEST(RenderNodeHitTest, InvisibleParentHidesItsVisibleChildren) {
    GDIRenderNode parent;
    GDIRenderNode child;
    child.attach(&parent);
    child.addImage(imageAt({0, 0, 10, 10}));
    parent.setVisible(false);
    float z;
    EXPECT_FALSE(parent.hitTest(5, 5, z));
    parent.setVisible(true);
    EXPECT_TRUE(parent.hitTest(5, 5, z));
}

TEST(RenderNodeHitTest, TextsAreNeverHit) {
    GDIRenderNode node;
    node.addText(textAt(0, 0, L"over everything", "simsun"));
    float z = 0.0f;
    EXPECT_FALSE(node.hitTest(0, 0, z));
    // A miss overwrites the caller's 0 with 260, so z is set whatever the result.
    EXPECT_EQ(z, 260.0f);
}

TEST(RenderNodeTest, ClearEmptiesItemsButKeepsTheRest) {
    CurrentRenderer renderer;
    GDIRenderNode parent;
    GDIRenderNode node;
    node.attach(&parent);
    node.setPosition(3, 4, 1.0f);
    node.addImage(imageAt({0, 0, 1, 1}));
    node.addText(textAt(0, 0, L"t", "f"));
    node.clear();
    EXPECT_TRUE(node.images().empty());
    EXPECT_TRUE(node.texts().empty());
    EXPECT_EQ(node.x(), 3);
    EXPECT_EQ(node.parentNode(), &parent);
    // Registration does not depend on having items: the emptied node stays in the renderer's set
    // until it is destroyed.
    EXPECT_EQ(renderer->frame().nodes().count(&node), 1u);
}

TEST(RenderNodeTest, DestroyedNodeLeavesItsParentAndRenderer) {
    CurrentRenderer renderer;
    GDIRenderNode parent;
    auto child = std::make_unique<GDIRenderNode>();
    child->attach(&parent);
    child->addImage(imageAt({0, 0, 1, 1}));
    // Kept as a lookup key; it must not be dereferenced once the child is reset.
    GDIRenderNode* raw = child.get();
    child.reset();
    EXPECT_EQ(parent.children().count(raw), 0u);
    EXPECT_EQ(renderer->frame().nodes().count(raw), 0u);
}

TEST(RenderNodeTest, DestroyedParentLeavesRootChildren) {
    GDIRenderNode child;
    {
        GDIRenderNode parent;
        child.attach(&parent);
    }
    EXPECT_EQ(child.parentNode(), nullptr);
}

TEST(RenderNodeTest, AttachingMovesTheNodeToItsNewParentOnly) {
    GDIRenderNode a, b, child;
    child.attach(&a);
    child.attach(&b);
    EXPECT_EQ(a.children().count(&child), 0u);
    EXPECT_EQ(b.children().count(&child), 1u);
    child.attach(nullptr);
    EXPECT_TRUE(b.children().empty());
}

TEST(RenderNodeTest, RefusesCyclesAndUnusableDepths) {
    GDIRenderNode a, b;
    b.attach(&a);
    vtl::LogCapture log(6);
    a.attach(&b);
    EXPECT_EQ(a.parentNode(), nullptr);
    a.attach(&a);
    EXPECT_EQ(a.parentNode(), nullptr);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    a.addImage(imageAt({0, 0, 1, 1}, "x", nan));
    a.addText(textAt(0, 0, L"x", "f", std::numeric_limits<float>::infinity()));
    a.setPosition(1, 1, nan);
    EXPECT_TRUE(a.images().empty());
    EXPECT_TRUE(a.texts().empty());
    // One unusable depth rejects the whole call, so x stays 0 although the 1 passed for it was
    // valid.
    EXPECT_EQ(a.x(), 0);
    // One record for each refusal: two attach calls, the image, the text and the position.
    EXPECT_EQ(log.records().size(), 5u);
}

}  // namespace
