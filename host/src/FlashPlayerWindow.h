#pragma once
#include <wx/window.h>

namespace vtl {

class FlashStandIn;

// The stand-in's player window: the movie's file name and its latest calls
// as plain text, so that a person sees what the movie was told. It reads
// them from its container, which destroys it first.
class FlashPlayerWindow : public wxWindow {
public:
    FlashPlayerWindow(wxWindow* parent, const FlashStandIn& container, const wxRect& rect, long style);

private:
    void OnPaint(wxPaintEvent& event);

    const FlashStandIn& container_;
};

}  // namespace vtl
