#pragma once

class wxBitmap;
class wxBitmapButton;

// Gives a bitmap button its four pictures from one strip of `parts` equal
// parts side by side (integer width strip / parts, full height): part 0
// normal, 1 hover, 2 pressed, 3 disabled; parts beyond the fourth stay
// unused. Nothing for a missing or empty strip, a missing button, fewer
// than four parts that fit, or parts of 0.
void setButtonBitmaps(const wxBitmap* strip, wxBitmapButton* button, int parts);
