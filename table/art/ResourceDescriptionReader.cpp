/*
 * Turns the XML art description into a vector of ResourceDescription. Loading is bounded in depth
 * and size, then each Item child of the root is parsed into a local record that joins the list
 * only when complete. The caller's vector is assigned only after the load has succeeded, and its
 * old content is replaced, not added to.
 */
#include "table/art/ResourceDescriptionReader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <wx/xml/xml.h>

#include "vtl/XmlFile.h"

namespace {

// A root of items: anything nested further, or a file of a size no art
// description comes near, is refused unread.
constexpr size_t kMaxDepth = 8;
constexpr size_t kMaxBytes = 1 << 20;

// A whole decimal integer within 32 bits.
bool parseInt(const wxString& text, int32_t& value) {
    const std::string s = text.ToStdString();
    // For an empty text strtoll leaves end on the terminator, which the check below would take for
    // a valid 0.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno only on failure, so an older value must be cleared first. "12px" stops at
    // 'p' and is refused, and so is "2147483648", one past the range.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool readRequired(const wxXmlNode& node, const char* name, int32_t& value) {
    wxString text;
    return node.GetAttribute(name, &text) && parseInt(text, value);
}

// A malformed offset counts as 0, like an absent one, and does not drop the item.
int32_t readOptional(const wxXmlNode& node, const char* name) {
    wxString text;
    int32_t value = 0;
    if (node.GetAttribute(name, &text) && parseInt(text, value)) return value;
    return 0;
}

bool readItem(const wxXmlNode& node, ResourceDescription& d) {
    wxString image;
    if (!node.GetAttribute("Image", &image)) return false;
    d.image = image.ToStdString(wxConvUTF8);
    // On false d may be half filled; the caller discards it.
    if (!readRequired(node, "Type", d.type) || !readRequired(node, "SubType", d.subType) ||
        !readRequired(node, "X", d.x) || !readRequired(node, "Y", d.y) ||
        !readRequired(node, "Width", d.width) || !readRequired(node, "Height", d.height))
        return false;
    d.offsetX = readOptional(node, "OffSetX");
    d.offsetY = readOptional(node, "OffSetY");
    return true;
}

}  // namespace

bool readResourceDescriptions(const std::wstring& path, std::vector<ResourceDescription>& out) {
    wxXmlDocument document;
    if (!vtl::loadXmlFile(path, kMaxDepth, kMaxBytes, document)) return false;
    const wxXmlNode* root = document.GetRoot();
    std::vector<ResourceDescription> read;
    if (!root || root->GetName() != "Items") {
        out = read;
        return true;
    }
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Item") continue;
        ResourceDescription d;
        if (readItem(*child, d)) read.push_back(d);
    }
    out = std::move(read);
    return true;
}
