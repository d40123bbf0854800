/*
 * Finds windows and controls by name and plays the user's part on them. Lookups walk the window
 * list from its newest end and run the update handlers before handing on a hit. typeText and
 * tickBox go through reachControl, which chains findShownControl, a cast to the wanted kind and
 * canReach; findOpenWindow is looser and takes hidden windows and top-level windows themselves.
 */
#include "NamedControls.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "OpenWindows.h"

namespace devhost {

namespace {

bool isNamed(const wxWindow* window, const wxString& name) {
    // A title counts for a top-level window alone; a child is matched by class or layout name.
    if (window->GetClassInfo()->GetClassName() == name || window->GetName() == name) return true;
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(window);
    return top && top->GetTitle() == name;
}

// Depth first through `window`'s children; a top-level child is a window of
// its own, searched in its turn.
wxWindow* findNamedInside(const wxWindow* window, const wxString& name) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        // The child is tested before its descendants, so an outer match wins over a nested one.
        if (isNamed(child, name)) return child;
        if (wxWindow* inner = findNamedInside(child, name)) return inner;
    }
    return nullptr;
}

void runUpdateHandlers(wxWindow* window) {
    if (wxWindow* top = wxGetTopLevelParent(window)) top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

// The Enter key in a text control: a line break where lines are kept, the
// Enter event where the control takes it, nothing elsewhere.
void pressEnter(wxWindow* control, wxTextEntryBase& entry) {
    if (control->HasFlag(wxTE_MULTILINE)) {
        entry.WriteText("\n");
        return;
    }
    if (!control->HasFlag(wxTE_PROCESS_ENTER)) return;
    // The event is built by hand, with the id, source and text that a handler reads from a real
    // Enter.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, control->GetId());
    enter.SetEventObject(control);
    enter.SetString(entry.GetValue());
    control->HandleWindowEvent(enter);
}

}  // namespace

bool findShownControl(const std::string& name, const char* what, NamedControl& found,
                      std::string& why) {
    const wxString wanted = wxString::FromUTF8(name);
    const std::vector<wxTopLevelWindow*> shown = shownTopLevelWindows();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // With no window of that name, wxWidgets falls back to labels, so a control's label can
        // match too.
        wxWindow* control = wxWindow::FindWindowByName(wanted, *it);
        if (!control || control->GetParent() == nullptr) continue;  // the window itself is no control
        // What the update handlers decide: shown, enabled.
        (*it)->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        // The search also enters dialogs owned by *it, so the control may belong to another
        // top-level window, whose handlers must run as well.
        runUpdateHandlers(control);
        found.control = control;
        found.window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control));
        if (!found.window) found.window = *it;
        return true;
    }
    why = shown.empty() ? "no window is shown"
                        : std::string("no shown window has a ") + what + " named " + name;
    return false;
}

bool canReach(const NamedControl& found, const char* what, std::string& where, std::string& why) {
    where = describeWindow(found.window);
    // IsShownOnScreen and IsEnabled also look at the parents, so a control on a hidden panel
    // counts as hidden. Hidden is told before disabled.
    if (!found.control->IsShownOnScreen()) {
        why = std::string("the ") + what + " is hidden in " + where;
        return false;
    }
    if (!found.control->IsEnabled()) {
        why = std::string("the ") + what + " is disabled in " + where;
        return false;
    }
    return true;
}

bool typeText(const std::string& name, const std::wstring& keys, std::string& where,
              std::string& held, std::string& why) {
    auto* entry = reachControl<wxTextEntryBase>(name, "text control", where, why);
    if (!entry) return false;
    if (!entry->IsEditable()) {
        why = "the text control is read-only in " + where;
        return false;
    }
    // One key at a time, as the control's length limit takes them; an Enter
    // may close the control's window (or have it destroyed later).
    wxWeakRef<wxWindow> control = dynamic_cast<wxWindow*>(entry);
    for (const wchar_t key : keys) {
        if (key != L'\n') {
            entry->WriteText(wxString(1, key));
            continue;
        }
        pressEnter(control, *entry);
        // `entry` points into the control and must not be used once the weak reference is null or
        // the window is going. Keys after that Enter are dropped: of "ab\nc", a, b and Enter are
        // delivered, and the result is still true.
        if (!control || isGoing(control)) {
            held = "nothing: the control is gone";
            return true;
        }
    }
    held = "\"" + entry->GetValue().utf8_string() + "\"";
    return true;
}

bool tickBox(const std::string& name, bool ticked, std::string& where, bool& clicked,
             std::string& why) {
    clicked = false;
    auto* box = reachControl<wxCheckBox>(name, "check box", where, why);
    if (!box) return false;
    if (box->GetValue() == ticked) return true;
    // SetValue sends no event, so the click event follows by hand; the value comes first because
    // handlers read it from the box.
    box->SetValue(ticked);
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(ticked ? 1 : 0);
    // The box is not touched after this call, since a handler may destroy it.
    box->HandleWindowEvent(click);
    clicked = true;
    return true;
}

// `top` may be null when the caller has no use for it, and is written on success alone.
wxWindow* findOpenWindow(const std::string& name, wxTopLevelWindow** top) {
    const wxString wanted = wxString::FromUTF8(name);
    const std::vector<wxTopLevelWindow*> open = openTopLevelWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        wxWindow* found = isNamed(*it, wanted) ? *it : findNamedInside(*it, wanted);
        if (!found) continue;
        runUpdateHandlers(found);
        if (top) *top = *it;
        return found;
    }
    return nullptr;
}

std::string describeControl(const wxWindow* window) {
    if (const auto* top = dynamic_cast<const wxTopLevelWindow*>(window)) return describeWindow(top);
    std::string text = wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                       window->GetName().utf8_string() + "\"";
    if (const auto* top = dynamic_cast<const wxTopLevelWindow*>(wxGetTopLevelParent(
            const_cast<wxWindow*>(window))))
        text += " in " + describeWindow(top);
    return text;
}

}  // namespace devhost
