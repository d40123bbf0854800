#pragma once
#include <wx/event.h>
#include <wx/window.h>

// A mouse event of that type at that client position, handled by the window
// at once, the left button down or up as given.
inline void sendMouse(wxWindow* target, wxEventType type, wxPoint at, bool leftDown = false) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
}

inline void sendMouse(wxWindow* target, wxEventType type, int x, int y, bool leftDown = false) {
    sendMouse(target, type, wxPoint(x, y), leftDown);
}
