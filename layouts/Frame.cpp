#include "layouts/Frame.h"

#include <algorithm>
#include <climits>
#include <string>

#include <wx/control.h>
#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "layouts/ToolkitMinimum.h"
#include "layouts/Walk.h"
#include "vtl/Log.h"
#include "vtl/ToolkitPath.h"

namespace {

// The toolkit keeps which loaded file each object of its layouts came from,
// behind a call its subclasses reach.
struct LayoutLocation : wxXmlResource {
    static wxString fileOf(const wxString& name) {
        wxString url;
        const auto locate = &LayoutLocation::GetResourceNodeAndLocation;
        (wxXmlResource::Get()->*locate)(name, wxString(), false, &url);
        return url;
    }
};

bool exceeds(const wxSize& need, const wxSize& room) { return need.x > room.x || need.y > room.y; }

std::string pixels(const wxSize& size) { return std::to_string(size.x) + " x " + std::to_string(size.y); }

std::string beyondScreen(const wxWindow& window, const wxSize& need, const wxSize& screen) {
    return "the sizer of the window " + layoutTextShown(window.GetName().utf8_string()) + " needs " + pixels(need) +
           " pixels for its items, more than a screen holds: " + pixels(screen);
}

// Raises the least size a sizer gives the window to `need` where it gives
// less; where it gives enough, the toolkit's own reckoning stays (a list's
// grows with its lines).
void raiseLeast(wxWindow& window, const wxSize& need) {
    const wxSize effective = window.GetEffectiveMinSize();
    wxSize least = window.GetMinSize();
    if (need.x > effective.x) least.x = need.x;
    if (need.y > effective.y) least.y = need.y;
    if (least != window.GetMinSize()) window.SetMinSize(least);
}

// A control the layout places itself, at a size GTK draws it in: where the
// size is less than the theme asks, the theme's padding goes first (the
// module's own small buttons keep their size so), and where the content
// still needs more, the control grows to it.
void fitPlaced(wxWindow& window) {
    if (!dynamic_cast<wxControl*>(&window)) return;
    const wxSize size = window.GetSize();
    wxSize least = toolkitMinimumOf(window);
    if (least == wxDefaultSize || !exceeds(least, size)) return;
    if (dropThemePadding(window)) least = toolkitMinimumOf(window);
    if (exceeds(least, size)) window.SetSize(std::max(size.x, least.x), std::max(size.y, least.y));
}

// Children first: what a window holding a sizer needs is what its items
// need. The windows nest as deep as their layout, which the bounded loader
// keeps shallow. `unfit` gets the first window whose sizer needs more than a
// screen.
void fitWindows(wxWindow& window, const wxSize& screen, std::string& unfit) {
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel()) fitWindows(*child, screen, unfit);
    wxSizer* sizer = window.GetSizer();
    if (!sizer) {
        if (!window.GetContainingSizer()) {
            fitPlaced(window);
            return;
        }
        const wxSize least = toolkitMinimumOf(window);
        if (least != wxDefaultSize) raiseLeast(window, least);
        return;
    }
    if (window.IsTopLevel()) return;
    const wxSize need = window.ClientToWindowSize(sizer->GetMinSize());
    if (unfit.empty() && exceeds(need, screen)) unfit = beyondScreen(window, need, screen);
    raiseLeast(window, need);
    // A window no sizer lays out keeps the size the layout gave it.
    if (!window.GetContainingSizer() && exceeds(need, window.GetSize())) {
        const wxSize size = window.GetSize();
        window.SetSize(std::max(size.x, need.x), std::max(size.y, need.y));
    }
}

// Empty when the frame can hold what its sizers need; else why not.
std::string fitFrame(wxFrame& frame) {
    const wxSize area = wxDisplay(&frame).GetClientArea().GetSize();
    // Without a display's size the toolkit bounds no frame by it either.
    const wxSize screen = area.x > 0 && area.y > 0 ? frame.WindowToClientSize(area) : wxSize(INT_MAX, INT_MAX);
    std::string unfit;
    fitWindows(frame, screen, unfit);
    wxSizer* sizer = frame.GetSizer();
    if (!unfit.empty() || !sizer) return unfit;
    sizer->SetSizeHints(&frame);
    const wxSize need = sizer->GetMinSize();
    return exceeds(need, screen) ? beyondScreen(frame, need, screen) : std::string();
}

}  // namespace

bool loadLayoutFrame(wxFrame& frame, wxWindow* parent, const wxString& name) {
    if (!wxXmlResource::Get()->LoadFrame(&frame, parent, name)) return false;
    const std::string unfit = fitFrame(frame);
    if (unfit.empty()) return true;
    const wxString file = LayoutLocation::fileOf(name);
    const wxString path = wxFileSystem::URLToFileName(file).GetFullPath();
    VTL_LOG(vtl::kLogError) << "Cannot take the layout " << vtl::escapeForLog(vtl::pathFromToolkit(path))
                            << ": " << unfit;
    // Nothing of it has been shown yet, so GTK has laid none of it out.
    frame.DestroyChildren();
    frame.SetSizer(nullptr);
    frame.SetMinSize(wxDefaultSize);
    if (!file.empty()) wxXmlResource::Get()->Unload(file);
    return true;
}
