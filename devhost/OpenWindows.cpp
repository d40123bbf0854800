/*
 * Lists the application's top-level windows and recognises the table among them by class name or
 * window id. The two list functions build on each other: open windows are those not going, shown
 * windows are the open ones on the screen. The table lookups search inside a window without
 * entering its top-level children.
 */
#include "OpenWindows.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

namespace devhost {

namespace {

bool isOfClass(const wxWindow* window, const char* name) {
    // FindClass gives null for a name no registered class has, and the window then simply does not
    // match.
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    return info && window->IsKindOf(info);
}

bool isTableClass(const wxWindow* window) { return isOfClass(window, "tblTable"); }
bool hasTableId(const wxWindow* window) { return window->GetId() == XRCID("ID_MAHJONG_VIEW"); }

// The first window inside `window` (itself not included) that `is` takes,
// depth first; the innermost when `innermost`. A top-level child is a window
// of its own, not a part of this one.
wxWindow* findInside(const wxWindow* window, bool (*is)(const wxWindow*), bool innermost) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        wxWindow* inner = findInside(child, is, innermost);
        // When a matching window holds another match, `innermost` passes over the outer one and
        // returns the inner; without it the outer one is returned. A match with nothing matching
        // inside is returned either way.
        if (is(child) && !(innermost && inner)) return child;
        if (inner) return inner;
    }
    return nullptr;
}

wxWindow* tableWindowIn(const wxWindow* window) {
    wxWindow* table = findInside(window, &isTableClass, false);
    // The class decides first; the id is tried when no child has the class.
    return table ? table : findInside(window, &hasTableId, true);
}

}  // namespace

bool isGoing(const wxWindow* window) {
    const wxAppConsole* app = wxAppConsole::GetInstance();
    // The walk ends at the first top-level window, so a dialog is not going merely because its
    // owner is.
    for (const wxWindow* w = window; w; w = w->IsTopLevel() ? nullptr : w->GetParent())
        if (w->IsBeingDeleted() || (app && app->IsScheduledForDestruction(const_cast<wxWindow*>(w))))
            return true;
    return false;
}

std::vector<wxTopLevelWindow*> openTopLevelWindows() {
    std::vector<wxTopLevelWindow*> open;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && !isGoing(top)) open.push_back(top);
    }
    return open;
}

std::vector<wxTopLevelWindow*> shownTopLevelWindows() {
    std::vector<wxTopLevelWindow*> shown;
    for (wxTopLevelWindow* window : openTopLevelWindows())
        if (window->IsShownOnScreen()) shown.push_back(window);
    return shown;
}

wxWindow* findShownTableWindow() {
    const std::vector<wxTopLevelWindow*> shown = shownTopLevelWindows();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (wxWindow* table = tableWindowIn(*it); table && table->IsShownOnScreen()) return table;
    return nullptr;
}

bool isTableFrame(const wxWindow* window) {
    return window && (isOfClass(window, "QXMahjongFrame") || tableWindowIn(window));
}

std::string describeWindow(const wxTopLevelWindow* window) {
    std::string text = wxString(window->GetClassInfo()->GetClassName()).utf8_string();
    text += " \"" + window->GetTitle().utf8_string() + "\"";
    if (!window->IsShown()) text += " (hidden)";
    return text;
}

}  // namespace devhost
