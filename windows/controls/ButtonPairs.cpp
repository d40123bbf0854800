/*
 * Gives two buttons their normal and hover pictures from one strip, cutting each part with
 * stripPart and skipping a missing button or a part that cannot be cut.
 */
#include "windows/controls/ButtonPairs.h"

#include <wx/bmpbuttn.h>
#include <wx/bitmap.h>

#include "windows/frame/ButtonBitmaps.h"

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
