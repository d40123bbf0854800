/*
 * Checks how an animation counts frames and how keyframe listeners turn a frame number into a
 * change on their objects. start(), advance() and finish() report the current frame through
 * onFrame(); FrameLog records those numbers, while Shape, Button and Die expose what the keyframes
 * set. Most keyframe tests call onFrame() or build the keys directly, and only the blink test
 * joins a running animation to a keyframe listener.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestHelpers.h"
#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "scene/tblObject.h"
#include "vtl/Log.h"

namespace {

// Records the frames it hears. Given a counter, its destructor adds one, so a test can tell
// whether clear() deleted it; the counter must outlive the log.
class FrameLog : public tblKeyframeListener {
public:
    explicit FrameLog(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~FrameLog() override {
        if (destroyed_) ++*destroyed_;
    }
    void onFrame(int frame) override { frames.push_back(frame); }
    std::vector<int> frames;

private:
    int* destroyed_;
};

class Shape : public tblObject {
public:
    void draw() override { addImage(imageAt({0, 0, 1, 1})); }
    void onCreate() override {}
    void update() override {}
    ItemRect place() {
        int x, y;
        float d;
        getPosition(x, y, d);
        return {x, y, 0, 0};
    }
    float depth() {
        int x, y;
        float d;
        getPosition(x, y, d);
        return d;
    }
};

class Button : public Shape, public HighlightTarget {
public:
    uint8_t getHighlight() const override { return highlight; }
    void setHighlight(uint8_t h) override {
        highlight = h;
        ++sets;
        invalidate();
    }
    uint8_t highlight = 0;
    int sets = 0;
};

class Die : public Shape, public ValueTarget {
public:
    void setValue(int v) override {
        value = v;
        invalidate();
    }
    // Lies outside the 0 to 20 of the roll tests, so a value that was never set stands out.
    int value = -100;
};

struct AdvanceCase {
    int frameCount;
    bool loop;
    int startAt;
    std::vector<int> steps;
    // Begins with 0 in each case, since start() reports frame 0 before the first step.
    std::vector<int> heard;
    bool runningAfter;
};

TEST(AnimationTest, AdvanceWrapsOrStops) {
    // The first case reaches 1500 + 700 = 2200 and stops at 2000; the second reaches 350 and wraps
    // to 350 - 320 = 30. A step below 0 is reported as -5 by a loop, but sends a single run to its
    // last frame and stops it.
    const AdvanceCase cases[] = {
        {2000, false, 0, {1500, 700}, {0, 1500, 2000}, false},
        {320, true, 0, {300, 50}, {0, 300, 30}, true},
        {320, true, 0, {-5}, {0, -5}, true},
        {100, false, 0, {-5}, {0, 100}, false},
    };
    for (const AdvanceCase& c : cases) {
        tblAnimation animation(c.frameCount);
        animation.setLoop(c.loop);
        FrameLog log;
        animation.addListener(&log);
        animation.start();
        for (int step : c.steps) animation.advance(step);
        EXPECT_EQ(log.frames, c.heard) << c.frameCount;
        EXPECT_EQ(animation.isRunning(), c.runningAfter) << c.frameCount;
    }
}

TEST(AnimationTest, FinishEndsAtTheLastFrameOrWrapsALoop) {
    tblAnimation loop(320);
    loop.setLoop(true);
    FrameLog heard;
    loop.addListener(&heard);
    loop.start();
    loop.advance(100);
    // In a loop the last frame, 320, wraps to 0; the single run below reports its 50.
    loop.finish();
    EXPECT_EQ(heard.frames, (std::vector<int>{0, 100, 0}));
    EXPECT_FALSE(loop.isRunning());

    tblAnimation once(50);
    FrameLog onceHeard;
    once.addListener(&onceHeard);
    once.start();
    once.finish();
    EXPECT_EQ(onceHeard.frames, (std::vector<int>{0, 50}));
}

TEST(AnimationTest, StartOnlyStartsAStoppedAnimation) {
    tblAnimation animation(100);
    FrameLog heard;
    animation.addListener(&heard);
    // Added twice, yet told once per frame.
    animation.addListener(&heard);
    animation.advance(10);
    EXPECT_TRUE(heard.frames.empty()) << "a stopped animation tells nobody";
    animation.start();
    animation.advance(30);
    animation.start();
    EXPECT_EQ(heard.frames, (std::vector<int>{0, 30}));
    EXPECT_EQ(animation.getCurrentFrame(), 30);
}

TEST(AnimationTest, ClearFinishesAndMayDeleteTheListeners) {
    int destroyed = 0;
    tblAnimation animation(10);
    auto* kept = new FrameLog(&destroyed);
    animation.addListener(kept);
    animation.start();
    // Clearing a running animation finishes it first, so the listener hears 10 before the list is
    // emptied. With false the listener stays with the caller, so kept can still be read and added
    // again.
    animation.clear(false);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(animation.listeners().empty());
    EXPECT_EQ(kept->frames, (std::vector<int>{0, 10}));
    animation.addListener(kept);
    animation.addListener(new FrameLog(&destroyed));
    // Deletes both listeners, so they have to come from new.
    animation.clear(true);
    EXPECT_EQ(destroyed, 2);
}

TEST(AnimationTest, LoopWithoutFramesStopsInsteadOfDividingByZero) {
    tblAnimation animation(0);
    animation.setLoop(true);
    FrameLog heard;
    animation.addListener(&heard);
    vtl::LogCapture log(6);
    animation.start();
    EXPECT_FALSE(animation.isRunning());
    EXPECT_TRUE(heard.frames.empty());
    EXPECT_EQ(log.records().size(), 1u);
}

TEST(NearestKeyTest, LaterKeyWinsOnlyWhenStrictlyNearer) {
    std::map<int, int> keys{{0, 1}, {200, 2}};
    // Frame 100 is equally far from both keys and the earlier one wins; at 101 the distances are
    // 101 and 99. The last argument is the result when no key applies, as in the empty map.
    EXPECT_EQ(nearestKey(keys, 100, 0), 1);
    EXPECT_EQ(nearestKey(keys, 101, 0), 2);
    EXPECT_EQ(nearestKey(keys, 5000, 0), 2);
    std::map<int, int> late{{100, 7}};
    EXPECT_EQ(nearestKey(late, 40, 0), 0) << "a frame before the first key counts from 0";
    EXPECT_EQ(nearestKey(late, 50, 0), 0);
    EXPECT_EQ(nearestKey(late, 60, 0), 7);
    EXPECT_EQ(nearestKey(std::map<int, int>{}, 5, -1), -1);
}

class KeyframeTest : public ::testing::Test {
protected:
    CurrentRenderer renderer_;
};

TEST_F(KeyframeTest, PositionKeysMoveByTheChangeSinceTheLastFrame) {
    Shape shape;
    shape.setPosition(50, 60, -1.0f);
    tblPositionKeyframes keys;
    keys.keys[0] = {0, 0, 0.0f};
    keys.keys[100] = {10, -20, -2.0f};
    keys.addObject(&shape);
    // Halfway to the key at 100 the offset is 5, -10 and -1.0, added to 50, 60 and -1.0. The next
    // call adds only the other half, and past the last key nothing more is added.
    keys.onFrame(50);
    EXPECT_EQ(shape.place(), (ItemRect{55, 50, 0, 0}));
    EXPECT_FLOAT_EQ(shape.depth(), -2.0f);
    keys.onFrame(100);
    EXPECT_EQ(shape.place(), (ItemRect{60, 40, 0, 0}));
    keys.onFrame(250);
    EXPECT_EQ(shape.place(), (ItemRect{60, 40, 0, 0}));
    EXPECT_FLOAT_EQ(shape.depth(), -3.0f);
}

TEST_F(KeyframeTest, PositionsAreTruncatedTowardZero) {
    Shape shape;
    tblPositionKeyframes keys;
    keys.keys[0] = {0, 0, 0.0f};
    keys.keys[3] = {-1, 2, 0.0f};
    keys.addObject(&shape);
    // A third of the way gives -0.33 and 0.67, both cut to 0; two thirds give -0.67 and 1.33, cut
    // to 0 and 1. Flooring or rounding would give other numbers.
    keys.onFrame(1);
    EXPECT_EQ(shape.place(), (ItemRect{0, 0, 0, 0}));
    keys.onFrame(2);
    EXPECT_EQ(shape.place(), (ItemRect{0, 1, 0, 0}));
}

TEST_F(KeyframeTest, FlipShowsOneObjectAtATime) {
    Shape first, second;
    tblFlipKeyframes flip;
    // Giving an object to a key hides it until a frame selects that key; a null key shows nothing.
    flip.setKeyframe(0, &first);
    flip.setKeyframe(200, &second);
    flip.setKeyframe(400, nullptr);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    flip.onFrame(100);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    flip.onFrame(101);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    flip.onFrame(400);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(flip.shown(), nullptr);
}

TEST_F(KeyframeTest, FlashSetsOnlyHighlightsThatDiffer) {
    Button on, off;
    on.highlight = 1;
    tblFlashKeyframes flash;
    flash.keys = {{0, 0}, {160, 1}, {320, 0}};
    flash.addButton(&on);
    flash.addButton(&off);
    // Clears the dirty flags, so that isDirty() below tells only what onFrame() caused.
    on.renderPass();
    off.renderPass();
    // 100 is 60 away from the key at 160 and 100 from the one at 0, so both should be lit; the
    // first button already is and must not be set again.
    flash.onFrame(100);
    EXPECT_EQ(on.highlight, 1);
    EXPECT_EQ(off.highlight, 1);
    EXPECT_EQ(on.sets, 0);
    EXPECT_TRUE(off.isDirty());
    EXPECT_FALSE(on.isDirty());
    flash.onFrame(250);
    EXPECT_EQ(on.highlight, 0);
}

TEST_F(KeyframeTest, BlinkHighlightIsOnForTheMiddleOfEachPeriod) {
    Button button;
    tblAnimation blink(320);
    blink.setLoop(true);
    tblFlashKeyframes flash;
    flash.keys = {{0, 0}, {160, 1}, {320, 0}};
    flash.addButton(&button);
    blink.addListener(&flash);
    blink.start();
    std::vector<int> onFrames;
    // The 639 steps cover two lit phases. Frame 80 is a tie and stays dark, 81 is the first nearer
    // to 160, and the tie at 240 stays lit: 81 to 240 makes 160 frames a period.
    for (int f = 1; f < 640; ++f) {
        blink.advance(1);
        if (button.highlight) onFrames.push_back(blink.getCurrentFrame());
    }
    ASSERT_FALSE(onFrames.empty());
    EXPECT_EQ(onFrames.front(), 81);
    EXPECT_EQ(onFrames.size(), 2u * 160u);
    EXPECT_EQ(*std::max_element(onFrames.begin(), onFrames.end()), 240);
}

TEST_F(KeyframeTest, RollKeysEndOnTheFinalFace) {
    std::srand(7);
    Die die;
    tblValueKeyframes roll(&die);
    roll.rollLength = 100;
    roll.step = 50;
    roll.finalValue = 4;
    roll.stopFrame = 600;
    // The first frame builds the keys: shuffled pictures at 0 and 50, then the face at 100 and
    // 600. Pictures run from 6 to 20 and faces count from 0, so finalValue 4 is stored as 3.
    roll.onFrame(0);
    ASSERT_EQ(roll.keys.size(), 4u);
    EXPECT_GE(roll.keys.at(0), 6);
    EXPECT_LE(roll.keys.at(0), 20);
    EXPECT_GE(roll.keys.at(50), 6);
    EXPECT_NE(roll.keys.at(0), roll.keys.at(50)) << "one shuffle, no repeats within 15 steps";
    EXPECT_EQ(roll.keys.at(100), 3);
    EXPECT_EQ(roll.keys.at(600), 3);
    EXPECT_EQ(die.value, roll.keys.at(0));
    die.renderPass();
    roll.onFrame(90);
    EXPECT_EQ(die.value, 3);
    EXPECT_TRUE(die.isDirty());
}

TEST_F(KeyframeTest, RollingPicturesAreAPermutationOfTheFifteen) {
    tblValueKeyframes roll;
    roll.rollLength = 15;
    roll.step = 1;
    roll.finalValue = 1;
    roll.stopFrame = 15;
    roll.makeRollKeyframes();
    std::vector<int> pictures;
    // Fifteen steps use each picture once; rollLength and stopFrame share the key at 15.
    for (int f = 0; f < 15; ++f) pictures.push_back(roll.keys.at(f));
    std::sort(pictures.begin(), pictures.end());
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pictures[i], 6 + i);
    EXPECT_EQ(roll.keys.at(15), 0);
}

TEST_F(KeyframeTest, NoRollLengthGivesOnlyTheFace) {
    tblValueKeyframes roll;
    // rollLength keeps its default here, so no pictures are made and the face, 6 - 1 = 5, stands
    // from frame 0.
    roll.finalValue = 6;
    roll.stopFrame = 30;
    roll.makeRollKeyframes();
    EXPECT_EQ(roll.keys, (std::map<int, int>{{0, 5}, {30, 5}}));
}

}  // namespace
