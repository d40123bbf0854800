#pragma once
#include <wx/gdicmn.h>

class wxBitmap;
class wxTopLevelWindow;

// The shape of a borderless satellite window, cut from its background: the
// background's magenta (255, 0, 255) pixels are transparent.
class FrameShape {
public:
    // The host's bitmap, or null; a bitmap that is not ok counts as none.
    explicit FrameShape(const wxBitmap* bitmap);

    bool hasBitmap() const { return bitmap_ != nullptr; }
    bool isShaped() const { return shaped_; }
    // Gives the frame the shaped style bits it lacks, then the shape;
    // nothing without a bitmap. Shaped is what the toolkit answers.
    void apply(wxTopLevelWindow& frame, long shapedStyle);
    // Takes the shape off when it has one, else applies it.
    void toggle(wxTopLevelWindow& frame, long shapedStyle);

private:
    const wxBitmap* bitmap_;
    bool shaped_ = false;
};
