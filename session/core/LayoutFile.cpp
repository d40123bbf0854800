#include "session/core/LayoutFile.h"

#include <memory>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "session/core/LayoutClasses.h"
#include "session/core/LayoutFit.h"
#include "session/core/LayoutValues.h"
#include "session/core/LayoutWalk.h"
#include "vtl/ImageFile.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/XmlFile.h"

namespace {

bool namesPicture(const wxString& text) {
    const wxString name = text.Lower();
    for (const char* ext : {".bmp", ".png", ".gif", ".ico", ".cur", ".tif", ".tiff", ".jpg", ".jpeg"})
        if (name.EndsWith(ext)) return true;
    return false;
}

// The toolkit reads a layout's pictures itself, trusting their headers: a
// picture that the module would refuse is taken out of the layout (its
// element left empty), so the window shows none there.
void dropUnsoundPictures(wxXmlNode* root, const wxString& folder) {
    visitElements(*root, [&folder](wxXmlNode& element) {
        for (wxXmlNode* child = element.GetChildren(); child; child = child->GetNext()) {
            const bool text = child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE;
            if (!text || !namesPicture(child->GetContent().Strip(wxString::both))) continue;
            wxFileName picture(child->GetContent().Strip(wxString::both));
            picture.MakeAbsolute(folder);
            if (!vtl::isImageFileSound(picture.GetFullPath().utf8_string())) child->SetContent(wxString());
        }
        return false;
    });
}

}  // namespace

bool loadLayoutFile(const std::wstring& path) {
    auto document = std::make_unique<wxXmlDocument>();
    if (!vtl::loadXmlFile(path, kMaxLayoutDepth, kMaxLayoutBytes, *document)) return false;
    std::string refusal = layoutClassNotBuilt(*document->GetRoot());
    if (refusal.empty()) refusal = layoutValueBeyondScreen(*document->GetRoot());
    if (refusal.empty()) refusal = layoutItemsBeyondWindow(*document->GetRoot(), layoutScreen());
    if (!refusal.empty()) {
        VTL_LOG(vtl::kLogError) << "Cannot take the layout " << vtl::escapeForLog(vtl::toAnsi(path)) << ": " << refusal;
        return false;
    }
    dropUnsoundPictures(document->GetRoot(), wxFileName(wxString(path)).GetPath());
    // The layout resource owns the document from here on, under the name the
    // toolkit gives a file it loads itself (its Unload finds it by the path).
    const wxString name = wxFileSystem::FileNameToURL(wxFileName(wxString(path)));
    if (wxXmlResource::Get()->LoadDocument(document.release(), name)) return true;
    VTL_LOG(vtl::kLogError) << "The layout " << vtl::escapeForLog(vtl::toAnsi(path)) << " was not taken";
    return false;
}
