#pragma once
#include <functional>

class wxDC;
class wxEraseEvent;
class wxWindow;

// What the module's panels share in drawing their background and showing
// their buttons.

// Paints into the erase event's context, or into a client context of the
// window when the toolkit gives none.
void paintOnErase(wxEraseEvent& event, wxWindow& window, const std::function<void(wxDC&)>& paint);

// Shows or hides a window that may be missing.
void showIfThere(wxWindow* window, bool show);
// Of two buttons in one place, shows the first and hides the second.
void showInstead(wxWindow* shown, wxWindow* hidden);
