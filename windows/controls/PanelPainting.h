#pragma once
#include <functional>

class wxBitmap;
class wxDC;
class wxEraseEvent;
class wxSize;
class wxWindow;

// What the module's panels share in drawing their background and showing
// their buttons.

// Paints into the erase event's context, or into a client context of the
// window when the toolkit gives none.
void paintOnErase(wxEraseEvent& event, wxWindow& window, const std::function<void(wxDC&)>& paint);

// Clears the context and draws the part of the background picture the panel
// covers, from its top left; false when there is no picture.
bool paintBackgroundPart(wxDC& dc, const wxBitmap* background, const wxSize& size);

// Shows or hides a window that may be missing.
void showIfThere(wxWindow* window, bool show);
// Of two buttons in one place, shows the first and hides the second.
void showInstead(wxWindow* shown, wxWindow* hidden);
