#include "session/core/LayoutWalk.h"

#include <wx/xml/xml.h>

#include "vtl/Log.h"

std::string firstRefusedElement(const wxXmlNode& root, std::string (*refusal)(const wxXmlNode& element)) {
    // Down first, then along, then up.
    const wxXmlNode* node = &root;
    while (node) {
        if (node->GetType() == wxXML_ELEMENT_NODE) {
            const std::string found = refusal(*node);
            if (!found.empty()) return found;
        }
        if (node->GetChildren()) {
            node = node->GetChildren();
            continue;
        }
        while (node != &root && !node->GetNext()) node = node->GetParent();
        node = node == &root ? nullptr : node->GetNext();
    }
    return std::string();
}

std::string layoutTextShown(const std::string& text) {
    constexpr size_t kShown = 40;
    return vtl::quoteForLog(text.size() > kShown ? text.substr(0, kShown) + "..." : text, '"');
}
