#pragma once

class wxBitmap;
class wxBitmapButton;

// How the module's bitmap buttons take their pictures from one strip of
// equal parts side by side: parts 0 to 3 are the normal, hover, pressed and
// disabled pictures; further parts are unused. Magenta (255, 0, 255) in a
// part is its mask. Nothing without a strip, a button or parts.
void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts);

// A strip of four parts shared by a pair of buttons that stand in one place
// and take turns: the first shows part 0 (part 1 on hover), the second part
// 2 (part 3 on hover). Either button may be missing.
void setButtonPairBitmaps(const wxBitmap* strip, wxBitmapButton* first, wxBitmapButton* second);

// Part `index` of a strip of `parts` equal parts, with its mask; an invalid
// bitmap when the strip is missing or too narrow.
wxBitmap stripPart(const wxBitmap& strip, int parts, int index);
