/*
 * Helpers for checks over a layout tree: finding the first element a check refuses, looking up
 * properties and their text, reading numbers from that text and wording a refusal. readLayoutPair
 * and readLayoutDimension take off a closing "d" and leave the digits to readLayoutNumber. These
 * readers return none, not zero, for text they cannot read, so a caller can tell the two apart.
 */
#include "layouts/Walk.h"

#include <climits>

#include "vtl/Log.h"

std::string firstRefusedElement(const wxXmlNode& root, std::string (*refusal)(const wxXmlNode& element)) {
    std::string found;
    // found is overwritten at each element; it ends empty when the last one is accepted, because a
    // non-empty reason stops the walk.
    visitElements(root, [&](const wxXmlNode& element) {
        found = refusal(element);
        return !found.empty();
    });
    return found;
}

std::string layoutTextShown(const std::string& text) {
    constexpr size_t kShown = 40;
    return vtl::quoteForLog(text.size() > kShown ? text.substr(0, kShown) + "..." : text, '"');
}

const wxXmlNode* layoutProperty(const wxXmlNode& object, const wxString& name) {
    for (const wxXmlNode* child = object.GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child;
    return nullptr;
}

wxXmlNode* layoutProperty(wxXmlNode& object, const wxString& name) {
    // The cast to const picks the other overload; without it this would call itself without end.
    // Taking const off again is allowed since the object came in non-const.
    return const_cast<wxXmlNode*>(layoutProperty(static_cast<const wxXmlNode&>(object), name));
}

wxString layoutPropertyText(const wxXmlNode* property) {
    if (!property) return wxString();
    for (const wxXmlNode* child = property->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    return wxString();
}

wxString layoutObjectClass(const wxXmlNode& element) {
    if (element.GetType() != wxXML_ELEMENT_NODE || element.GetName() != "object") return wxString();
    return element.GetAttribute("class");
}

bool isLayoutWindowClass(const wxString& className) {
    return !className.empty() && className != "wxBoxSizer" && className != "sizeritem";
}

std::optional<long> readLayoutNumber(const wxString& text) {
    long value = 0;
    // "12px" fails in ToLong, which wants the whole text to be a number; where long has 64 bits,
    // 2147483648 converts and the INT_MAX test turns it down.
    if (!text.ToLong(&value) || value > INT_MAX) return std::nullopt;
    return value;
}

namespace {

// The text without its dialog units' "d"; whether it had one.
bool withoutDialogUnits(wxString& text) {
    if (text.empty() || text.Last() != 'd') return false;
    text.RemoveLast();
    return true;
}

}  // namespace

std::optional<long> readLayoutDimension(const wxString& text) {
    wxString number = text;
    withoutDialogUnits(number);
    return readLayoutNumber(number);
}

std::optional<LayoutPair> readLayoutPair(const wxString& text) {
    wxString numbers = text;
    LayoutPair pair;
    pair.dialogUnits = withoutDialogUnits(numbers);
    // "7" has no comma, so both calls return it whole and x and y are 7; "1,2,3" gives 1 and 3.
    // The "d" must be gone by now, or the last number would not convert.
    const std::optional<long> x = readLayoutNumber(numbers.BeforeFirst(','));
    const std::optional<long> y = readLayoutNumber(numbers.AfterLast(','));
    if (!x || !y) return std::nullopt;
    pair.x = *x;
    pair.y = *y;
    return pair;
}

std::string layoutValueNotTaken(const wxXmlNode& object, const std::string& property,
                                const wxXmlNode& element, const std::string& why) {
    return layoutObjectClass(object).utf8_string() + " " + property + " " +
           layoutTextShown(layoutPropertyText(&element).utf8_string()) + " on line " +
           std::to_string(element.GetLineNumber()) + " is not one the toolkit takes: " + why;
}
