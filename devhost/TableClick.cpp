/*
 * Plays the user's mouse by handing made-up events straight to the window's handlers, without
 * moving the real pointer.
 */
#include "TableClick.h"

#include <wx/anybutton.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "NamedControls.h"
#include "OpenWindows.h"

namespace devhost {

namespace {
void send(wxWindow* window, wxEventType type, int x, int y, bool down) {
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = down;
    window->GetEventHandler()->ProcessEvent(event);
}
}  // namespace

bool clickTable(int x, int y, std::string& why) {
    wxWindow* table = findShownTableWindow();
    if (!table) {
        why = "no table window is shown";
        return false;
    }
    // Positions count from 0, so a client area 800 wide takes x up to 799 and refuses 800.
    if (x >= table->GetClientSize().GetWidth() || y >= table->GetClientSize().GetHeight()) {
        why = "outside the table window";
        return false;
    }
    // The left button counts as held in the press event but not in the move before it or the
    // release after it.
    send(table, wxEVT_MOTION, x, y, false);
    send(table, wxEVT_LEFT_DOWN, x, y, true);
    send(table, wxEVT_LEFT_UP, x, y, false);
    return true;
}

bool pressButton(const std::string& name, std::string& where, std::string& why) {
    auto* button = reachControl<wxAnyButton>(name, "button", where, why);
    if (!button) return false;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    // A command event also travels up to the parent windows, so a handler bound on the frame gets
    // it too.
    button->HandleWindowEvent(event);
    return true;
}

}  // namespace devhost
