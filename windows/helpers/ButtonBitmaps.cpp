#include "windows/helpers/ButtonBitmaps.h"

#include <wx/bmpbuttn.h>

namespace {
constexpr int kPictures = 4;
}

void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts) {
    if (!strip || !strip->IsOk() || !button || parts <= 0) return;
    const int width = strip->GetWidth() / parts;
    // A strip too narrow for the four pictures gives none rather than a cut
    // outside the bitmap.
    if (width <= 0 || parts < kPictures) return;
    const int height = strip->GetHeight();
    auto part = [&](int index) { return strip->GetSubBitmap(wxRect(index * width, 0, width, height)); };
    button->SetBitmapLabel(part(0));
    button->SetBitmapCurrent(part(1));
    button->SetBitmapPressed(part(2));
    button->SetBitmapDisabled(part(3));
}
