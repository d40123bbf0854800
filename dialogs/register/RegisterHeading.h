#pragma once
#include <utility>
#include <vector>

#include <wx/colour.h>

class wxBitmap;
class wxDC;
class wxFont;

// The heading a registration panel paints over its background by display
// mode: a text of the string table at (37, 8), or a picture at (37, 4).
struct RegisterHeading {
    // colour not set: the toolkit's default text colour
    explicit RegisterHeading(int displayMode, const wxColour& textColour = wxColour())
        : mode(displayMode), colour(textColour) {}

    int mode;
    wxColour colour;
    std::vector<std::pair<int, int>> texts;                 // mode, text id
    std::vector<std::pair<int, const wxBitmap*>> pictures;  // mode, picture
    const wxBitmap* otherPicture = nullptr;                 // every other mode

    struct Item {
        int textId = 0;                    // 0: no text
        const wxBitmap* picture = nullptr;  // may be missing
    };
    // What the mode shows.
    Item pick() const;
};

// A private copy of the background with the heading on it, copied to the
// window at (0, 0) through the background's mask.
void paintHeading(wxDC& window, const wxBitmap& background, const RegisterHeading& heading,
                  const wxFont& font);
