/*
 * Paints the container's lines as text, top to bottom, reading them anew at each paint. The window
 * keeps no copy, so the container must outlive it, and new lines appear only with the next
 * repaint.
 */
#include "FlashPlayerWindow.h"

#include <wx/dcclient.h>

#include "vtl/FlashStandIn.h"

namespace vtl {

FlashPlayerWindow::FlashPlayerWindow(wxWindow* parent, const FlashStandIn& container,
                                     const wxRect& rect, long style)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), style | wxFULL_REPAINT_ON_RESIZE,
               "FlashPlayer"),
      container_(container) {
    // With this style wxWidgets does not erase the background first, so OnPaint must clear the
    // whole window itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &FlashPlayerWindow::OnPaint, this);
}

void FlashPlayerWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(250, 250, 240)));
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    const int lineHeight = dc.GetCharHeight() + 2;
    int y = 4;
    for (const std::wstring& line : container_.getShownLines()) {
        dc.DrawText(wxString(line), 4, y);
        y += lineHeight;
    }
}

}  // namespace vtl
