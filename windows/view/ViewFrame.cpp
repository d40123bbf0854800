/*
 * Makes a view's table window on the first show, keeps it through hiding, and tells whether it or
 * its panels are on screen. The window pointer and the links in inside end together: forget drops
 * both, after which a new show makes a new window.
 */
#include "windows/view/ViewFrame.h"

#include <wx/intl.h>
#include <wx/toplevel.h>

#include "table/ITableWindow.h"
#include "vtl/Display.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

namespace {

constexpr long kMahjongFrameStyle =
    wxCAPTION | wxBORDER_NONE | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER;

}  // namespace

bool isShownWindow(const wxWindow* window) { return window && window->IsShown(); }

wxWindow* ViewFrame::window() const { return frame_; }

void ViewFrame::show(bool show) {
    if (frame_) {
        frame_->Show(show);
        return;
    }
    if (!show || !vtl::windowsAllowed("table window")) return;
    frame_ = new QXMahjongFrame(&view_, nullptr, wxID_ANY, wxGetTranslation("QXMahjongFrame"),
                                wxPoint(0, 0), wxSize(1024, 738), kMahjongFrameStyle);
    // Watching starts before attachPanel, so a window lost during that call is already under the
    // view's watch.
    view_.watchDestruction(frame_);
    frame_->attachPanel(&view_);
    // attachPanel may have lost the window again (a layout it could not load).
    if (frame_) frame_->Show(true);
}

bool ViewFrame::isShown() const { return isShownWindow(window()); }

bool ViewFrame::isRankPanelShown() const {
    return inside.rankPanel && isShownWindow(inside.rankPanel->getPanelWindow());
}

bool ViewFrame::isTitlePanelShown() const {
    return inside.titlePanel && isShownWindow(inside.titlePanel->getPanelWindow());
}

bool ViewFrame::forget(wxWindow* frame) {
    // Without a table window, window() is null too, so a null argument would pass the comparison
    // alone and clear inside.
    if (!frame || frame != window()) return false;
    frame_ = nullptr;
    inside = FrameInside();
    return true;
}

void ViewFrame::invalidateTable() {
    if (inside.table) inside.table->invalidate();
}
