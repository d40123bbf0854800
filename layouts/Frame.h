#pragma once
#include <wx/string.h>

class wxFrame;
class wxWindow;

// Builds the frame `name` of a loaded layout into `frame`, as the toolkit's
// LoadFrame does, then keeps what its sizers lay out sound before it is
// shown: every window a sizer lays out is given at least what GTK needs to
// draw it (layouts/ToolkitMinimum.h; the toolkit's own guess, or a size
// the layout names, can be less), every window holding a sizer at least
// what its sizer needs, and the frame is fitted to its sizer again.
//
// When the frame still cannot hold its items (a screen is too small for
// them), the layout is refused as loadLayoutFile refuses one, with one log
// line naming its file: the frame is left empty, and the layout is unloaded,
// so that the windows made from it later go without it.
//
// False when the toolkit built no frame (no such layout loaded, which is
// not logged here): the caller tells it and makes its frame without one.
bool loadLayoutFrame(wxFrame& frame, wxWindow* parent, const wxString& name);
