#pragma once
// --check-frames: the module compares every frame of its table windows with
// a full repaint of the same scene (through its entry "mahjong_check_frames");
// the host keeps the account of it: the frames checked, the table windows,
// and the first frame that differed, told at once.
#include <string>
#include <vector>

#include "Reporter.h"

namespace devhost {

class FrameChecker {
public:
    explicit FrameChecker(const Reporter& reporter) : reporter_(reporter) {}
    FrameChecker(const FrameChecker&) = delete;
    FrameChecker& operator=(const FrameChecker&) = delete;
    ~FrameChecker() { stop(); }

    // Turns the module's check on through its entry (null when the module
    // has none: false, with the reason).
    bool start(void* entry, std::string& error);
    // Turns it off again (before the module goes).
    void stop();

    // The run's verdict, told; false with the failure when a frame differed
    // from its full repaint, or no table window drew a frame at all.
    bool verdict(std::string& failure) const;

    // What the module tells after each frame (public for the tests).
    void frameChecked(const void* table, long frame, const char* difference);

private:
    using Sink = void (*)(void* context, const void* table, long frame, const char* difference);
    using Entry = void (*)(Sink sink, void* context);
    static void tell(void* context, const void* table, long frame, const char* difference);
    // Table windows are numbered from 1 in the order their frames come; a
    // window's first frame is always its frame 1.
    int windowNumber(const void* table, long frame);

    const Reporter& reporter_;
    Entry entry_ = nullptr;
    std::vector<const void*> windows_;  // the latest window of each number
    long frames_ = 0;
    long differing_ = 0;
    std::string first_;
};

}  // namespace devhost
