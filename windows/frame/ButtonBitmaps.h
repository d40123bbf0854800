#pragma once

class wxBitmap;
class wxBitmapButton;
class wxWindow;

// The bitmap button of that layout id inside parent; null when there is none.
wxBitmapButton* findBitmapButton(wxWindow* parent, const char* layoutId);

// How the module's bitmap buttons take their pictures from one strip of
// equal parts side by side, each of the strip's full height: part 0 is the
// normal picture, 1 the hover, 2 the pressed and 3 the disabled one; parts
// after the fourth are not used. Nothing without a strip or a button, or for
// parts below 1. A strip of fewer than four parts sets only the pictures it
// holds, and the others stay as they were. The strips' magenta
// (255, 0, 255) is cut away by each picture's mask.
void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts);

// Part `index` of a strip of `parts` equal parts, its magenta cut away when
// the strip has no mask of its own; an invalid bitmap when the strip is
// missing or the part does not lie wholly inside it.
wxBitmap stripPart(const wxBitmap& strip, int parts, int index);

// The title strip's buttons: strips of four parts.
inline void setTitleButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button) {
    setButtonBitmaps(strip, button, 4);
}
