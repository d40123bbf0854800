/*
 * Cuts picture strips into equal parts and hands them to bitmap buttons found by layout id.
 * setButtonBitmaps asks stripPart for one part after another and stops at the first invalid one.
 */
#include "windows/frame/ButtonBitmaps.h"

#include <wx/bmpbuttn.h>
#include <wx/bitmap.h>
#include <wx/xrc/xmlres.h>

namespace {

constexpr int kPictures = 4;  // normal, hover, pressed, disabled

}  // namespace

wxBitmap stripPart(const wxBitmap& strip, int parts, int index) {
    if (!strip.IsOk() || parts <= 0 || index < 0) return wxBitmap();
    // The division rounds down: a strip 103 wide in 4 parts gives parts of 25, and the last 3
    // columns stay unused. Index 4 would end at 125 and is refused.
    const int width = strip.GetWidth() / parts;
    if (width <= 0 || (index + 1) * width > strip.GetWidth()) return wxBitmap();
    wxBitmap part = strip.GetSubBitmap(wxRect(index * width, 0, width, strip.GetHeight()));
    // The bitmap takes ownership of the mask, so nothing here deletes it.
    if (part.IsOk() && !part.GetMask()) part.SetMask(new wxMask(part, wxColour(255, 0, 255)));
    return part;
}

wxBitmapButton* findBitmapButton(wxWindow* parent, const char* layoutId) {
    return parent ? dynamic_cast<wxBitmapButton*>(parent->FindWindow(wxXmlResource::GetXRCID(layoutId))) : nullptr;
}

void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts) {
    if (!strip || !button) return;
    for (int index = 0; index < kPictures; ++index) {
        const wxBitmap part = stripPart(*strip, parts, index);
        if (!part.IsOk()) break;  // only parts wholly inside the strip
        switch (index) {
        case 0: button->SetBitmapLabel(part); break;
        case 1: button->SetBitmapCurrent(part); break;
        case 2: button->SetBitmapPressed(part); break;
        case 3: button->SetBitmapDisabled(part); break;
        }
    }
}
