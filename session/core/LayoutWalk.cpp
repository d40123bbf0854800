/*
 * Finds the first element of a layout that a given check refuses, and shortens layout text for the
 * log.
 */
#include "session/core/LayoutWalk.h"

#include "vtl/Log.h"

std::string firstRefusedElement(const wxXmlNode& root, std::string (*refusal)(const wxXmlNode& element)) {
    std::string found;
    visitElements(root, [&](const wxXmlNode& element) {
        found = refusal(element);
        return !found.empty();
    });
    return found;
}

std::string layoutTextShown(const std::string& text) {
    constexpr size_t kShown = 40;
    // Cut before quoting: 40 bytes stay whole, 41 become 40 and dots.
    return vtl::quoteForLog(text.size() > kShown ? text.substr(0, kShown) + "..." : text, '"');
}
