/*
 * Answers a frame's close event with either Destroy or Veto, after releasing any mouse capture.
 */
#include "windows/helpers/FrameClose.h"

#include <wx/event.h>
#include <wx/toplevel.h>

void destroyOrVeto(wxTopLevelWindow& frame, wxCloseEvent& event, bool userMayClose) {
    if (frame.HasCapture()) frame.ReleaseMouse();
    if (userMayClose || !event.CanVeto()) {
        frame.Destroy();
        return;
    }
    event.Veto();
}
