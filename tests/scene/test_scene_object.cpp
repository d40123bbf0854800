/*
 * Tests scene objects: when they update and draw, how they pass dirtiness up to their parents, and
 * how mouse events and hit tests choose among them. A render pass creates the object's node on
 * first use, updates on every pass, and draws when the object is visible and dirty. Parent links
 * arise while a parent draws, so a tree is connected after the first pass of its top object. The
 * recording window below writes down these calls, and the tests compare the order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestHelpers.h"
#include "scene/GDIRenderNode.h"
#include "scene/MouseStateDispatcher.h"
#include "scene/RenderDriver.h"
#include "scene/tblObject.h"

namespace {

// A window that records what the scene asks of it and draws one picture,
// then its children.
class Probe : public tblWindow {
public:
    explicit Probe(std::vector<std::string>* journal = nullptr, ItemRect dst = {0, 0, 10, 10})
        : journal_(journal), item_(imageAt(dst)) {}
    std::string className() const override { return "Probe"; }
    void onCreate() override { note("create"); }
    void update() override { note("update"); }
    // Links each child to this window before running its pass, so a single pass from the top
    // builds and draws the whole tree.
    void draw() override {
        note("draw");
        addImage(item_);
        for (Probe* child : children) {
            child->setParent(this);
            child->renderPass();
        }
    }
    void setMouseState(int state) override { states.push_back(state); }

    // Not owned: a child must stay alive for as long as its parent may still draw.
    std::vector<Probe*> children;
    std::vector<int> states;

private:
    void note(const char* what) {
        if (journal_) journal_->push_back(what);
    }
    std::vector<std::string>* journal_;
    ImageItem item_;
};

class SceneObjectTest : public ::testing::Test {
protected:
    CurrentRenderer renderer_;
    std::vector<std::string> journal_;
};

TEST_F(SceneObjectTest, FirstPassMakesTheNodeThenUpdatesAndDraws) {
    Probe probe(&journal_);
    EXPECT_EQ(probe.node(), nullptr);
    EXPECT_TRUE(probe.isDirty());
    probe.renderPass();
    EXPECT_EQ(journal_, (std::vector<std::string>{"create", "update", "draw"}));
    EXPECT_FALSE(probe.isDirty());
    journal_.clear();
    probe.renderPass();
    // A clean object is still updated on each pass, so update() can notice changes, but its items
    // from the last draw are kept.
    EXPECT_EQ(journal_, (std::vector<std::string>{"update"}));
}

TEST_F(SceneObjectTest, InvalidatingAGrandchildMarksEveryAncestor) {
    Probe top, child, grandchild;
    child.children = {&grandchild};
    top.children = {&child};
    // This pass sets the parent links; without it, invalidating the grandchild would mark nobody
    // above it.
    top.renderPass();
    ASSERT_FALSE(top.isDirty() || child.isDirty() || grandchild.isDirty());
    grandchild.invalidate();
    EXPECT_TRUE(grandchild.isDirty());
    EXPECT_TRUE(child.isDirty());
    EXPECT_TRUE(top.isDirty());
    EXPECT_EQ(grandchild.getParentObject(), &child);
    EXPECT_EQ(child.getParentObject(), &top);
    EXPECT_EQ(top.getParentObject(), nullptr);
}

TEST_F(SceneObjectTest, HidingAndShowingDoesNotRedraw) {
    Probe probe(&journal_);
    probe.renderPass();
    probe.setVisible(false);
    probe.setVisible(true);
    journal_.clear();
    probe.renderPass();
    EXPECT_EQ(journal_, (std::vector<std::string>{"update"}));
    auto* node = static_cast<GDIRenderNode*>(probe.node());
    EXPECT_EQ(node->images().size(), 1u) << "the last draw's items are shown again";
}

TEST_F(SceneObjectTest, DirtyHiddenObjectIsDrawnWhenShownAgain) {
    Probe probe(&journal_);
    probe.renderPass();
    probe.setVisible(false);
    probe.invalidate();
    journal_.clear();
    probe.renderPass();
    EXPECT_EQ(journal_, (std::vector<std::string>{"update"}));
    // A hidden object is not drawn and its dirty flag survives the pass. Clearing the flag here
    // would leave outdated items on screen once it is shown again.
    EXPECT_TRUE(probe.isDirty());
    probe.setVisible(true);
    journal_.clear();
    probe.renderPass();
    EXPECT_EQ(journal_, (std::vector<std::string>{"update", "draw"}));
}

TEST_F(SceneObjectTest, ChildItemsReachTheFrameRelativeToTheirParent) {
    Probe top(nullptr, {0, 0, 50, 50});
    Probe child(nullptr, {1, 2, 11, 12});
    top.children = {&child};
    top.setPosition(100, 200, -1.0f);
    child.setPosition(10, 20, -1.0f);
    top.renderPass();
    DirtySet dirty;
    renderer_->collectFrame(dirty);
    RenderFrame frame = renderer_->frame().frame();
    ASSERT_EQ(frame.size(), 2u);
    // The frame is keyed by summed depth, and positions are summed likewise. The child's left edge
    // is 100 + 10 + 1 = 111, its top 200 + 20 + 2 = 222, and its depth -1 - 1 = -2.
    EXPECT_EQ(frame.at(-1.0f).images.at(0).dst, (ItemRect{100, 200, 150, 250}));
    EXPECT_EQ(frame.at(-2.0f).images.at(0).dst, (ItemRect{111, 222, 121, 232}));
}

TEST_F(SceneObjectTest, CopiesNeverShareANode) {
    Probe original(&journal_);
    original.renderPass();
    Probe copy(original);
    // The copy starts without a node and dirty, so its own first pass creates one; two objects
    // must not hold the same node.
    EXPECT_EQ(copy.node(), nullptr);
    EXPECT_TRUE(copy.isDirty());
    copy.renderPass();
    EXPECT_NE(copy.node(), original.node());

    RenderNode* before = copy.node();
    copy = original;
    EXPECT_EQ(copy.node(), before) << "an assigned object keeps its own node";
    // The node still shows what the object drew before the assignment, so it needs a fresh draw.
    EXPECT_TRUE(copy.isDirty());
}

TEST_F(SceneObjectTest, SettingAParentThatDescendsFromTheObjectIsRefused) {
    Probe top, child;
    child.setParent(&top);
    top.setParent(&child);
    EXPECT_EQ(top.getParentObject(), nullptr);
    top.invalidate();  // would never end with a cycle
    EXPECT_TRUE(top.isDirty());
}

TEST_F(SceneObjectTest, AnswersItsClassName) {
    Probe probe;
    EXPECT_EQ(probe.className(), "Probe");
    // The qualified call bypasses virtual dispatch and reaches the base version.
    EXPECT_EQ(probe.tblWindow::className(), "tblWindow");
}

// The recorded states are 0 on entering, 1 on moving, 2 and 3 for the left button going down and
// up, and 4 on leaving. The windows are declared after the dispatcher, so they are destroyed while
// it still exists to be told.
class MouseDispatchTest : public SceneObjectTest {
protected:
    MouseStateDispatcher dispatcher_;
    Probe a_, b_;
};

TEST_F(MouseDispatchTest, MovingBetweenWindowsLeavesEntersAndMoves) {
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &a_);
    // Entering is followed by a move at once, so a single motion event gives two states.
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1}));
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &a_);
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1, 1}));
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &b_);
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1, 1, 4}));
    EXPECT_EQ(b_.states, (std::vector<int>{0, 1}));
    EXPECT_EQ(dispatcher_.hovered(), &b_);
    // The dispatcher watches the hovered window alone, so moving on must end the watch on the old
    // one.
    EXPECT_EQ(a_.watchers().count(&dispatcher_), 0u);
    EXPECT_EQ(b_.watchers().count(&dispatcher_), 1u);
}

TEST_F(MouseDispatchTest, ButtonsGoToTheWindowUnderThePointer) {
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &a_);
    dispatcher_.dispatch(MouseStateDispatcher::kLeftDown, &a_);
    dispatcher_.dispatch(MouseStateDispatcher::kLeftUp, &a_);
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1, 2, 3}));
    // A release over nothing clears the hover without sending a_ anything, not even the leave
    // state that a motion onto nothing would bring.
    dispatcher_.dispatch(MouseStateDispatcher::kLeftUp, nullptr);
    EXPECT_EQ(dispatcher_.hovered(), nullptr);
    EXPECT_EQ(a_.states.size(), 4u) << "a click beside it is not its click";
}

TEST_F(MouseDispatchTest, LeavingTheTableOrMovingOntoNothingLeavesTheHoveredWindow) {
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &a_);
    dispatcher_.dispatch(MouseStateDispatcher::kLeaveWindow, nullptr);
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1, 4}));
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &b_);
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, nullptr);
    EXPECT_EQ(b_.states, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(dispatcher_.hovered(), nullptr);
}

TEST_F(MouseDispatchTest, DestroyedHoveredWindowIsForgotten) {
    auto window = std::make_unique<Probe>();
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, window.get());
    // The watch tells the dispatcher about the end, so it drops its pointer before the next motion
    // would send a leave to it.
    window.reset();
    EXPECT_EQ(dispatcher_.hovered(), nullptr);
    dispatcher_.dispatch(MouseStateDispatcher::kMotion, &a_);  // no leave to a dead window
    EXPECT_EQ(a_.states, (std::vector<int>{0, 1}));
}

TEST_F(SceneObjectTest, NearestHitWinsAndTiesKeepTheFirst) {
    Probe low(nullptr, {0, 0, 20, 20}), high(nullptr, {0, 0, 20, 20}), hidden(nullptr, {0, 0, 20, 20});
    low.renderPass();
    high.renderPass();
    hidden.renderPass();
    // Positions are set after the passes, when the nodes exist. The hidden window has the nearest
    // depth, -9, so it would win if visibility were ignored.
    low.setPosition(0, 0, -1.0f);
    high.setPosition(0, 0, -2.0f);
    hidden.setPosition(0, 0, -9.0f);
    hidden.setVisible(false);
    std::set<tblObject*> objects{&low, &high, &hidden};
    EXPECT_EQ(hitTestNearest(objects, 10, 10), &high);
    EXPECT_EQ(hitTestNearest(objects, 30, 10), nullptr);

    high.setPosition(0, 0, -1.0f);
    // The set is ordered by address, which differs from run to run. The expected winner of the tie
    // is therefore worked out here as the first object in set order that is not the hidden one.
    tblObject* first = *objects.begin() == &hidden ? *std::next(objects.begin()) : *objects.begin();
    EXPECT_EQ(hitTestNearest(objects, 10, 10), first);
}

}  // namespace
