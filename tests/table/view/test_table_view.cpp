/*
 * Exercises tlbView through its public calls: builder slots, ownership, painting, animation, hit
 * testing and teardown. The fixture gives it a fake game view and window, and the tests mostly
 * feed it boxes through add(). Where order matters, builders, render passes and destructors write
 * into one shared journal, which a test then compares as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../scene/SceneTestHelpers.h"
#include "TableFakes.h"
#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "table/builders/NetStatusBuilder.h"
#include "table/builders/TableBuilders.h"
#include "table/view/tlbView.h"

namespace {

using tabletest::BoxWindow;
using tabletest::FakeGameView;
using tabletest::FakeTableWindow;
using tabletest::Journal;
using tabletest::PlainBox;
using tabletest::RecordingBuilder;

class TableViewTest : public ::testing::Test {
protected:
    // The view is declared last, so the game view it points to already exists here, and it is
    // destroyed first, while the window, journal and renderer are still there.
    TableViewTest() : table(std::make_unique<tlbView>(&view)) { view.tableWindow = &window; }

    template <class T>
    T* add(std::unique_ptr<T> object, bool clickable = true) {
        // Ownership moves to the view; the raw pointer stays good for the test only as long as the
        // view keeps the object.
        T* raw = table->adopt(std::move(object));
        if (clickable) table->addHitObject(raw);
        raw->renderPass();
        return raw;
    }
    BoxWindow* box(ItemRect rect, float depth = 0.0f) { return add(std::make_unique<BoxWindow>(rect, depth)); }

    CurrentRenderer renderer;
    Journal journal;  // outlives the builders that write into it
    FakeGameView view;
    FakeTableWindow window;
    std::unique_ptr<tlbView> table;
};

TEST_F(TableViewTest, RebuildRunsEverySlotInOrderThenTheRenderPass) {
    auto builder = std::make_shared<RecordingBuilder>(*table, journal);
    // One builder serves all the slots, since its entry names the slot passed to build() and not
    // the builder.
    for (int i = 0; i < kBuilderSlotCount; ++i) table->setBuilder(static_cast<BuilderSlot>(i), builder);
    PlainBox* object = add(std::make_unique<PlainBox>(), false);
    // Set after add(), whose own render pass would otherwise put an extra entry ahead of the
    // slots.
    object->onUpdate = [&] { journal.push_back("render pass"); };

    EXPECT_TRUE(table->rebuild());
    const Journal expected = {
        "Tiles",         "HandButtons",     "CancelAutoPlayButton", "ActionButtons", "SeatBack",
        "Options",       "TingOption",      "PlayerInfo",           "PlayerFlags",   "HandFlags",
        "WaitingInfo",   "TourWaitingInfo", "LastDiscard",          "TileMoveAnimation",
        "DiceAnimation", "WallAnimation",   "TourAction",           "TourInfo",      "Clock",
        "ActionInfo",    "HuIndicator",     "NetStatus",            "render pass"};
    EXPECT_EQ(journal, expected);
}

TEST_F(TableViewTest, EmptySlotsAreSkipped) {
    // Installed in the reverse of the expected order, so the result shows that the slot decides
    // and not the time of installation.
    table->setBuilder(BuilderSlot::NetStatus, std::make_shared<RecordingBuilder>(*table, journal));
    table->setBuilder(BuilderSlot::Tiles, std::make_shared<RecordingBuilder>(*table, journal));
    table->rebuild();
    EXPECT_EQ(journal, (Journal{"Tiles", "NetStatus"}));
}

TEST_F(TableViewTest, TheBuilderListPutsTheNetStatusLast) {
    installTableBuilders(*table);
    // An empty slot fails here too, because a dynamic_cast of null gives null.
    EXPECT_NE(dynamic_cast<NetStatusBuilder*>(table->getBuilder(BuilderSlot::NetStatus)), nullptr);
}

TEST_F(TableViewTest, AdoptedObjectsBelongToTheView) {
    // Without the clickable flag the object is adopted but not registered for hits, which keeps
    // the two sets apart in the checks below.
    PlainBox* object = add(std::make_unique<PlainBox>(), false);
    EXPECT_EQ(object->getOwnerView(), table.get());
    EXPECT_EQ(table->getObjects().count(object), 1u);
    EXPECT_EQ(table->getHitObjects().count(object), 0u);
}

TEST_F(TableViewTest, PrePaintHidesEveryObjectAndUpdateDrawsTheShownDirtyOnes) {
    PlainBox* shown = add(std::make_unique<PlainBox>(), false);
    BoxWindow* hidden = box({0, 0, 5, 5});
    table->prePaint();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // Both objects are made dirty and only one is shown, so visibility alone accounts for the
    // difference in draws.
    shown->setVisible(true);
    shown->invalidate();
    hidden->invalidate();
    // The counts are compared with these starting values, as the pass in add() may already have
    // drawn.
    const int shownDraws = shown->draws;
    const int hiddenDraws = hidden->draws;
    table->update();
    EXPECT_EQ(shown->draws, shownDraws + 1);
    EXPECT_EQ(hidden->draws, hiddenDraws) << "a hidden object is not drawn";
}

// Counts the frames an animation hands out.
struct FrameLog : tblKeyframeListener {
    std::vector<int> frames;
    void onFrame(int frame) override { frames.push_back(frame); }
};

TEST_F(TableViewTest, AnimateAdvancesOnlyRunningAnimations) {
    tblAnimation stopped(100);
    tblAnimation running(100);
    FrameLog stoppedFrames;
    FrameLog runningFrames;
    stopped.addListener(&stoppedFrames);
    running.addListener(&runningFrames);
    table->addAnimation(&stopped);
    EXPECT_FALSE(table->animate(16)) << "nothing runs";

    table->addAnimation(&running);
    running.start();
    EXPECT_TRUE(table->animate(16));
    // Frame 0 is handed out before the step to 16, so a listener sees the start of the run as
    // well.
    EXPECT_EQ(runningFrames.frames, (std::vector<int>{0, 16}));
    EXPECT_TRUE(stoppedFrames.frames.empty());
    // 16 + 100 passes the length of 100: the step that finishes the animation still returns true,
    // and only the following one returns false.
    EXPECT_TRUE(table->animate(100));
    EXPECT_FALSE(running.isRunning());
    EXPECT_FALSE(table->animate(16)) << "a finished animation no longer counts";
}

TEST_F(TableViewTest, TheNearestVisibleHitObjectWins) {
    // The lower depth is nearer. Both boxes cover (30,30), where -5 beats -2; (10,10) lies in the
    // far box alone and (90,90) in neither.
    BoxWindow* far = box({0, 0, 50, 50}, -2.0f);
    BoxWindow* near = box({20, 20, 80, 80}, -5.0f);
    EXPECT_EQ(table->hitTest(30, 30), near);
    EXPECT_EQ(table->hitTest(10, 10), far);
    EXPECT_EQ(table->hitTest(90, 90), nullptr);
    near->setVisible(false);
    EXPECT_EQ(table->hitTest(30, 30), far);
}

// Boxes over one another at one depth, each with its node and the name of
// its picture, in the order in which they lie in memory by `where`, highest
// first: adopted in that order, an order by address would show the other way
// round.
struct NamedBox {
    std::string name;
    std::unique_ptr<BoxWindow> box;
};
template <class Where>
std::vector<NamedBox> highestFirst(Where where) {
    std::vector<NamedBox> boxes;
    for (const char* name : {"p", "q", "r"}) {
        boxes.push_back({name, std::make_unique<BoxWindow>(ItemRect{0, 0, 50, 50}, -3.0f, name)});
        // The node has to exist before the sort, since one caller orders the boxes by the address
        // of their node.
        boxes.back().box->ensureNode();
    }
    // The sort moves the owning pointers and not the boxes, so the addresses stay put.
    // std::greater gives a total order even for separately allocated objects, which a plain > does
    // not promise.
    std::sort(boxes.begin(), boxes.end(), [&](const NamedBox& a, const NamedBox& b) {
        return std::greater<const void*>()(where(*a.box), where(*b.box));
    });
    return boxes;
}

TEST_F(TableViewTest, AtOneDepthTheFirstAdoptedIsHit) {
    std::vector<BoxWindow*> adopted;
    for (NamedBox& named : highestFirst([](const BoxWindow& b) { return &b; }))
        adopted.push_back(add(std::move(named.box)));
    EXPECT_EQ(table->hitTest(25, 25), adopted.front());
    adopted.front()->setVisible(false);
    // With the first box hidden, the tie passes to the next in order of adoption.
    EXPECT_EQ(table->hitTest(25, 25), adopted[1]);
}

TEST_F(TableViewTest, AtOneDepthALaterAdoptedObjectDrawsOverAnEarlierOne) {
    std::vector<std::string> adopted;
    for (NamedBox& named : highestFirst([](const BoxWindow& b) -> const void* { return b.node(); })) {
        adopted.push_back(named.name);
        add(std::move(named.box));
    }
    DirtySet dirty;
    renderer->collectFrame(dirty);
    std::vector<std::string> drawn;
    for (const FrameTracker::DrawEntry& entry : renderer->frame().everything())
        drawn.push_back(entry.image->imageName);
    // Later entries paint over earlier ones, so the last adopted ends up on top, whereas hitTest
    // gives a tie at one depth to the first adopted.
    EXPECT_EQ(drawn, adopted) << "drawn first to last";
}

TEST_F(TableViewTest, WhileAScriptRunsOnlyTheCancelAutoPlayButtonIsHit) {
    // At depth -9 the tile would win any contest by depth, so its miss below comes from the
    // running script.
    BoxWindow* tile = box({0, 0, 50, 50}, -9.0f);
    BoxWindow* cancel = box({100, 100, 150, 130});
    table->setCancelAutoPlayButton(cancel);
    view.runScript(true);
    EXPECT_EQ(table->hitTest(120, 110), cancel);
    EXPECT_EQ(table->hitTest(25, 25), nullptr);
    cancel->setVisible(false);
    EXPECT_EQ(table->hitTest(120, 110), nullptr) << "a hidden button is not hit";
    view.runScript(false);
    EXPECT_EQ(table->hitTest(25, 25), tile);
}

TEST_F(TableViewTest, DestroyingTheViewLetsBuildersGoBeforeTheObjects) {
    // The slot holds the only reference to this builder, so it is destroyed when the view lets go
    // of the slot.
    table->setBuilder(BuilderSlot::Tiles, std::make_shared<RecordingBuilder>(*table, journal));
    struct Noted : PlainBox {
        explicit Noted(Journal& journal) : journal_(journal) {}
        ~Noted() override { journal_.push_back("object gone"); }
        Journal& journal_;
    };
    table->adopt(std::make_unique<Noted>(journal));
    view.mySeat = 0;
    // The movie gets a handler first, so that its absence after the reset shows that destroying
    // the view removed it.
    window.foreground->SetCallHandler(&journal, [](void*, vtl::FlashCall*) { return true; });
    table->getActionMovieContext().setRegistration(&view, window.foreground.get());
    // Reset by hand rather than left to the fixture, while the journal and the window can still be
    // examined.
    table.reset();
    EXPECT_EQ(journal, (Journal{"builder gone", "object gone"}));
    EXPECT_FALSE(window.foreground->hasCallHandler()) << "the movie no longer calls into the view";
}

}  // namespace
