#pragma once
#include <wx/animate.h>

class wxMouseEvent;
class wxSetCursorEvent;

// An animated advertisement: the hand cursor over it, and a click opens
// the advertisement's click-through page in the desktop's browser. Made
// in two steps, as the toolkit's control is (Create).
class QXAnimationCtrl : public wxAnimationCtrl {
public:
    void setAdvertId(int id) { advertId_ = id; }
    int getAdvertId() const { return advertId_; }

private:
    void OnSetCursor(wxSetCursorEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    int advertId_ = 0;

    wxDECLARE_EVENT_TABLE();
};
