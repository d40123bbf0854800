#pragma once
#include <functional>

class wxBitmapButton;
class wxDC;
class wxEraseEvent;
class wxWindow;

// What the module's panels share in drawing their background and finding
// the buttons their layout gives them.

// Paints into the erase event's context, or into a client context of the
// window when the toolkit gives none.
void paintOnErase(wxEraseEvent& event, wxWindow& window, const std::function<void(wxDC&)>& paint);

// The bitmap button of that layout id inside the window; null when missing.
wxBitmapButton* findLayoutButton(wxWindow& parent, const char* layoutId);

// Shows or hides a window that may be missing.
void showIfThere(wxWindow* window, bool show);
// Of two buttons in one place, shows the first and hides the second.
void showInstead(wxWindow* shown, wxWindow* hidden);
