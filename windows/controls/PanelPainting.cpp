/*
 * Draws panel backgrounds through whichever device context is at hand, and shows or hides windows
 * that may be null.
 */
#include "windows/controls/PanelPainting.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/window.h>

void paintOnErase(wxEraseEvent& event, wxWindow& window, const std::function<void(wxDC&)>& paint) {
    if (wxDC* dc = event.GetDC()) {
        paint(*dc);
        return;
    }
    wxClientDC dc(&window);
    paint(dc);
}

bool paintBackgroundPart(wxDC& dc, const wxBitmap* background, const wxSize& size) {
    dc.Clear();
    if (!background || !background->IsOk()) return false;
    // GetSubBitmap needs a rectangle inside the picture. A picture of 300 by 200 on a panel of 250
    // by 400 gives a part of 250 by 200.
    const wxRect part = wxRect(background->GetSize()).Intersect(wxRect(size));
    if (!part.IsEmpty()) dc.DrawBitmap(background->GetSubBitmap(part), 0, 0, false);
    return true;
}

void showIfThere(wxWindow* window, bool show) {
    if (window) window->Show(show);
}

void showInstead(wxWindow* shown, wxWindow* hidden) {
    showIfThere(shown, true);
    showIfThere(hidden, false);
}
