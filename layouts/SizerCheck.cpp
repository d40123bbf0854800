/*
 * Finds what is wrong with a box's orientation or with the flags of an item in it. Both checks
 * split the text into names and look each up in the sizer names of layouts/StyleCheck.h. The flags
 * are then sorted by the direction they align in and compared with the direction of the box.
 */
#include "layouts/SizerCheck.h"

#include <optional>

#include <wx/defs.h>

#include "layouts/StyleCheck.h"

namespace {

// The first two values index kDirectionNames and aligned, so their order matters; kNoDirection
// must never be used as an index.
enum Direction { kHorizontal, kVertical, kNoDirection };

const char* const kDirectionNames[] = {"horizontal", "vertical"};

std::string quoted(const wxString& name) { return "\"" + name.utf8_string() + "\""; }

// The direction an alignment flag aligns in; wxALIGN_CENTRE the one across
// the box. wxALIGN_LEFT and wxALIGN_TOP are 0, told apart by name.
Direction alignedIn(const wxString& name, int value, Direction along) {
    switch (value) {
        case wxALIGN_CENTRE_HORIZONTAL:
        case wxALIGN_RIGHT: return kHorizontal;
        case wxALIGN_CENTRE_VERTICAL:
        case wxALIGN_BOTTOM: return kVertical;
        case wxALIGN_CENTRE: return along == kHorizontal ? kVertical : kHorizontal;
        // Other names are worth 0 too, wxADJUST_MINSIZE for one, and align nothing.
        case 0:
            if (name == "wxALIGN_LEFT") return kHorizontal;
            if (name == "wxALIGN_TOP") return kVertical;
            return kNoDirection;
        default: return kNoDirection;
    }
}

}  // namespace

int boxOrientation(const wxString& text) { return text.empty() ? wxHORIZONTAL : sizerStyleOf(text); }

std::string boxOrientationFault(const wxString& text) {
    // Must come before the sum, where an unknown name would count as 0 and go unnoticed.
    for (const wxString& name : layoutStyleNames(text))
        if (!sizerStyleValue(name)) return quoted(name) + " is no orientation; a box is wxHORIZONTAL or wxVERTICAL";
    const int orientation = boxOrientation(text);
    // "wxHORIZONTAL|wxVERTICAL" gives 4 | 8 = 12, which is neither.
    if (orientation != wxHORIZONTAL && orientation != wxVERTICAL)
        return "a box is wxHORIZONTAL or wxVERTICAL, one of them";
    return std::string();
}

std::string sizerFlagsFault(const wxString& text, int orientation) {
    const Direction along = orientation == wxVERTICAL ? kVertical : kHorizontal;
    const Direction across = along == kHorizontal ? kVertical : kHorizontal;
    wxString aligned[2], expand;
    for (const wxString& name : layoutStyleNames(text)) {
        const std::optional<int> value = sizerStyleValue(name);
        if (!value) return quoted(name) + " is no sizer flag";
        // wxGROW has the same value, so the name is kept as written for the message.
        if (*value == wxEXPAND) expand = name;
        const Direction direction = alignedIn(name, *value, along);
        if (direction == kNoDirection) continue;
        if (direction == along)
            return quoted(name) + " aligns along a " + kDirectionNames[along] + " box, where it has no effect";
        // The same name given twice is refused here too.
        if (!aligned[direction].empty())
            return quoted(aligned[direction]) + " and " + quoted(name) + " both align it";
        aligned[direction] = name;
    }
    // Waits for the end of the loop, since the two names may come in either order.
    if (!expand.empty() && !aligned[across].empty())
        return quoted(expand) + " with " + quoted(aligned[across]) + ": an item that fills the box is not aligned in it";
    return std::string();
}
