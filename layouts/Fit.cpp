#include "layouts/Fit.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/xml/xml.h>

#include "layouts/SizerCheck.h"
#include "layouts/StyleCheck.h"
#include "layouts/ValueCheck.h"
#include "layouts/Walk.h"
#include "vtl/Display.h"

namespace {

using Extent = long long;

// Sums of sizes times proportions, nested, stop growing here: far beyond any
// screen, and never near the end of an Extent.
constexpr Extent kFar = Extent(1) << 40;

struct Room {
    Extent width = 0;
    Extent height = 0;
};

// A size as the layout gives it: -1 where it gives none.
struct Given {
    long width = -1;
    long height = -1;
    bool dialogUnits = false;
};

bool isObject(const wxXmlNode& node, const char* className) { return layoutObjectClass(node) == className; }

bool isSizer(const wxXmlNode& node) { return isObject(node, "wxBoxSizer"); }

// A window is every object that is neither a sizer nor a sizer's item.
bool isWindow(const wxXmlNode& node) {
    return node.GetType() == wxXML_ELEMENT_NODE && node.GetName() == "object" && !isSizer(node) &&
           !isObject(node, "sizeritem");
}

wxString propertyText(const wxXmlNode& object, const char* name) {
    return layoutPropertyText(layoutProperty(object, name));
}

Given readSize(const wxString& text) {
    const std::optional<LayoutPair> pair = readLayoutPair(text);
    if (!pair) return Given();
    return Given{pair->x, pair->y, pair->dialogUnits};
}

// A border no smaller than none; a dialog unit is at least a pixel.
Extent readBorder(const wxString& text) { return std::max(0L, readLayoutDimension(text).value_or(0)); }

// The toolkit lays a box along its width only when told exactly that.
bool liesAlongWidth(const wxXmlNode& sizer) { return boxOrientation(propertyText(sizer, "orient")) == wxHORIZONTAL; }

Extent capped(Extent extent) { return std::min(extent, kFar); }

// The size the layout gives a window as its least: its sizer item's
// minimal size when the item has one (it takes the window's place), else
// its own size.
Given givenLeast(const wxXmlNode& window) {
    const wxXmlNode* parent = window.GetParent();
    if (parent && isObject(*parent, "sizeritem") && layoutProperty(*parent, "minsize"))
        return readSize(propertyText(*parent, "minsize"));
    return readSize(propertyText(window, "size"));
}

Room leastOfSizer(const wxXmlNode& sizer);

// What a window needs at least: the size the layout gives it where it gives
// one, else what its sizer needs, else a pixel (the least a window of the
// toolkit's asks). A dialog unit counts as a pixel.
Room leastOfWindow(const wxXmlNode& window) {
    Room inside;
    bool holdsSizer = false;
    for (const wxXmlNode* child = window.GetChildren(); child; child = child->GetNext()) {
        if (!isSizer(*child)) continue;
        const Room room = leastOfSizer(*child);
        inside.width = std::max(inside.width, room.width);
        inside.height = std::max(inside.height, room.height);
        holdsSizer = true;
    }
    const Given given = givenLeast(window);
    const Extent unsized = holdsSizer ? 0 : 1;
    return {given.width >= 0 ? given.width : std::max(inside.width, unsized),
            given.height >= 0 ? given.height : std::max(inside.height, unsized)};
}

// An item's least with its borders. The toolkit takes a sizer's own least
// for a sizer's item, whatever minimal size the item names.
Room leastOfItem(const wxXmlNode& item) {
    const wxXmlNode* inner = layoutProperty(item, "object");
    Room room;
    if (inner) room = isSizer(*inner) ? leastOfSizer(*inner) : leastOfWindow(*inner);
    const Extent border = readBorder(propertyText(item, "border"));
    const int flags = sizerStyleOf(propertyText(item, "flag"));
    room.width += border * (((flags & wxLEFT) != 0) + ((flags & wxRIGHT) != 0));
    room.height += border * (((flags & wxTOP) != 0) + ((flags & wxBOTTOM) != 0));
    return room;
}

// As the toolkit reckons a box's least: the fixed items' sum along it, and
// room for every stretching item to have its least at its proportion; the
// largest across it; then the sizer's own minimal size. Nested sizers and
// windows recurse at most as deep as the bounded loader lets a layout nest.
Room leastOfSizer(const wxXmlNode& sizer) {
    const bool alongWidth = liesAlongWidth(sizer);
    Extent fixed = 0, across = 0, proportions = 0;
    double perProportion = 0;
    for (const wxXmlNode* item = sizer.GetChildren(); item; item = item->GetNext()) {
        if (!isObject(*item, "sizeritem")) continue;
        const Room room = leastOfItem(*item);
        const Extent along = alongWidth ? room.width : room.height;
        const long proportion = std::max(0L, readLayoutNumber(propertyText(*item, "option")).value_or(0));
        if (proportion > 0) {
            perProportion = std::max(perProportion, double(along) / double(proportion));
            proportions = capped(proportions + proportion);
        } else {
            fixed = capped(fixed + along);
        }
        across = std::max(across, alongWidth ? room.height : room.width);
    }
    const Extent along = capped(fixed + Extent(std::min(perProportion * double(proportions), double(kFar))));
    Room room = alongWidth ? Room{along, capped(across)} : Room{capped(across), along};
    const Given own = readSize(propertyText(sizer, "minsize"));
    room.width = std::max<Extent>(room.width, own.width);
    room.height = std::max<Extent>(room.height, own.height);
    return room;
}

std::string pixels(const Room& room) { return std::to_string(room.width) + " x " + std::to_string(room.height); }

// The room a window has for its sizer: a frame a screen; any other window
// the size the layout gives it, at most a screen. Dialog units give no room
// here: a pixel is less than one.
Room roomOf(const wxXmlNode& window, const Room& screen) {
    Room room = screen;
    if (window.GetAttribute("class") == "wxFrame") return room;
    const Given given = givenLeast(window);
    if (given.dialogUnits) return room;
    if (given.width >= 0) room.width = std::min<Extent>(room.width, given.width);
    if (given.height >= 0) room.height = std::min<Extent>(room.height, given.height);
    return room;
}

std::string sizerBeyondWindow(const wxXmlNode& window, const Room& screen) {
    if (!isWindow(window)) return std::string();
    const Room room = roomOf(window, screen);
    for (const wxXmlNode* child = window.GetChildren(); child; child = child->GetNext()) {
        if (!isSizer(*child)) continue;
        const Room need = leastOfSizer(*child);
        if (need.width <= room.width && need.height <= room.height) continue;
        const bool screenHolds = room.width == screen.width && room.height == screen.height;
        return "the sizer on line " + std::to_string(child->GetLineNumber()) + " needs at least " + pixels(need) +
               " pixels for its items, more than " +
               (screenHolds ? std::string("a screen")
                            : "its window " + layoutTextShown(window.GetAttribute("name").utf8_string())) +
               " holds: " + pixels(room);
    }
    return std::string();
}

}  // namespace

std::string layoutItemsBeyondWindow(const wxXmlNode& root, const wxSize& screen) {
    const Room room{screen.x, screen.y};
    std::string found;
    visitElements(root, [&](const wxXmlNode& element) {
        found = sizerBeyondWindow(element, room);
        return !found.empty();
    });
    return found;
}

wxSize layoutScreen() {
    if (vtl::toolkitHasDisplay() && wxDisplay::GetCount() > 0) {
        const wxRect area = wxDisplay().GetClientArea();
        if (area.width > 0 && area.height > 0) return area.GetSize();
    }
    return wxSize(kMaxLayoutPixels, kMaxLayoutPixels);
}
