/*
 * Cuts button pictures out of horizontal strips and gives them to bitmap buttons. Both setters
 * rely on stripPart, which answers an invalid bitmap for a part that does not fit, and they skip
 * such a part.
 */
#include "windows/controls/ButtonBitmaps.h"

#include <wx/bmpbuttn.h>
#include <wx/bitmap.h>

namespace {

const wxColour kMaskColour(255, 0, 255);

}  // namespace

wxBitmap stripPart(const wxBitmap& strip, int parts, int index) {
    if (!strip.IsOk() || parts <= 0 || index < 0) return wxBitmap();
    const int width = strip.GetWidth() / parts;
    // The division rounds down: a strip 110 wide in 4 parts gives 27 each, and the last 2 columns
    // stay unused. Index 4 would need 135 and is refused.
    if (width <= 0 || (index + 1) * width > strip.GetWidth()) return wxBitmap();
    wxBitmap part = strip.GetSubBitmap(wxRect(index * width, 0, width, strip.GetHeight()));
    // The bitmap takes ownership of the mask.
    if (part.IsOk()) part.SetMask(new wxMask(part, kMaskColour));
    return part;
}

void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts) {
    if (!strip || !button || parts <= 0) return;
    const wxBitmap normal = stripPart(*strip, parts, 0);
    // Without a normal picture the button is left as it was.
    if (!normal.IsOk()) return;
    button->SetBitmapLabel(normal);
    const wxBitmap hover = stripPart(*strip, parts, 1);
    const wxBitmap pressed = stripPart(*strip, parts, 2);
    const wxBitmap disabled = stripPart(*strip, parts, 3);
    if (hover.IsOk()) button->SetBitmapCurrent(hover);
    if (pressed.IsOk()) button->SetBitmapPressed(pressed);
    if (disabled.IsOk()) button->SetBitmapDisabled(disabled);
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
