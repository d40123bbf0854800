/*
 * Counts the frames the module reports through a callback and keeps the first difference for the
 * verdict. start() gives the module a pointer to this object, so stop() must take it back before
 * either one goes.
 */
#include "FrameChecker.h"

#include <algorithm>

namespace devhost {

bool FrameChecker::start(void* entry, std::string& error) {
    if (!entry) {
        error = "--check-frames: the module has no entry mahjong_check_frames";
        return false;
    }
    entry_ = reinterpret_cast<Entry>(entry);
    entry_(&FrameChecker::tell, this);
    return true;
}

void FrameChecker::stop() {
    if (entry_) entry_(nullptr, nullptr);
    entry_ = nullptr;
}

void FrameChecker::tell(void* context, const void* table, long frame, const char* difference) {
    static_cast<FrameChecker*>(context)->frameChecked(table, frame, difference);
}

// Searches from the newest entry, so a reused address gets its latest number. With windows A, B, A
// recorded, a later frame of A is numbered 3 and one of B 2, while a frame 1 always adds an entry.
int FrameChecker::windowNumber(const void* table, long frame) {
    // A new window may take the address of one gone: its frames start again.
    auto known = std::find(windows_.rbegin(), windows_.rend(), table);
    if (frame == 1 || known == windows_.rend()) {
        windows_.push_back(table);
        return static_cast<int>(windows_.size());
    }
    return static_cast<int>(windows_.rend() - known);
}

void FrameChecker::frameChecked(const void* table, long frame, const char* difference) {
    const int window = windowNumber(table, frame);
    ++frames_;
    // A null difference means the frame matched.
    if (!difference) return;
    // Later differences are only counted, which keeps the output to one line.
    if (++differing_ > 1) return;
    first_ = "table window " + std::to_string(window) + ", frame " + std::to_string(frame) + ": " + difference;
    reporter_.line("frame check: " + first_);
}

bool FrameChecker::verdict(std::string& failure) const {
    const std::string windows = std::to_string(windows_.size()) + " table window" + (windows_.size() == 1 ? "" : "s");
    // A check that saw nothing proves nothing, so it fails.
    if (frames_ == 0) {
        failure = "frame check: no table window drew a frame";
        return false;
    }
    if (differing_ > 0) {
        failure = "frame check: " + std::to_string(differing_) + " of " + std::to_string(frames_) +
                  " frames (" + windows + ") differed from a full repaint; the first: " + first_;
        return false;
    }
    reporter_.line("frame check: " + std::to_string(frames_) + " frames of " + windows +
                   ", each equal to a full repaint");
    return true;
}

}  // namespace devhost
