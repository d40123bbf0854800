/*
 * Chooses a registration panel's heading by display mode and paints it with the background:
 * paintHeading asks pick for the item, draws it on a private copy and puts the result on the
 * window.
 */
#include "dialogs/register/RegisterHeading.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "windows/helpers/WindowHelpers.h"

RegisterHeading::Item RegisterHeading::pick() const {
    // Texts are searched before pictures, so a mode listed in both shows its text; among
    // duplicates the first entry wins.
    for (const auto& [textMode, id] : texts)
        if (textMode == mode) return {id, nullptr};
    for (const auto& [pictureMode, picture] : pictures)
        if (pictureMode == mode) return {0, picture};
    return {0, otherPicture};
}

void paintHeading(wxDC& window, const wxBitmap& background, const RegisterHeading& heading,
                  const wxFont& font) {
    // The stored background is the host's: the heading goes on a copy.
    wxBitmap composed = background.GetSubBitmap(wxRect(0, 0, background.GetWidth(), background.GetHeight()));
    {
        // Lives in its own scope because the bitmap must be released by this DC before it is drawn
        // below.
        wxMemoryDC dc(composed);
        dc.SetFont(font);
        if (heading.colour.IsOk()) dc.SetTextForeground(heading.colour);
        const RegisterHeading::Item item = heading.pick();
        if (item.textId) dc.DrawText(loadString("mahjong", item.textId), 37, 8);
        if (item.picture && item.picture->IsOk()) dc.DrawBitmap(*item.picture, 37, 4, true);
    }
    window.DrawBitmap(composed, 0, 0, true);
}
