/*
 * Declares a counter that tells a set of listeners where it stands. The counter has no clock of
 * its own: whoever calls advance supplies the elapsed amount.
 */
#pragma once
#include <set>

// Hears the frames of an animation.
class tblKeyframeListener {
public:
    virtual ~tblKeyframeListener() = default;
    virtual void onFrame(int frame) = 0;
};

// A frame counter whose frames are milliseconds. Listeners are not owned,
// except that clear(true) deletes them.
class tblAnimation {
public:
    explicit tblAnimation(int frameCount);
    tblAnimation(const tblAnimation&) = delete;
    tblAnimation& operator=(const tblAnimation&) = delete;
    ~tblAnimation() = default;

    void advance(int n);
    void start();
    void finish();
    void clear(bool deleteListeners);
    // Adding the same listener twice has no effect, and listeners are called in pointer order, not
    // in the order they were added.
    void addListener(tblKeyframeListener* listener) { listeners_.insert(listener); }

    bool isRunning() const { return current_ != kStopped; }
    int getCurrentFrame() const { return current_; }
    int getFrameCount() const { return frameCount_; }
    // A running animation is measured against the new count only at its next advance.
    void setFrameCount(int count) { frameCount_ = count; }
    bool isLooping() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    const std::set<tblKeyframeListener*>& listeners() const { return listeners_; }

    // Lies outside the valid frames, which start at 0.
    static constexpr int kStopped = -1;

private:
    bool loop_ = false;
    int frameCount_;
    int current_ = kStopped;
    std::set<tblKeyframeListener*> listeners_;
};
