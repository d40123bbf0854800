/*
 * Checks every object of a layout for nesting, styles and values that the toolkit's loader would
 * not take, and tells the first fault. layoutPropertyRefused hands objectRefusal to the walk over
 * the elements, and each "object" element gets an ObjectCheck of its own. Its refusal() looks at
 * the nesting first, then at what the class calls for: window and control, box, or sizer item. An
 * empty string means "taken" at each step, so the first text that is not empty ends the check.
 * given() leaves a property's element and text in two members, which the tests and refused() then
 * read, so it has to come before them.
 */
#include "layouts/PropertyCheck.h"

#include <wx/colour.h>
#include <wx/xml/xml.h>

#include "layouts/FontCheck.h"
#include "layouts/SizerCheck.h"
#include "layouts/StyleCheck.h"
#include "layouts/Walk.h"

namespace {

// The system colours the loader knows by name.
constexpr const char* kSystemColours[] = {
    "wxSYS_COLOUR_SCROLLBAR", "wxSYS_COLOUR_BACKGROUND", "wxSYS_COLOUR_DESKTOP", "wxSYS_COLOUR_ACTIVECAPTION",
    "wxSYS_COLOUR_INACTIVECAPTION", "wxSYS_COLOUR_MENU", "wxSYS_COLOUR_WINDOW", "wxSYS_COLOUR_WINDOWFRAME",
    "wxSYS_COLOUR_MENUTEXT", "wxSYS_COLOUR_WINDOWTEXT", "wxSYS_COLOUR_CAPTIONTEXT", "wxSYS_COLOUR_ACTIVEBORDER",
    "wxSYS_COLOUR_INACTIVEBORDER", "wxSYS_COLOUR_APPWORKSPACE", "wxSYS_COLOUR_HIGHLIGHT",
    "wxSYS_COLOUR_HIGHLIGHTTEXT", "wxSYS_COLOUR_BTNFACE", "wxSYS_COLOUR_3DFACE", "wxSYS_COLOUR_BTNSHADOW",
    "wxSYS_COLOUR_3DSHADOW", "wxSYS_COLOUR_GRAYTEXT", "wxSYS_COLOUR_BTNTEXT", "wxSYS_COLOUR_INACTIVECAPTIONTEXT",
    "wxSYS_COLOUR_BTNHIGHLIGHT", "wxSYS_COLOUR_BTNHILIGHT", "wxSYS_COLOUR_3DHIGHLIGHT", "wxSYS_COLOUR_3DHILIGHT",
    "wxSYS_COLOUR_3DDKSHADOW", "wxSYS_COLOUR_3DLIGHT", "wxSYS_COLOUR_INFOTEXT", "wxSYS_COLOUR_INFOBK",
    "wxSYS_COLOUR_LISTBOX", "wxSYS_COLOUR_HOTLIGHT", "wxSYS_COLOUR_GRADIENTACTIVECAPTION",
    "wxSYS_COLOUR_GRADIENTINACTIVECAPTION", "wxSYS_COLOUR_MENUHILIGHT", "wxSYS_COLOUR_MENUBAR"};
constexpr const char* kVariants[] = {"normal", "small", "mini", "large"};
constexpr const char* kDirections[] = {"wxLEFT", "wxRIGHT", "wxTOP", "wxBOTTOM"};
constexpr const char* kColourProperties[] = {"bg", "ownbg", "fg", "ownfg"};

// A position or size, or (not a pair) a border.
bool dimensionRead(const wxString& text, bool pair) {
    // Only whether the text can be read counts here; the numbers themselves are dropped.
    return pair ? readLayoutPair(text).has_value() : readLayoutDimension(text).has_value();
}

bool colourRead(const wxString& text) {
    wxColour colour;
    // wxColour reads #RRGGBB, RGB(R,G,B) and the names of its colour database; the wxSYS_COLOUR_
    // names are not among them and need the table.
    return colour.Set(text) || isOneOf(text, kSystemColours);
}

// Compares whole names, never parts of one. It looks the style up by itself and leaves element_
// and text_ alone, so it may be called between given() and refused().
bool hasStyle(const wxXmlNode& object, const char* name) {
    for (const wxString& style : layoutStyleNames(layoutPropertyText(layoutProperty(object, "style"))))
        if (style == name) return true;
    return false;
}

// The checks of one object, each empty when its property is taken.
class ObjectCheck {
public:
    explicit ObjectCheck(const wxXmlNode& object) : object_(object), class_(layoutObjectClass(object)) {}

    // The nesting comes first because sizerItem() reads the parent without asking whether there is
    // one: nesting() has by then refused a "sizeritem" outside a wxBoxSizer. An object of no class
    // that nesting() lets pass has nothing more to check.
    std::string refusal() {
        std::string found = nesting();
        if (!found.empty() || class_.empty()) return found;
        if (isLayoutWindowClass(class_)) {
            found = window();
            // The control's own rules come after window(), so the style pairs they compare are
            // made of names already known for the class.
            if (found.empty()) found = control();
        } else {
            found = class_ == "wxBoxSizer" ? box() : sizerItem();
        }
        return found;
    }

private:
    // The text of a property, when it has one; its element is kept for the told line.
    bool given(const char* name) {
        // An empty text counts as not given, and the property then goes unchecked. Each call
        // replaces what the one before left, so a text needed later must be used before the next
        // call.
        element_ = layoutProperty(object_, name);
        text_ = layoutPropertyText(element_);
        return !text_.empty();
    }

