#include "TableClick.h"

#include <wx/anybutton.h>
#include <wx/toplevel.h>
#include <wx/window.h>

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
    if (x >= table->GetClientSize().GetWidth() || y >= table->GetClientSize().GetHeight()) {
        why = "outside the table window";
        return false;
    }
    send(table, wxEVT_MOTION, x, y, false);
    send(table, wxEVT_LEFT_DOWN, x, y, true);
    send(table, wxEVT_LEFT_UP, x, y, false);
    return true;
}

bool pressButton(const std::string& name, std::string& where, std::string& why) {
    const wxString wanted = wxString::FromUTF8(name);
    const std::vector<wxTopLevelWindow*> shown = shownTopLevelWindows();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        wxWindow* found = wxWindow::FindWindowByName(wanted, *it);
        if (!found || found->GetParent() == nullptr) continue;  // the window itself is no button
        auto* button = dynamic_cast<wxAnyButton*>(found);
        if (!button) {
            why = "the window " + name + " is no button";
            return false;
        }
        // What the update handlers decide: shown, enabled.
        (*it)->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        where = describeWindow(*it);
        if (!button->IsShownOnScreen()) {
            why = "the button is hidden in " + where;
            return false;
        }
        if (!button->IsEnabled()) {
            why = "the button is disabled in " + where;
            return false;
        }
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
        return true;
    }
    why = shown.empty() ? "no window is shown" : "no shown window has a button named " + name;
    return false;
}

}  // namespace devhost
