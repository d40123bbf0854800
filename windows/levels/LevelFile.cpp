#include "windows/levels/LevelFile.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "vtl/Text.h"

bool forEachLevelElement(const std::wstring& path, const std::function<void(const wxXmlNode&)>& each) {
    if (path.empty() || !vtl::fileExists(path)) return false;
    wxXmlDocument document;
    {
        wxLogNull quiet;  // the callers say what a broken file means
        if (!document.Load(wxString(path), "UTF-8") || !document.IsOk()) return false;
    }
    const wxXmlNode* root = document.GetRoot();
    if (!root) return false;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE) each(*child);
    return true;
}