    std::string refused(const char* name, const std::string& why) const {
        // Reads element_ without a test: call it only after given() was true for the same name, or
        // after setting element_ by hand as list() does.
        return layoutValueNotTaken(object_, name, *element_, why);
    }

    std::string unless(bool taken, const char* name, const std::string& why) const {
        return taken ? std::string() : refused(name, why);
    }

    std::string nestedWrongly(const std::string& why) const {
        // Tells the line of the object itself, so unlike refused() it needs no given() before it.
        return "object class " + layoutTextShown(class_.utf8_string()) + " on line " +
               std::to_string(object_.GetLineNumber()) + " is not one the toolkit takes: " + why;
    }

    // A box holds items, an item stands in a box and holds what it places; a
    // frame, a panel or an item makes what it holds by class.
    std::string nesting() const {
        // The order decides which reason is told: an object of no class right inside a wxBoxSizer
        // is refused by the second test, not by the last one.
        const wxXmlNode* parent = object_.GetParent();
        const wxString parentClass = parent ? layoutObjectClass(*parent) : wxString();
        if (class_ == "sizeritem" && parentClass != "wxBoxSizer") return nestedWrongly("a sizer item stands in a box sizer");
        if (parentClass == "wxBoxSizer" && class_ != "sizeritem") return nestedWrongly("a box sizer holds sizer items only");
        if (class_ == "sizeritem" && !layoutProperty(object_, "object"))
            return nestedWrongly("a sizer item holds a window or a box sizer");
        // A frame or panel makes every object it holds, a sizer item only the one layoutProperty
        // finds, hence the comparison of addresses. The parent is read only when its class is
        // "sizeritem", which a null parent cannot give.
        const bool made = parentClass == "wxFrame" || parentClass == "wxPanel" ||
                          (parentClass == "sizeritem" && layoutProperty(*parent, "object") == &object_);
        if (class_.empty() && made) return nestedWrongly("an object of no class, which the toolkit makes nothing of");
        return std::string();
    }

    std::string dimensions(const char* name, bool pair) {
        if (!given(name)) return std::string();
        return unless(dimensionRead(text_, pair), name,
                      pair ? "one or two whole numbers \"X,Y\", in dialog units with a \"d\" after them"
                           : "a whole number, in dialog units with a \"d\" after it");
    }

    std::string number(const char* name) {
        if (!given(name)) return std::string();
        return unless(readLayoutNumber(text_).has_value(), name, "a whole number");
    }

    std::string styleNames(const char* name) {
        if (!given(name)) return std::string();
        // Both "style" and "exstyle" are held to the same names. A text of separators alone, such
        // as "|", splits into no names and passes.
        for (const wxString& style : layoutStyleNames(text_))
            if (!isLayoutStyleName(class_, style))
                return refused(name, "\"" + style.utf8_string() + "\" is no style of a " + class_.utf8_string());
        return std::string();
    }

    std::string font(const char* name) {
        // Goes by the element and not through given(): a font without text of its own must still
        // be checked.
        const wxXmlNode* font = layoutProperty(object_, name);
        return font ? layoutFontRefused(object_, *font, name) : std::string();
    }

    // What the loader reads of every window.
    std::string window() {
        for (const char* name : {"pos", "size"}) {
            std::string found = dimensions(name, true);
            if (!found.empty()) return found;
        }
        for (const char* name : {"style", "exstyle"}) {
            std::string found = styleNames(name);
            if (!found.empty()) return found;
        }
        if (given("variant") && !isOneOf(text_, kVariants)) return refused("variant", "normal, small, mini or large");
        for (const char* name : kColourProperties)
            if (given(name) && !colourRead(text_))
                return refused(name, "a colour is #RRGGBB, RGB(R,G,B), a colour's name or a wxSYS_COLOUR_ name");
        for (const char* name : {"font", "ownfont"}) {
            std::string found = font(name);
            if (!found.empty()) return found;
        }
        return std::string();
    }

    // What the loader reads of each kind of control besides.
    std::string control() {
        // A class not named here, such as wxPanel or wxBitmapButton, has no rules beyond those of
        // window().
        if (class_ == "wxButton") {
            if (given("bitmapposition") && !isOneOf(text_, kDirections))
                return refused("bitmapposition", "wxLEFT, wxRIGHT, wxTOP or wxBOTTOM");
            return dimensions("margins", true);
        }
        if (class_ == "wxCheckBox") return checkBox();
        if (class_ == "wxComboBox" || class_ == "wxListBox") return list();
        if (class_ == "wxTextCtrl") return text();
        return std::string();
    }

