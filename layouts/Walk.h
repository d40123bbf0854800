#pragma once
#include <optional>
#include <string>

#include <wx/xml/xml.h>

// Visits the elements of a layout, root first, in document order, until a
// visit returns true; true when one did. Without recursion: a layout nests
// as deep as the bounded loader lets it. Node is wxXmlNode or its const.
template <typename Node, typename Visit>
bool visitElements(Node& root, Visit visit) {
    // Down first, then along, then up.
    Node* node = &root;
    while (node) {
        if (node->GetType() == wxXML_ELEMENT_NODE && visit(*node)) return true;
        if (node->GetChildren()) {
            node = node->GetChildren();
            continue;
        }
        while (node != &root && !node->GetNext()) node = node->GetParent();
        node = node == &root ? nullptr : node->GetNext();
    }
    return false;
}

// The reason a check of a layout gives for the first element it refuses, in
// document order; empty when it refuses none.
std::string firstRefusedElement(const wxXmlNode& root, std::string (*refusal)(const wxXmlNode& element));

// A text of a layout as a refusal tells it: quoted for the log, and kept
// short, since a layout can be a megabyte.
std::string layoutTextShown(const std::string& text);

// A property of an object as the toolkit finds it: the first child element of
// that name (later ones are never read); null when there is none.
const wxXmlNode* layoutProperty(const wxXmlNode& object, const wxString& name);
wxXmlNode* layoutProperty(wxXmlNode& object, const wxString& name);
// What the toolkit reads of a property: its first text (or CDATA); empty when
// it has none, or there is no property, which the toolkit takes as absent.
wxString layoutPropertyText(const wxXmlNode* property);

// The class an object element is made as; empty for other elements.
wxString layoutObjectClass(const wxXmlNode& element);
// Whether objects of the class are windows (not a box sizer or its item).
bool isLayoutWindowClass(const wxString& className);

// Whether the text is one of the names.
template <size_t N>
bool isOneOf(const wxString& text, const char* const (&names)[N]) {
    for (const char* name : names)
        if (text == name) return true;
    return false;
}

// What the toolkit's loader reads of a number, as it reads it; none where it
// cannot read one (it logs an error and takes its default).
// A whole number: the whole text, within an int.
std::optional<long> readLayoutNumber(const wxString& text);
// A border or gap: one whole number, a "d" after it in dialog units.
std::optional<long> readLayoutDimension(const wxString& text);
// A position or size: its first whole number and its last (one number is
// both), in dialog units when a "d" follows them.
struct LayoutPair {
    long x = 0;
    long y = 0;
    bool dialogUnits = false;
};
std::optional<LayoutPair> readLayoutPair(const wxString& text);

// "<class> <property> "<text>" on line N is not one the toolkit takes: <why>",
// the line and text of `property`, which may lie inside the object's
// properties (a font's weight).
std::string layoutValueNotTaken(const wxXmlNode& object, const std::string& property,
                                const wxXmlNode& element, const std::string& why);
