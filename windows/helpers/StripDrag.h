#pragma once
#include <wx/gdicmn.h>

class wxMouseEvent;
class wxTopLevelWindow;

// A frame dragged by a strip along its top: a press in the strip captures
// the mouse, the motion with the button down moves the frame, the release
// lets the mouse go.
class StripDrag {
public:
    void onLeftDown(wxTopLevelWindow& frame, const wxMouseEvent& event, const wxRect& strip);
    void onMotion(wxTopLevelWindow& frame, const wxMouseEvent& event);
    void onLeftUp(wxTopLevelWindow& frame);

private:
    wxPoint offset_;  // the mouse's screen position less the frame's, at the press
};
