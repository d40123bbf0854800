/*
 * Moves a frame counter forward and reports each new position to the listeners. A run begins with
 * start, goes on through advance, and ends at the frame count, unless the animation loops.
 */
#include "scene/tblAnimation.h"

#include <vector>

#include "vtl/Log.h"

tblAnimation::tblAnimation(int frameCount) : frameCount_(frameCount) {}

void tblAnimation::advance(int n) {
    if (current_ == kStopped) return;
    if (loop_ && frameCount_ < 1) {
        // A loop needs at least one frame to wrap around.
        VTL_LOG(vtl::kLogError) << "Stopped a looping animation of " << frameCount_ << " frames";
        current_ = kStopped;
        return;
    }
    current_ += n;
    // With 100 frames, 90 advanced by 25 wraps to 15 in a loop; otherwise it is clamped to 100, so
    // listeners hear the end frame before the counter stops.
    if (current_ >= frameCount_ || current_ < 0) current_ = loop_ ? current_ % frameCount_ : frameCount_;
    int frame = current_;
    // A listener may add listeners meanwhile; walk a copy.
    std::vector<tblKeyframeListener*> listeners(listeners_.begin(), listeners_.end());
    for (tblKeyframeListener* listener : listeners) listener->onFrame(frame);
    if (current_ == frameCount_) current_ = kStopped;
}

void tblAnimation::start() {
    if (current_ != kStopped) return;
    current_ = 0;
    advance(0);
}

void tblAnimation::finish() {
    if (current_ == kStopped) return;
    advance(frameCount_ - current_);
    current_ = kStopped;
}

void tblAnimation::clear(bool deleteListeners) {
    // Finishing still calls the listeners, so it must come before they are deleted.
    finish();
    if (deleteListeners)
        for (tblKeyframeListener* listener : listeners_) delete listener;
    listeners_.clear();
}
