#include "layouts/Frame.h"

#include <algorithm>
#include <climits>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/control.h>
#include <wx/display.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "layouts/Loader.h"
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

std::string pixels(const wxRect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ") " + pixels(rect.GetSize());
}

std::string named(const wxWindow& window) { return layoutTextShown(window.GetName().utf8_string()); }

std::string beyondScreen(const wxWindow& window, const wxSize& need, const wxSize& screen) {
    return "the sizer of the window " + named(window) + " needs " + pixels(need) +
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

// A window the layout places, grown from its corner to `need` where it is
// less, with one line: `why` it had to.
void growInPlace(wxWindow& window, const wxSize& need, const std::string& layout, const char* why) {
    const wxRect placed = window.GetRect();
    if (!exceeds(need, placed.GetSize())) return;
    const wxSize grown(std::max(placed.width, need.x), std::max(placed.height, need.y));
    window.SetSize(placed.x, placed.y, grown.x, grown.y);
    VTL_LOG(vtl::kLogError) << "The layout " << layout << " places the "
                            << (dynamic_cast<wxControl*>(&window) ? "control " : "window ") << named(window)
                            << " at " << pixels(placed) << ", less than " << why << ": it is drawn at "
                            << pixels(grown) << " from that corner";
}

// What GTK must be given to draw a control the layout places. A picture is
// drawn cut to its button at any size (the layouts give bitmap buttons their
// whole strips, which their panels cut into states later): such a button
// needs only its border. Texts, check marks, a text line and a list's scroll
// bars need their whole least size.
wxSize neededByPlaced(wxWindow& window) {
    return dynamic_cast<wxBitmapButton*>(&window) ? toolkitFrameOf(window) : toolkitMinimumOf(window);
}

// A control the layout places itself keeps its place and its size: where the
// size is less than the theme asks, the theme's padding goes (the module's
// own small buttons are drawn so). Only what GTK still cannot draw in that
// rectangle grows, from the same corner, and the log says so.
void fitPlaced(wxWindow& window, const std::string& layout) {
    if (!dynamic_cast<wxControl*>(&window)) return;
    const wxSize need = toolkitMinimumOf(window);
    if (need == wxDefaultSize || !exceeds(need, window.GetSize())) return;
    if (!dropThemePadding(window)) return;  // drawn at its place as the theme draws it
    const wxSize stillNeeded = neededByPlaced(window);
    if (stillNeeded != wxDefaultSize) growInPlace(window, stillNeeded, layout, "GTK draws it in");
}

// One line for a window the layout places beyond its parent's client area,
// where part of it is never seen.
void tellOutside(const wxWindow& window, const std::string& layout) {
    const wxWindow* parent = window.GetParent();
    if (!parent) return;
    const wxRect rect = window.GetRect();
    if (wxRect(parent->GetClientSize()).Contains(rect)) return;
    VTL_LOG(vtl::kLogError) << "The layout " << layout << " places the window " << named(window) << " at "
                            << pixels(rect) << ", outside the " << pixels(parent->GetClientSize())
                            << " pixels of its parent " << named(*parent);
}

// What the fit of one frame goes by: the screen's room for its client area,
// and its layout file as the log names it.
struct Fitting {
    wxSize screen;
    std::string layout;
};

// Children first: what a window holding a sizer needs is what its items
// need. The windows nest as deep as their layout, which the bounded loader
// keeps shallow. `unfit` gets the first window whose sizer needs more than a
// screen.
void fitWindows(wxWindow& window, const Fitting& fitting, std::string& unfit) {
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel()) fitWindows(*child, fitting, unfit);
    wxSizer* sizer = window.GetSizer();
    if (!sizer) {
        if (!window.GetContainingSizer()) {
            fitPlaced(window, fitting.layout);
            tellOutside(window, fitting.layout);
            return;
        }
        const wxSize least = toolkitMinimumOf(window);
        if (least != wxDefaultSize) raiseLeast(window, least);
        return;
    }
    if (window.IsTopLevel()) return;
    const wxSize need = window.ClientToWindowSize(sizer->GetMinSize());
    if (unfit.empty() && exceeds(need, fitting.screen)) unfit = beyondScreen(window, need, fitting.screen);
    raiseLeast(window, need);
    // A window no sizer lays out keeps the size the layout gave it, unless
    // its items cannot be laid out in it.
    if (window.GetContainingSizer()) return;
    growInPlace(window, need, fitting.layout, "its sizer's items need");
    tellOutside(window, fitting.layout);
}

// Empty when the frame can hold what its sizers need; else why not.
std::string fitFrame(wxFrame& frame, const std::string& layout) {
    const wxSize area = wxDisplay(&frame).GetClientArea().GetSize();
    // Without a display's size the toolkit bounds no frame by it either.
    const wxSize screen = area.x > 0 && area.y > 0 ? frame.WindowToClientSize(area) : wxSize(INT_MAX, INT_MAX);
    std::string unfit;
    fitWindows(frame, Fitting{screen, layout}, unfit);
    wxSizer* sizer = frame.GetSizer();
    if (!unfit.empty() || !sizer) return unfit;
    sizer->SetSizeHints(&frame);
    const wxSize need = sizer->GetMinSize();
    return exceeds(need, screen) ? beyondScreen(frame, need, screen) : std::string();
}

}  // namespace

bool loadLayoutFrame(wxFrame& frame, wxWindow* parent, const wxString& name) {
    // A layout that was refused, or never there, leaves no resource: the
    // caller tells that in its own words, so the toolkit is not asked for it
    // (it would log its own error too).
    if (!wxXmlResource::Get()->GetResourceNode(name)) return false;
    if (!wxXmlResource::Get()->LoadFrame(&frame, parent, name)) return false;
    const wxString file = LayoutLocation::fileOf(name);
    const std::string layout =
        vtl::escapeForLog(vtl::pathFromToolkit(wxFileSystem::URLToFileName(file).GetFullPath()));
    const std::string unfit = fitFrame(frame, layout);
    if (unfit.empty()) return true;
    refuseLayout(layout, unfit);
    // Nothing of it has been shown yet, so GTK has laid none of it out.
    frame.DestroyChildren();
    frame.SetSizer(nullptr);
    frame.SetMinSize(wxDefaultSize);
    if (!file.empty()) wxXmlResource::Get()->Unload(file);
    return true;
}
