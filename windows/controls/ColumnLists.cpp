/*
 * Builds the list font anew on each call, and hands out one shared list of scroll event tags,
 * filled on the first call and then kept.
 */
#include "windows/controls/ColumnLists.h"

wxFont columnListFont(wxFontWeight weight) {
    return wxFont(wxSize(6, 14), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, "Arial");
}

const std::vector<wxEventTypeTag<wxScrollWinEvent>>& scrollWinEvents() {
    static const std::vector<wxEventTypeTag<wxScrollWinEvent>> events = {
        wxEVT_SCROLLWIN_TOP,      wxEVT_SCROLLWIN_BOTTOM,   wxEVT_SCROLLWIN_LINEUP,
        wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,   wxEVT_SCROLLWIN_PAGEDOWN,
        wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE,
    };
    return events;
}
