#include "dialogs/common/FrameShape.h"

#include <wx/bitmap.h>
#include <wx/region.h>
#include <wx/event.h>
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

void StripDrag::onLeftDown(wxTopLevelWindow& frame, const wxMouseEvent& event, const wxRect& strip) {
    if (!strip.Contains(event.GetPosition())) return;
    if (!frame.HasCapture()) frame.CaptureMouse();
    offset_ = frame.ClientToScreen(event.GetPosition()) - frame.GetPosition();
}

void StripDrag::onMotion(wxTopLevelWindow& frame, const wxMouseEvent& event) {
    // Only a drag that began in the strip holds the capture.
    if (event.Dragging() && event.LeftIsDown() && frame.HasCapture())
        frame.Move(frame.ClientToScreen(event.GetPosition()) - offset_);
}

void StripDrag::onLeftUp(wxTopLevelWindow& frame) {
    if (frame.HasCapture()) frame.ReleaseMouse();
}
