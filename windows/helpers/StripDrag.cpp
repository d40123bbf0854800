/*
 * Moves a frame with the mouse by keeping the distance between the two that was measured at the
 * press.
 */
#include "windows/helpers/StripDrag.h"

#include <wx/event.h>
#include <wx/toplevel.h>

void StripDrag::onLeftDown(wxTopLevelWindow& frame, const wxMouseEvent& event, const wxRect& strip) {
    if (!strip.Contains(event.GetPosition())) return;
    if (!frame.HasCapture()) frame.CaptureMouse();
    // A press at screen (510, 305) with the frame at (500, 300) stores (10, 5); the mouse at (610,
    // 305) then puts the frame at (600, 300).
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
