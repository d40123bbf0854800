#include "windows/controls/ButtonPairs.h"

#include <wx/bmpbuttn.h>
#include <wx/bitmap.h>

wxBitmap stripPart(const wxBitmap& strip, int parts, int index) {
    if (!strip.IsOk() || parts <= 0 || index < 0) return wxBitmap();
    const int width = strip.GetWidth() / parts;
    if (width <= 0 || (index + 1) * width > strip.GetWidth()) return wxBitmap();
    wxBitmap part = strip.GetSubBitmap(wxRect(index * width, 0, width, strip.GetHeight()));
    if (part.IsOk()) part.SetMask(new wxMask(part, wxColour(255, 0, 255)));
    return part;
}

void setButtonPairBitmaps(const wxBitmap* strip, wxBitmapButton* first, wxBitmapButton* second) {
    if (!strip) return;
    const int parts = 4;
    struct Pair {
        wxBitmapButton* button;
        int normal;
    };
    for (const Pair& pair : {Pair{first, 0}, Pair{second, 2}}) {
        if (!pair.button) continue;
        const wxBitmap normal = stripPart(*strip, parts, pair.normal);
        const wxBitmap hover = stripPart(*strip, parts, pair.normal + 1);
        if (normal.IsOk()) pair.button->SetBitmapLabel(normal);
        if (hover.IsOk()) pair.button->SetBitmapCurrent(hover);
    }
}
