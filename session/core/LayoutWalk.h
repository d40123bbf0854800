#pragma once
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
