#include "windows/levels/LevelFile.h"

#include <cstddef>

#include <wx/xml/xml.h>

#include "vtl/XmlFile.h"

namespace {

// A level table is a root with one element a level; a few hundred levels fit
// in well under this.
constexpr size_t kMaxDepth = 4;
constexpr size_t kMaxBytes = 256 * 1024;

}  // namespace

bool forEachLevelElement(const std::wstring& path, const std::function<void(const wxXmlNode&)>& each) {
    if (path.empty()) return false;
    wxXmlDocument document;
    if (!vtl::loadXmlFile(path, kMaxDepth, kMaxBytes, document)) return false;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE) each(*child);
    return true;
}
