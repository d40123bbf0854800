#include "windows/controls/PanelPainting.h"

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

void showIfThere(wxWindow* window, bool show) {
    if (window) window->Show(show);
}

void showInstead(wxWindow* shown, wxWindow* hidden) {
    showIfThere(shown, true);
    showIfThere(hidden, false);
}
