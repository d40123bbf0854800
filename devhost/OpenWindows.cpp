#include "OpenWindows.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

namespace devhost {

namespace {

bool isOfClass(const wxWindow* window, const char* name) {
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    return info && window->IsKindOf(info);
}

bool holdsTableWindow(const wxWindow* window) {
    for (const wxWindow* child : window->GetChildren()) {
        if (child->GetId() == XRCID("ID_MAHJONG_VIEW") || isOfClass(child, "tblTable")) return true;
        // A top-level child is a window of its own, not a part of this one.
        if (!child->IsTopLevel() && holdsTableWindow(child)) return true;
    }
    return false;
}

}  // namespace

std::vector<wxTopLevelWindow*> openTopLevelWindows() {
    std::vector<wxTopLevelWindow*> open;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        const bool going =
            top && (top->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(top)));
        if (top && !going) open.push_back(top);
    }
    return open;
}

std::vector<wxTopLevelWindow*> shownTopLevelWindows() {
    std::vector<wxTopLevelWindow*> shown;
    for (wxTopLevelWindow* window : openTopLevelWindows())
        if (window->IsShownOnScreen()) shown.push_back(window);
    return shown;
}

bool isTableFrame(const wxWindow* window) {
    return window && (isOfClass(window, "QXMahjongFrame") || holdsTableWindow(window));
}

std::string describeWindow(const wxTopLevelWindow* window) {
    std::string text = wxString(window->GetClassInfo()->GetClassName()).utf8_string();
    text += " \"" + window->GetTitle().utf8_string() + "\"";
    if (!window->IsShown()) text += " (hidden)";
    return text;
}

}  // namespace devhost