    std::string checkBox() {
        const bool threeStates = hasStyle(object_, "wxCHK_3STATE");
        // hasStyle() does the finding; given("style") is called so that refused() has the style's
        // element to tell.
        if (given("style")) {
            if (threeStates && hasStyle(object_, "wxCHK_2STATE"))
                return refused("style", "wxCHK_2STATE and wxCHK_3STATE are not one box");
            if (!threeStates && hasStyle(object_, "wxCHK_ALLOW_3RD_STATE_FOR_USER"))
                return refused("style", "wxCHK_ALLOW_3RD_STATE_FOR_USER needs wxCHK_3STATE");
        }
        if (!given("checked")) return std::string();
        const std::optional<long> state = readLayoutNumber(text_);
        // The upper bound depends on the style: "2" is taken with wxCHK_3STATE and refused without
        // it, where 1 is the most.
        if (!state || *state < 0 || *state > (threeStates ? 2 : 1))
            return refused("checked", threeStates ? "0 (clear), 1 (ticked) or 2 (undetermined)"
                                                  : "0 (clear) or 1 (ticked); 2 (undetermined) with wxCHK_3STATE");
        return std::string();
    }

    // The items of a list's content, each an "item"; the loader makes any
    // entry that names a class as a control of that class with no parent.
    std::string list() {
        // Stays 0 when there is no content, and then -1 is the only selection taken.
        long items = 0;
        if (const wxXmlNode* content = layoutProperty(object_, "content")) {
            for (const wxXmlNode* entry = content->GetChildren(); entry; entry = entry->GetNext()) {
                // The text between the entries, line breaks and indentation, is a node too and is
                // no entry.
                if (entry->GetType() != wxXML_ELEMENT_NODE) continue;
                if (entry->HasAttribute("class")) {
                    // Makes refused() tell the entry itself; given() was not called here, so
                    // element_ would otherwise be null.
                    element_ = entry;
                    return refused("content", "an entry of it names a class");
                }
                // Elements of other names pass but are not counted, so the selection is held to
                // the "item" entries only.
                if (entry->GetName() == "item") ++items;
            }
        }
        if (!given("selection")) return std::string();
        const std::optional<long> selection = readLayoutNumber(text_);
        // Indexes count from 0: with three items, 2 is the last one taken and 3 is refused.
        if (!selection || *selection < -1 || *selection >= items)
            return refused("selection", "-1 (none) or the index of one of its " + std::to_string(items) + " items");
        return std::string();
    }

    std::string text() {
        const bool multiLine = hasStyle(object_, "wxTE_MULTILINE");
        // given("style") stands last for its effect: it is true whenever both styles were found,
        // and it sets the element that refused() reads.
        if (multiLine && hasStyle(object_, "wxTE_PASSWORD") && given("style"))
            return refused("style", "wxTE_PASSWORD is for a single line");
        if (!given("maxlength")) return std::string();
        // Refused whatever the text is, even a proper number, so this must come before the number
        // is read.
        if (multiLine) return refused("maxlength", "a multi-line text control takes no length limit");
        return unless(readLayoutNumber(text_).has_value(), "maxlength", "a whole number");
    }

    std::string box() {
        std::string found = dimensions("minsize", true);
        // given("orient") runs only when minsize was taken, and leaves the orientation in text_
        // for the next step. Without an orientation there is nothing to refuse, as
        // boxOrientation() then takes the box as horizontal.
        if (!found.empty() || !given("orient")) return found;
        const std::string why = boxOrientationFault(text_);
        return why.empty() ? std::string() : refused("orient", why);
    }

    std::string sizerItem() {
        std::string found = number("option");
        if (found.empty()) found = dimensions("border", false);
        if (found.empty()) found = dimensions("minsize", true);
        if (!found.empty()) return found;
        // "4,3" is read as 4 before the comma and 3 after it; both must be whole numbers.
        if (given("ratio") && !(readLayoutNumber(text_.BeforeFirst(',')) && readLayoutNumber(text_.AfterLast(','))))
            return refused("ratio", "two whole numbers \"X,Y\"");
        if (!given("flag")) return std::string();
        // Which alignments have an effect depends on the box, so its orientation is read from the
        // parent. nesting() has made sure that the parent is a wxBoxSizer.
        const int orientation = boxOrientation(layoutPropertyText(layoutProperty(*object_.GetParent(), "orient")));
        const std::string why = sizerFlagsFault(text_, orientation);
        return why.empty() ? std::string() : refused("flag", why);
    }

    // A reference, not a copy: the check must not outlive the document's node. objectRefusal()
    // uses it up within one statement.
    const wxXmlNode& object_;
    const wxString class_;
    // The element of the last property asked for, null when the object has none of that name.
    // list() also points it at an entry.
    const wxXmlNode* element_ = nullptr;
    // The text of the last property given() looked up.
    wxString text_;
};

std::string objectRefusal(const wxXmlNode& element) {
    // Elements that are not objects give an empty answer, which lets the walk go on; their values
    // are checked from the object that holds them.
    if (element.GetName() != "object") return std::string();
    return ObjectCheck(element).refusal();
}

}  // namespace

std::string layoutPropertyRefused(const wxXmlNode& root) { return firstRefusedElement(root, objectRefusal); }
