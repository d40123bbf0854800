#pragma once
#include <wx/listctrl.h>

// A list control that erases only the area outside its visible rows, so
// that the rows do not flicker when it is redrawn.
class FlickerFreeListCtrl : public wxListCtrl {
public:
    FlickerFreeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                        long style);

    // The visible rows' area in client coordinates; empty without items.
    wxRect visibleRowsArea();

protected:
    void OnEraseBackground(wxEraseEvent& event);
};
