#include "dialogs/common/FrameShape.h"

#include <wx/bitmap.h>
#include <wx/region.h>
#include <wx/toplevel.h>

FrameShape::FrameShape(const wxBitmap* bitmap) : bitmap_(bitmap && bitmap->IsOk() ? bitmap : nullptr) {}

void FrameShape::apply(wxTopLevelWindow& frame, long shapedStyle) {
    if (!bitmap_) return;
    // On this toolkit the style is final at creation; a frame from its
    // layout has these bits already.
    if ((frame.GetWindowStyleFlag() & shapedStyle) != shapedStyle)
        frame.SetWindowStyleFlag(frame.GetWindowStyleFlag() | shapedStyle);
    shaped_ = frame.SetShape(wxRegion(*bitmap_, wxColour(255, 0, 255)));
}

void FrameShape::toggle(wxTopLevelWindow& frame, long shapedStyle) {
    if (!shaped_) return apply(frame, shapedStyle);
    frame.SetShape(wxRegion());
    shaped_ = false;
}
