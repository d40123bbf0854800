/*
 * Keeps a list from flickering by holding the background erase off its rows. The erase handler
 * subtracts visibleRowsArea from the clip box and clears what is left; without items or without a
 * DC it leaves the event to default handling.
 */
#include "windows/rank/FlickerFreeListCtrl.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/region.h>

FlickerFreeListCtrl::FlickerFreeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style)
    : wxListCtrl(parent, id, position, size, style) {
    Bind(wxEVT_ERASE_BACKGROUND, &FlickerFreeListCtrl::OnEraseBackground, this);
}

wxRect FlickerFreeListCtrl::visibleRowsArea() {
    const long count = GetItemCount();
    if (count <= 0) return wxRect();
    const long first = std::max(0L, GetTopItem());
    // One row past the full page is counted too, as it may be partly in view; with 30 items, top 5
    // and 10 a page, last is 15.
    const long last = std::min(count - 1, first + GetCountPerPage());
    wxRect label, bounds;
    if (!GetItemRect(first, label, wxLIST_RECT_LABEL) || !GetItemRect(last, bounds, wxLIST_RECT_BOUNDS))
        return wxRect();
    return wxRect(label.GetTopLeft(), bounds.GetBottomRight());
}

void FlickerFreeListCtrl::OnEraseBackground(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    if (GetItemCount() == 0 || !dc) {
        event.Skip();
        return;
    }
    const wxRect client(GetClientSize());
    dc->SetClippingRegion(client);
    wxRect box;
    dc->GetClippingBox(box);
    wxRegion outside(box);
    outside.Subtract(visibleRowsArea());
    // The old clip goes first, since a new one would only be intersected with it.
    dc->DestroyClippingRegion();
    dc->SetDeviceClippingRegion(outside);
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    dc->DestroyClippingRegion();
    dc->SetClippingRegion(box);
}
