#pragma once

class wxBitmap;
class wxBitmapButton;

// A strip of four parts shared by a pair of buttons that stand in one place
// and take turns: the first shows part 0 (part 1 on hover), the second part
// 2 (part 3 on hover). Either button may be missing; nothing without a strip.
void setButtonPairBitmaps(const wxBitmap* strip, wxBitmapButton* first, wxBitmapButton* second);
