#include "windows/frame/ButtonBitmaps.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/bitmap.h>
#include <wx/xrc/xmlres.h>

namespace {

constexpr int kPictures = 4;  // normal, hover, pressed, disabled

wxBitmap cutPart(const wxBitmap& strip, int index, int width) {
    wxBitmap part = strip.GetSubBitmap(wxRect(index * width, 0, width, strip.GetHeight()));
    if (!part.GetMask()) part.SetMask(new wxMask(part, wxColour(255, 0, 255)));
    return part;
}

}  // namespace

wxBitmapButton* findBitmapButton(wxWindow* parent, const char* layoutId) {
    return parent ? dynamic_cast<wxBitmapButton*>(parent->FindWindow(wxXmlResource::GetXRCID(layoutId))) : nullptr;
}

void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts) {
    if (!strip || !strip->IsOk() || !button || parts < 1) return;
    const int width = strip->GetWidth() / parts;
    if (width < 1) return;
    // Only parts that lie wholly inside the strip are cut.
    const int pictures = std::min(kPictures, strip->GetWidth() / width);
    for (int index = 0; index < pictures; ++index) {
        const wxBitmap part = cutPart(*strip, index, width);
        switch (index) {
        case 0: button->SetBitmapLabel(part); break;
        case 1: button->SetBitmapCurrent(part); break;
        case 2: button->SetBitmapPressed(part); break;
        case 3: button->SetBitmapDisabled(part); break;
        }
    }
}
